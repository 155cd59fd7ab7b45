#pragma once

#include <optional>

#include "cashdesk/cash_report.h"

namespace qv {

class Terminal;

// "Журнал событий": the entries of the action log in the report period.
std::optional<CashReport> BuildEventLogReport(Terminal& terminal);

}  // namespace qv
