#include "i18n/language_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "i18n/message_catalogue.h"
#include "ports/program_folder_file.h"

namespace qv {
namespace {

// Splits at CR, LF or CR LF; a final line break does not start another line.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        start = i + 1;
    }
    if (start < size) {
        lines.append(text.mid(start));
    }
    return lines;
}

bool EndsWithLineBreak(const QString& text) {
    return text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}

LanguageFileRead Rejected(int line) {
    LanguageFileRead read;
    read.status = LanguageFileRead::Status::Rejected;
    read.rejectedLine = line;
    return read;
}

}  // namespace

LanguageFileRead ReadLanguageFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Rejected(0);
    }
    QByteArray bytes = file.read(kMaxLanguageFileBytes + 1);
    // A half character at the end, or a file too large to read whole, leaves its last line cut off.
    bool cutOff = false;
    if (bytes.size() > kMaxLanguageFileBytes) {
        bytes.truncate(kMaxLanguageFileBytes);
        cutOff = true;
    }
    if (bytes.size() % 2 != 0) {
        bytes.chop(1);
        cutOff = true;
    }

    // The decoder drops a leading byte order mark.
    QStringDecoder decoder(QStringConverter::Utf16LE);
    const QString text = decoder.decode(bytes);
    const QStringList lines = SplitLines(text);

    const int lineCount = static_cast<int>(lines.size());
    const int cutLine = (text.isEmpty() || EndsWithLineBreak(text)) ? lineCount : lineCount - 1;
    for (int i = 0; i < lineCount; ++i) {
        const qsizetype length = lines.at(i).size();
        if ((cutOff && i == cutLine) || length == 0 || length > kMaxLanguageLineLength) {
            return Rejected(i);
        }
    }
    if (cutOff) {
        return Rejected(cutLine);
    }
    // A short file would leave messages without text; it fails at its first missing line.
    if (lineCount < kCatalogueLines) {
        return Rejected(lineCount);
    }
    LanguageFileRead read;
    read.status = LanguageFileRead::Status::Loaded;
    read.lines = lines;
    return read;
}

QString LanguageFilePath(const QString& languageFileName, const QString& programFolder) {
    return ProgramFolderFilePath(languageFileName, programFolder);
}

QString LanguageFileSetting(const QString& chosenPath, const QString& programFolder) {
    return ProgramFolderFileSetting(chosenPath, programFolder);
}

}  // namespace qv
