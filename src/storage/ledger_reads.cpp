/*
 * Answers the ledger's period reads by filtering four lists held in CashState. Each keeps the
 * list's order and skips empty entries. The results point into the lists, so they are only valid
 * until those lists change.
 */
#include "storage/ledger_reads.h"

#include "model/cash_state.h"

namespace qv {

namespace {

// The records of `list` whose moment (`when`) lies in the period, in the list's order.
template <class Record, class List, class When>
std::vector<const Record*> InPeriod(const List& list, const ReportPeriod& period, When when) {
    std::vector<const Record*> found;
    for (const auto& record : list) {
        if (record && period.Contains(when(*record))) {
            found.push_back(record.get());
        }
    }
    return found;
}

}  // namespace

std::vector<const AListKas*> DrawerHistoryIn(const CashState& cash, const ReportPeriod& period) {
    return InPeriod<AListKas>(cash.CashHistoryList, period, [](const AListKas& r) { return r.Dat; });
}

std::vector<const AListUdalBl*> RemovedDishesIn(const CashState& cash, const ReportPeriod& period) {
    return InPeriod<AListUdalBl>(cash.RemovedDishList, period, [](const AListUdalBl& r) { return r.DatUdl; });
}

std::vector<const AListZDen*> ClosedDaysIn(const CashState& cash, const ReportPeriod& period) {
    // KasDen is converted to double before the check, the type the other lists' moments are passed
    // as.
    return InPeriod<AListZDen>(cash.CashDayList, period,
                               [](const AListZDen& r) { return static_cast<double>(r.KasDen); });
}

std::vector<const AListVozvBl*> ReturnsIn(const CashState& cash, const ReportPeriod& period) {
    return InPeriod<AListVozvBl>(cash.ReturnList, period, [](const AListVozvBl& r) { return r.DAT; });
}

}  // namespace qv
