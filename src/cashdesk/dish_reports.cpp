#include "cashdesk/dish_reports.h"

#include "model/terminal.h"

namespace qv {

// Filled in by the report's own change; until then the report has no rows.
std::optional<CashReport> BuildDishReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildResponsibleReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildRemovedDishReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildStopListReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildReturnsReport(Terminal&) {
    return std::nullopt;
}

}  // namespace qv
