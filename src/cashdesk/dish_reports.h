#pragma once

// The reports over dishes: sold dishes with their profit, the same grouped by who is responsible
// for them, removed dishes, the stock of the stop list, and returns.

#include <optional>

#include "cashdesk/cash_report.h"

namespace qv {

class Terminal;

std::optional<CashReport> BuildDishReport(Terminal& terminal);  // "Заказы по блюдам"
std::optional<CashReport> BuildResponsibleReport(Terminal& terminal);  // "Заказы по ответственным за блюда"
std::optional<CashReport> BuildRemovedDishReport(Terminal& terminal);  // "Список удалённых блюд"
std::optional<CashReport> BuildStopListReport(Terminal& terminal);  // "Отчёт по Стоп-Листу"
std::optional<CashReport> BuildReturnsReport(Terminal& terminal);   // "Возврат"

}  // namespace qv
