#pragma once

// The sales ledger read from the lists a terminal holds in memory, as the file back-end keeps its
// history: the records of a period, oldest first.

#include <vector>

#include "ports/sales_ledger.h"

namespace qv {

struct CashState;

std::vector<const AListKas*> DrawerHistoryIn(const CashState& cash, const ReportPeriod& period);
std::vector<const AListUdalBl*> RemovedDishesIn(const CashState& cash, const ReportPeriod& period);
std::vector<const AListZDen*> ClosedDaysIn(const CashState& cash, const ReportPeriod& period);
std::vector<const AListVozvBl*> ReturnsIn(const CashState& cash, const ReportPeriod& period);

}  // namespace qv
