#pragma once

// The reports over the paid checks of the order history: every order, orders grouped by a period,
// the last day and a half by hours, per staff member, per discount card, per delivery client.
// Each reads the terminal's report period (and grouping) and fills its template's rows.

#include <optional>

#include "cashdesk/cash_report.h"

namespace qv {

class Terminal;

std::optional<CashReport> BuildAllOrdersReport(Terminal& terminal);  // "Все заказы"
std::optional<CashReport> BuildOrdersByReport(Terminal& terminal);   // "Заказы по"
std::optional<CashReport> BuildHourlyReport(Terminal& terminal);     // the last 37 hours
std::optional<CashReport> BuildOrdersByStaffReport(Terminal& terminal);  // "Заказы по работникам"
std::optional<CashReport> BuildCardReport(Terminal& terminal);  // "По Дисконтным Картам"
std::optional<CashReport> BuildDeliveryReport(Terminal& terminal);  // "Доставка"

}  // namespace qv
