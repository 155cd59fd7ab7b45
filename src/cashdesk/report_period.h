#pragma once

// The period every cash-desk report covers: what the period dialog makes of its fields, the
// period the cash count starts the next reports from, and which history records lie in it.

#include <QDate>
#include <QString>
#include <vector>

#include "model/cash_desk_prompts.h"
#include "model/types.h"
#include "ports/sales_ledger.h"

namespace qv {

class Terminal;
struct AListKas;

// The period of the dialog's fields. Blanks of the time texts count as "0"; a from-field that is not
// a valid date and time gives yesterday 00:00, a to-field tomorrow 00:00 (days of `now`). A period
// typed back to front is turned round, so no report runs over a period that ends before it starts.
ReportPeriodChoice PeriodFromDialogFields(const QDate& fromDate, const QString& fromTime, const QDate& toDate,
                                          const QString& toTime, int grouping, bool showAllTerminals,
                                          TDateTime now);

// The time of day as the period dialog shows it ("hh:nn").
QString PeriodTimeText(TDateTime value);

// Takes the choice into the terminal: period, grouping, "Показать все". With cash days only, both
// ends are cut to their dates.
void ApplyReportPeriod(Terminal& terminal, const ReportPeriodChoice& choice);

// After counting the cash the reports start from the end of the last closed day (file mode), or
// else from the start of the working day, and run to the end of today.
void ResetReportPeriodAfterCount(Terminal& terminal);

// The paid checks of `period` as the sales ledger keeps them (no cash movements), oldest first.
std::vector<const AListKas*> PaidChecksOf(const Terminal& terminal, const ReportPeriod& period);

// A paid check of the history (not a cash movement).
bool IsHistoryOrder(const AListKas& record);

// Whether the history holds a paid check inside the report period.
bool HistoryHasOrderInPeriod(const Terminal& terminal, const ReportPeriod& period);

}  // namespace qv
