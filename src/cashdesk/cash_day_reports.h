#pragma once

// The reports over the closed cash days: the short list of days, the days with their checks, and
// every check of a period in the guest's check layout.

#include <optional>

#include "cashdesk/cash_report.h"

namespace qv {

class Terminal;

std::optional<CashReport> BuildShortCashReport(Terminal& terminal);   // "Краткое"
std::optional<CashReport> BuildMediumCashReport(Terminal& terminal);  // "Среднее"
std::optional<CashReport> BuildFullCashReport(Terminal& terminal);  // "Полное (вывод чеков)"

}  // namespace qv
