#pragma once

// The closing report of a cash day: the period it covers in words and the figures of the closed
// day as the report's variables.

#include <QString>

#include "cashdesk/cash_report.h"

namespace qv {

class Terminal;
struct AListZDen;
struct ClosingRows;

// "10:00  15 марта 2023 года - 23:10  15 марта 2023 года": the start (when it is a real date) and
// the closing, each as its time and its long date.
QString ClosingPeriodText(const Terminal& terminal, const AListZDen& day);

// The closed day's figures under the names the closing report's template reads: the cash day and
// shift, the period, the counts as whole numbers, the sums as money texts, who closed, and what was
// taken in cash, cashless and from advances.
void SetClosingReportVariables(const Terminal& terminal, const AListZDen& day, CashReport& report);

// The template form: `frxReport_ZakitKassi` under the name "Системный балансовый отчёт" with the
// common variables, the day's figures and four data sets: the dishes sold (largest quantity first),
// their sums per responsibility, the staff and the removed dishes. The parts showing the staff and
// the removed dishes ("Rabotn", "UdalBl") are shown only when they have rows.
CashReport BuildClosingTemplateReport(const Terminal& terminal, const AListZDen& day,
                                      const ClosingRows& rows);

// The template form of a made-up day (a few dishes, a staff member, a removal), for trying a
// template out in the editor.
CashReport SampleClosingReport(const Terminal& terminal);

}  // namespace qv
