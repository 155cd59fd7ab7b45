#pragma once
// Small catalogue files for the i18n tests: language files in UTF-16LE and built-in catalogues in UTF-8,
// written into temporary folders by the tests themselves.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "i18n/message_catalogue.h"
#include "support/files.h"

namespace qv::testing {

// "<tag> 0", "<tag> 1", ...: every line names its catalogue and number, so a test sees where a text came
// from.
inline QStringList NumberedLines(const QString& tag, int count = kCatalogueLines) {
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        lines.append(tag + QLatin1Char(' ') + QString::number(i));
    }
    return lines;
}

inline QByteArray Utf16Le(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

using test::WriteFileBytes;

struct LanguageFileFormat {
    bool bom = true;
    QString lineEnd = QStringLiteral("\r\n");
    bool finalLineEnd = true;
};

// A language file as the program reads it: UTF-16LE, optionally with a BOM.
inline void WriteLanguageFile(const QString& path, const QStringList& lines,
                              const LanguageFileFormat& format = {}) {
    QString text = lines.join(format.lineEnd);
    if (format.finalLineEnd && !lines.isEmpty()) {
        text += format.lineEnd;
    }
    QByteArray bytes = format.bom ? QByteArray("\xFF\xFE", 2) : QByteArray();
    bytes += Utf16Le(text);
    WriteFileBytes(path, bytes);
}

// A stand-in for the compiled-in catalogues: ru.txt and en.txt (UTF-8) with lines "ru N" and "en N".
class BuiltInStandIn {
  public:
    BuiltInStandIn() {
        Write(QStringLiteral("ru.txt"), NumberedLines(QStringLiteral("ru")));
        Write(QStringLiteral("en.txt"), NumberedLines(QStringLiteral("en")));
    }
    QString Folder() const { return dir_.path(); }
    void Write(const QString& name, const QStringList& lines) const {
        WriteFileBytes(QDir(dir_.path()).filePath(name),
                       (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

  private:
    QTemporaryDir dir_;
};

// Collects every reported catalogue error.
struct ErrorLog {
    QStringList texts;
    CatalogueErrorReporter Reporter() {
        return [this](const QString& text) { texts.append(text); };
    }
};

}  // namespace qv::testing
