/*
 * Holds a fixed table of the twelve built-in languages and derives from it the language selector,
 * the catalogue file used for a language index and the reading of the two inputs kept on disk: a
 * UTF-8 built-in catalogue and the four-byte index file. The selector is built once, on first use,
 * by walking kSelectorOrder, dropping the languages without a catalogue and appending the
 * language-file entry last. Callers store a language index, never a selector position, so the
 * positions may shift as catalogues are added.
 */
#include "i18n/languages.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QtEndian>

#include <array>
#include <vector>

namespace qv {
namespace {

// Entry i carries index i, which FindBuiltInLanguage relies on when it indexes the array directly;
// entries 7, 10 and 11 have no catalogue, so they stay out of the selector and read the Russian
// one.
constexpr std::array<BuiltInLanguage, 12> kLanguages{{
    {0, "  Русский", "ru", "ru.txt", "Russian.frc"},
    {1, "  English", "en", "en.txt", "English.frc"},
    {2, "  Ўзбекча", "uz", "uz.txt", "Russian.frc"},
    {3, "  Беларускi", "be", "be.txt", "Russian.frc"},
    {4, "  Український", "uk", "uk.txt", "Ukrainian.frc"},
    {5, "  Монгол хэл", "mn", "mn.txt", "English.frc"},
    {6, "  Polski", "pl", "pl.txt", "Polish.frc"},
    {7, "  հայերեն", "hy", "hy.txt", ""},
    {8, "  Български", "bg", "bg.txt", "Bulgarian.frc"},
    {9, "  Қазақ", "kk", "kk.txt", "Russian.frc"},
    {10, "  Azərbaycanca", "az", "az.txt", ""},
    {11, "  ქართული", "ka", "ka.txt", ""},
}};

// The full selector order of the twelve languages; only those with a catalogue of their own show.
constexpr std::array<int, 12> kSelectorOrder{0, 1, 10, 7, 3, 8, 11, 9, 5, 6, 2, 4};

constexpr char kLanguageFileEntryText[] = "  Файл языка";

// With the current table, the order 0, 1, 10, 7, 3, 8, 11, 9, 5, 6, 2, 4 loses 10, 7 and 11,
// leaving nine languages plus the language-file entry: ten entries, with the file entry at
// position 9.
std::vector<LanguageSelectorEntry> BuildSelector() {
    std::vector<LanguageSelectorEntry> entries;
    for (const int index : kSelectorOrder) {
        const BuiltInLanguage& language = kLanguages[static_cast<std::size_t>(index)];
        if (HasOwnCatalogue(language)) {
            entries.push_back({language.selectorText, language.index});
        }
    }
    entries.push_back({kLanguageFileEntryText, kLanguageFileEntry});
    return entries;
}

// A function-local static is built on the first call only, so the spans handed out point into one
// vector that lives until the program ends.
const std::vector<LanguageSelectorEntry>& Selector() {
    static const std::vector<LanguageSelectorEntry> entries = BuildSelector();
    return entries;
}

}  // namespace

std::span<const BuiltInLanguage> BuiltInLanguages() {
    return kLanguages;
}

const BuiltInLanguage* FindBuiltInLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(kLanguages.size())) {
        return nullptr;
    }
    return &kLanguages[static_cast<std::size_t>(index)];
}

bool HasOwnCatalogue(const BuiltInLanguage& language) {
    return *language.catalogueFile != '\0';
}

std::span<const LanguageSelectorEntry> LanguageSelectorEntries() {
    return Selector();
}

int SelectorPositionOfLanguage(int languageIndex) {
    // The language-file entry holds -1 too, so without this early return the search would find it
    // at the last position.
    if (languageIndex == kLanguageFileEntry) {
        return -1;
    }
    const std::vector<LanguageSelectorEntry>& entries = Selector();
    // A linear search by stored index: index 3 gives position 2, while 7, 10, 11 and 12..15 give
    // -1.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].languageIndex == languageIndex) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SelectorPositionOfLanguageFile() {
    return static_cast<int>(Selector().size()) - 1;
}

QString BuiltInCatalogueFile(int languageIndex) {
    const BuiltInLanguage* language = FindBuiltInLanguage(languageIndex);
    if (language == nullptr || !HasOwnCatalogue(*language)) {
        // This falls back to Russian for index 10 and for 13, giving "ru.txt"; it depends on the
        // Russian entry having a catalogue of its own.
        language = FindBuiltInLanguage(kRussianLanguage);
    }
    return QString::fromUtf8(language->catalogueFile);
}

std::optional<QStringList> ReadBuiltInCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // For "a\r\nb\r\n" the split gives "a\r", "b\r" and ""; the empty last piece is dropped and
    // the CRs are chopped, leaving "a" and "b". An empty file gives an empty list.
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return lines;
}

std::optional<int> ReadLanguageIndexFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Only the first four bytes count; anything after them is ignored.
    const QByteArray head = file.read(4);
    if (head.size() < 4) {
        return std::nullopt;
    }
    // For the bytes 03 00 00 00 this gives 3, whatever the host's byte order.
    const qint32 value = qFromLittleEndian<qint32>(head.constData());
    if (value < 0 || value >= kLanguageIndexCount) {
        return std::nullopt;
    }
    return value;
}

}  // namespace qv
