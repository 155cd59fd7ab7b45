#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// A printer shared from this computer is named "\\HOST\Share"; when HOST is one of this computer's own
// addresses the printer is addressed by its local name, the text after the last backslash.
QString LocalPrinterName(const QString& name, const QStringList& ownAddresses);

// "pdf:FOLDER" names no printer but a folder that receives every job as a PDF file; a relative folder
// lies in the program folder. The absolute folder, or nothing when the name is not of that form.
std::optional<QString> PdfFolderOf(const QString& printerName, const QString& programFolder);

// The file a job of a "pdf:" printer is written to: time, title and check number, with every character
// a file name cannot carry replaced, e.g. "20261213-214501-123 Чек для кухни №12.pdf".
QString PdfJobFileName(const QDateTime& when, const QString& title, const QString& checkNumber);

}  // namespace qv
