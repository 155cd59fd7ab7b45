#include "cashdesk/cash_day_reports.h"

#include "model/terminal.h"

namespace qv {

// Filled in by the report's own change; until then the report has no rows.
std::optional<CashReport> BuildShortCashReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildMediumCashReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildFullCashReport(Terminal&) {
    return std::nullopt;
}

}  // namespace qv
