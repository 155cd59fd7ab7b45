#include "cashdesk/cash_totals.h"

#include <algorithm>

#include "model/clock.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Day numbers below this hold no valid date.
constexpr TDateTime kFirstValidDay = 9999;
// A start taken from the first record lies this much before it (about a millisecond), so that the
// record itself counts.
constexpr TDateTime kJustBefore = 1.0 / 86400000.0;

}  // namespace

TDateTime CashDayStart(const Terminal& terminal) {
    const TDateTime now = CurrentTime(terminal);
    const auto& closedDays = terminal.cash.CashDayList;
    const auto& drawer = terminal.cash.CashList;
    TDateTime start = 0;
    if (!closedDays.empty()) {
        start = std::max_element(closedDays.begin(), closedDays.end(),
                                 [](const auto& a, const auto& b) { return a->VremZkr < b->VremZkr; })
                    ->get()
                    ->VremZkr;
    } else if (!drawer.empty()) {
        start = drawer.front()->Dat - kJustBefore;
    } else {
        start = now - 1;
    }
    if (start < kFirstValidDay) {
        start = FromQDateTime(ToQDateTime(now).addMonths(-24));
    }
    return std::min(start, now);
}

CashDrawerTotals CashTotals(const Terminal& terminal) {
    const Settings& s = terminal.settings;
    const TDateTime start = CashDayStart(terminal);
    CashDrawerTotals totals;
    for (const auto& record : terminal.cash.CashList) {
        if (record->Dat > start) {
            totals.takings = RoundMoney(s, totals.takings + record->Sum_Itg);
            totals.cash = RoundMoney(s, totals.cash + record->Nalich - record->Sdacha);
            totals.advances = RoundMoney(s, totals.advances + record->Avans);
        }
    }
    return totals;
}

}  // namespace qv
