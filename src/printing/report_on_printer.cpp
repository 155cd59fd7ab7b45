/*
 * Prepares a QPrinter for a rendered report and paints the report's pages on it. The setup makes
 * each report millimetre one millimetre of paper.
 */
#include "printing/report_on_printer.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "report/report_pdf.h"

namespace qv {

void FitPrinterToReport(QPrinter& printer, const RenderedReport& report, const QString& title) {
    printer.setDocName(title);
    // Full page with zero margins puts the drawing origin at the paper's corner, not at the
    // printable area.
    printer.setFullPage(true);
    printer.setPageSize(
        QPageSize(report.PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PrinterPaint PaintReportOnPrinter(QPrinter& printer, const RenderedReport& report) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrinterPaint::NotStarted;
    }
    PaintReportPages(report, painter, printer.resolution(), [&] { return printer.newPage(); });
    // A failed begin gives NotStarted; a failed end or a printer in its error state gives Refused.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return PrinterPaint::Refused;
    }
    return PrinterPaint::Printed;
}

}  // namespace qv
