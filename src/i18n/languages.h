#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace qv {

// The language index (`LanguageIndex`) takes 0..15: 0..11 are the built-in languages, 12..15 are
// accepted but have no catalogue of their own.
inline constexpr int kLanguageIndexCount = 16;
inline constexpr int kRussianLanguage = 0;

// Where the built-in catalogues are compiled in.
inline constexpr char kBuiltInCatalogueFolder[] = ":/languages";

// One built-in language, by its language index.
struct BuiltInLanguage {
    int index = 0;
    const char* selectorText = "";   // as listed in the selector, with its two leading blanks (UTF-8)
    const char* code = "";           // ISO 639-1
    const char* catalogueFile = "";  // file under the built-in folder; empty until the catalogue exists
    const char* reportStrings = "";  // report engine strings file; empty leaves them unchanged
};

// The twelve built-in languages in index order (entry i has index i).
std::span<const BuiltInLanguage> BuiltInLanguages();

// The language for `index`, or nullptr for an index without a built-in language (12..15 and beyond).
const BuiltInLanguage* FindBuiltInLanguage(int index);

// Whether the language has a catalogue of its own (a file under the built-in folder).
bool HasOwnCatalogue(const BuiltInLanguage& language);

// The selector's value of its language-file entry: not a language index, so it is never stored.
inline constexpr int kLanguageFileEntry = -1;

// One entry of the language selector (`OfficeComboBox_lang`): a built-in language, whose index, not
// its position, is what is stored, or the language-file entry, which stands for the language file
// named in `Edit_lang`.
struct LanguageSelectorEntry {
    const char* text = "";  // UTF-8, with its two leading blanks
    int languageIndex = 0;  // kLanguageFileEntry for the language-file entry
    bool languageFile() const { return languageIndex == kLanguageFileEntry; }
};

// The selector's entries in their display order: the built-in languages that have a catalogue of
// their own, in the order of the full list of twelve (Русский, English, Azərbaycanca, …), then the
// language-file entry. A language shows once its catalogue is named in the language table; its
// index is the same whether it shows or not, so a stored index stays valid.
std::span<const LanguageSelectorEntry> LanguageSelectorEntries();

// Position of `languageIndex` in the selector, or -1 when it has no entry there (no catalogue of its
// own yet, or not a built-in language).
int SelectorPositionOfLanguage(int languageIndex);
// Position of the language-file entry: the last one.
int SelectorPositionOfLanguageFile();

// File name (under the built-in folder) of the catalogue used for `languageIndex`: the language's own
// when it has one, the Russian catalogue for every other index, so no index gives an empty catalogue.
QString BuiltInCatalogueFile(int languageIndex);

// Reads a built-in catalogue: UTF-8, one line per message, LF or CRLF line ends, no line for a final
// line break. Nullopt when the file cannot be read.
std::optional<QStringList> ReadBuiltInCatalogue(const QString& path);

// The language index stored in "yazik.txt": its first 4 bytes as a little-endian signed integer,
// accepted when it lies in 0..15. A missing or short file or any other value gives nullopt.
std::optional<int> ReadLanguageIndexFile(const QString& path);

}  // namespace qv
