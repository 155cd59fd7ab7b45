#pragma once

// A spreadsheet on paper through the report engine: the cells of a sheet as one table of a report
// template, with the sheet's column widths, merged cells, fonts, alignment, wrapping and hairline
// borders, on A4 pages with the sheet's margins. What the sheet holds prints on a printer of the
// system, goes to the preview or into a PDF file, with no spreadsheet program involved.

#include <memory>

#include "platform/spreadsheet.h"
#include "report/report_template.h"

namespace qv {

class RenderedReport;

// The sheet as a template: a table from A1 to the last cell written. Texts are escaped, so nothing in
// a cell reads as markup or as an expression.
ReportTemplate SpreadsheetReportTemplate(const SpreadsheetSheet& sheet);

// The sheet laid out on its pages.
std::shared_ptr<const RenderedReport> RenderSpreadsheet(const SpreadsheetSheet& sheet);

}  // namespace qv
