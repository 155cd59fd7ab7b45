/*
 * Sends a rendered report either to a folder of PDF files or to a queue of the printing system,
 * choosing by the job's printer name. Print first asks PdfFolderOf whether the name is a "pdf:"
 * folder. If it is not, LocalPrinterName shortens a share of this computer to its queue name, and
 * an empty name falls back to the system default. PrintToQueue then checks that the queue exists
 * before FitPrinterToReport and PaintReportOnPrinter paint the job. Each path returns a
 * PrintOutcome whose problem kind tells a missing default printer and an unknown queue apart from
 * other failures.
 */
#include "printing/system_report_printer.h"

#include "printing/report_on_printer.h"

#include "report/printer_names.h"
#include "report/report_pdf.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QPrinter>
#include <QPrinterInfo>

namespace qv {

SystemReportPrinter::SystemReportPrinter(QString programFolder, std::function<QStringList()> ownAddresses)
    : programFolder_(std::move(programFolder)), ownAddresses_(std::move(ownAddresses)) {}

PrintOutcome SystemReportPrinter::Print(const RenderedReport& report, const PrintJob& job) {
    if (const auto folder = PdfFolderOf(job.printerName, programFolder_)) {
        return PrintToFolder(report, job, *folder);
    }
    // With no ownAddresses_ function the list is empty, so no name is shortened and it goes on as
    // given.
    QString queue = LocalPrinterName(job.printerName, ownAddresses_ ? ownAddresses_() : QStringList());
    if (queue.isEmpty()) {
        queue = QPrinterInfo::defaultPrinterName();
        if (queue.isEmpty()) {
            return {false, QStringLiteral("no printer is chosen and the system has no default printer"),
                    PrintProblem::NoDefaultPrinter};
        }
    }
    return PrintToQueue(report, job, queue);
}

PrintOutcome SystemReportPrinter::PrintToFolder(const RenderedReport& report, const PrintJob& job,
                                                const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return {false, QStringLiteral("the folder %1 cannot be made").arg(folder), PrintProblem::Failed};
    }
    const QString path =
        QDir(folder).filePath(PdfJobFileName(QDateTime::currentDateTime(), job.title, job.checkNumber));
    const QString error = WriteReportPdf(report, path, job.title);
    if (!error.isEmpty()) {
        return {false, error, PrintProblem::Failed};
    }
    return {true, {}};
}

PrintOutcome SystemReportPrinter::PrintToQueue(const RenderedReport& report, const PrintJob& job,
                                               const QString& queue) {
    // The name is checked here because a QPrinter given a name the printing system does not know
    // would print on the default printer instead of refusing.
    if (!QPrinterInfo::availablePrinterNames().contains(queue)) {
        return {false, QStringLiteral("the printing system has no printer named \"%1\"").arg(queue),
                PrintProblem::UnknownPrinter};
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    printer.setCreator(QStringLiteral("Quorvel"));
    // A zero or negative copy count in the job still prints one copy.
    printer.setCopyCount(std::max(1, job.copies));
    FitPrinterToReport(printer, report, job.title);
    switch (PaintReportOnPrinter(printer, report)) {
        case PrinterPaint::NotStarted:
            return {false, QStringLiteral("the printer \"%1\" does not take jobs").arg(queue),
                    PrintProblem::Failed};
        case PrinterPaint::Refused:
            return {false, QStringLiteral("the printer \"%1\" refused the job").arg(queue),
                    PrintProblem::Failed};
        case PrinterPaint::Printed:
            break;
    }
    return {true, {}};
}

QStringList OwnNetworkAddresses() {
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        addresses << address.toString();
    }
    return addresses;
}

}  // namespace qv
