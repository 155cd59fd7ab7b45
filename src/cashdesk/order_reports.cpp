#include "cashdesk/order_reports.h"

#include "model/terminal.h"

namespace qv {

// Filled in by the report's own change; until then the report has no rows.
std::optional<CashReport> BuildAllOrdersReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildOrdersByReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildHourlyReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildOrdersByStaffReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildCardReport(Terminal&) {
    return std::nullopt;
}
std::optional<CashReport> BuildDeliveryReport(Terminal&) {
    return std::nullopt;
}

}  // namespace qv
