#pragma once

// The common steps of every cash-desk report: the period question, the variables every template
// can use, the template a report prints with, and the way out to the screen or the report printer.

#include <QString>

#include <memory>
#include <optional>

#include "model/types.h"
#include "ports/sales_ledger.h"

#include "cashdesk/cash_report.h"
#include "report/report_template.h"

namespace qv {

class RenderedReport;
class Terminal;
struct Settings;

// Asks the period (with the grouping choice when `withGrouping`) and takes it into the terminal.
// False when the person cancels, or, with `testHistory`, when the history holds no paid check in
// the period (message 1241).
bool ReportPrelude(Terminal& terminal, bool withGrouping, bool testHistory = true);

// Tells the person that the period holds nothing to report (message 1241); a builder returns what
// this gives.
std::nullopt_t TellNothingInPeriod(Terminal& terminal);

// The texts reports print: amounts as money texts with a decimal point, quantities likewise, and
// moments as "dd.mm.yyyy hh:nn:ss".
QString ReportMoney(const Settings& settings, Real amount);
QString ReportQuantity(Real quantity);
QString ReportDateTime(TDateTime when);

// The installed font at `ReportFontIndex`, else the stored report font name.
QString ReportFontName(const Terminal& terminal);

// The variables every template can use: the firm, the signatories, today, the report's name and
// period, the currency, the report font and the column titles of the running language.
void SetCommonReportVariables(const Terminal& terminal, CashReport& report, const ReportPeriod& period);

// The template of a report: a file named after it in the program folder (so a site can lay out its
// own reports), else the built-in one.
ReportTemplate CashReportTemplate(const Terminal& terminal, const QString& templateName);

// The report laid out on its template's paper.
std::shared_ptr<const RenderedReport> RenderCashReport(const Terminal& terminal, const CashReport& report);

// One copy: the preview when reports go to the screen, else the report printer without a dialog;
// when the printer does not take it, the preview.
void ShowOrPrintReport(Terminal& terminal, const CashReport& report);

}  // namespace qv
