/*
 * Interprets configured printer names: shares of this computer, "pdf:" folders, and the file name
 * given to each PDF job.
 */
#include "report/printer_names.h"

#include <QDir>

namespace qv {

QString LocalPrinterName(const QString& name, const QStringList& ownAddresses) {
    for (const QString& address : ownAddresses) {
        // An empty address is skipped because every name contains it. With no backslash in the
        // name, lastIndexOf gives -1 and the whole name is kept.
        if (!address.isEmpty() && name.contains(address)) {
            return name.mid(name.lastIndexOf(u'\\') + 1);
        }
    }
    return name;
}

std::optional<QString> PdfFolderOf(const QString& printerName, const QString& programFolder) {
    static const QString kPrefix = QStringLiteral("pdf:");
    if (!printerName.startsWith(kPrefix, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const QString folder = printerName.mid(kPrefix.size()).trimmed();
    if (folder.isEmpty()) {
        // A bare "pdf:" writes into the program folder itself.
        return QDir::cleanPath(programFolder);
    }
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(folder));
}

QString PdfJobFileName(const QDateTime& when, const QString& title, const QString& checkNumber) {
    QString name = when.toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) + u' ' + title.simplified();
    if (!checkNumber.isEmpty()) {
        name += QStringLiteral(" №") + checkNumber.simplified();
    }
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
            c == u'>' || c == u'|' || c.category() == QChar::Other_Control) {
            c = u'_';
        }
    }
    // The name is cut to 150 characters before ".pdf" is added, so a long title cannot cut off the
    // extension.
    return name.left(150) + QStringLiteral(".pdf");
}

}  // namespace qv
