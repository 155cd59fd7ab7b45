#pragma once

#include "report/rendered_report.h"

#include <functional>

namespace qv {

// Writes the report as a PDF file of its own page size, one PDF page per report page. The file
// appears whole or not at all (it is written beside its final name and renamed). Returns an empty
// text on success, else why it failed.
QString WriteReportPdf(const RenderedReport& report, const QString& path, const QString& title);

// Paints every page of the report through a painter already begun on a paged device, starting a new
// device page between report pages; `dotsPerInch` is the device's resolution.
void PaintReportPages(const RenderedReport& report, QPainter& painter, double dotsPerInch,
                      const std::function<bool()>& newPage);

}  // namespace qv
