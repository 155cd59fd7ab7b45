#pragma once

#include "ports/report_printer.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qv {

// The printers of this computer: the queues of the printing system (CUPS) by name, and "pdf:FOLDER"
// printers that keep every job as a PDF file. A job is handed over and the caller goes on; a name the
// printing system does not know is refused (it would otherwise print on the default printer).
class SystemReportPrinter : public ReportPrinter {
  public:
    // `programFolder` anchors relative "pdf:" folders; `ownAddresses` gives this computer's addresses
    // for names of printers shared from it.
    SystemReportPrinter(QString programFolder, std::function<QStringList()> ownAddresses);

    PrintOutcome Print(const RenderedReport& report, const PrintJob& job) override;

  private:
    PrintOutcome PrintToFolder(const RenderedReport& report, const PrintJob& job, const QString& folder);
    PrintOutcome PrintToQueue(const RenderedReport& report, const PrintJob& job, const QString& queue);

    QString programFolder_;
    std::function<QStringList()> ownAddresses_;
};

// The addresses of this computer's network interfaces, as text.
QStringList OwnNetworkAddresses();

}  // namespace qv
