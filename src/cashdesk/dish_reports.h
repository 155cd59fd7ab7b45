#pragma once

// The reports over dishes: sold dishes with their profit, the same grouped by who is responsible
// for them, removed dishes, the stock of the stop list, and returns.

#include <optional>

#include "cashdesk/cash_report.h"

namespace qv {

class Terminal;
struct AListUdalBl;
struct SoldDish;

std::optional<CashReport> BuildDishReport(Terminal& terminal);  // "Заказы по блюдам"
std::optional<CashReport> BuildResponsibleReport(Terminal& terminal);  // "Заказы по ответственным за блюда"
std::optional<CashReport> BuildRemovedDishReport(Terminal& terminal);  // "Список удалённых блюд"
std::optional<CashReport> BuildStopListReport(Terminal& terminal);  // "Отчёт по Стоп-Листу"
std::optional<CashReport> BuildReturnsReport(Terminal& terminal);   // "Возврат"

// A sold dish as a row of a report's data set ("Np" is `number`), and the row's fields.
const QStringList& SoldDishFields();
QStringList SoldDishRow(const Terminal& terminal, int number, const SoldDish& dish);
// A dish removed from an order as a row of frxUserDataSet_UdalBl, and the row's fields.
const QStringList& RemovedDishFields();
QStringList RemovedDishRow(const Terminal& terminal, int number, const AListUdalBl& removed);

}  // namespace qv
