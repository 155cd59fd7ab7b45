#pragma once

#include <QString>

class QPrinter;

namespace qv {

class RenderedReport;

// Gives the printer the report's own paper (its exact page size, no margins) and the job's name.
void FitPrinterToReport(QPrinter& printer, const RenderedReport& report, const QString& title);

enum class PrinterPaint { Printed, NotStarted, Refused };

// Paints every page of the report on the printer, which hands the job over when painting ends.
PrinterPaint PaintReportOnPrinter(QPrinter& printer, const RenderedReport& report);

}  // namespace qv
