#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// A language line must hold 1..120 characters.
inline constexpr int kMaxLanguageLineLength = 120;
// `LanguageFileName` holds at most this many characters.
inline constexpr int kMaxLanguageFileNameLength = 299;
// Nothing larger can be a language file; reading stops there and the file counts as cut off.
inline constexpr qint64 kMaxLanguageFileBytes = 16 * 1024 * 1024;

// Outcome of reading a language file ("*.lng": UTF-16 little-endian text, with or without a BOM).
struct LanguageFileRead {
    enum class Status { Missing, Rejected, Loaded };
    Status status = Status::Missing;
    QStringList lines;      // Loaded: every line of the file, at least the catalogue's 1472
    int rejectedLine = -1;  // Rejected: 0-based number of the first bad line
};

// Reads and checks a language file line by line in order. A line of 0 characters or of more than 120
// is rejected; so is the first missing line of a file with fewer than 1472 lines, and the line cut off
// by an odd byte count or by the size limit. A file that exists but cannot be read is rejected at its
// first line. A path that is not an existing regular file is Missing.
LanguageFileRead ReadLanguageFile(const QString& path);

// Where `LanguageFileName` points: a bare (or relative) name lies in the program folder.
QString LanguageFilePath(const QString& languageFileName, const QString& programFolder);

// The `LanguageFileName` to store for a chosen file: the bare name when the file lies in the program
// folder, so the setting survives a move of that folder; the full path otherwise.
QString LanguageFileSetting(const QString& chosenPath, const QString& programFolder);

}  // namespace qv
