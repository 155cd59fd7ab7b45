#pragma once

// What the cash drawer of the current cash day holds: the takings, the cash and the advances of the
// records since the day started.

#include "model/types.h"

namespace qv {

class Terminal;

struct CashDrawerTotals {
    Real takings = 0;   // the totals of the paid checks and the movements
    Real cash = 0;      // the cash taken less the change given
    Real advances = 0;  // paid from advances and bonuses
};

// When the current cash day started: the closing of the last closed day; with no day closed, just
// before the first record of the drawer, so that it counts; with an empty drawer, a day ago. A start
// without a valid date falls back to 24 months ago, and a start later than now to now.
TDateTime CashDayStart(const Terminal& terminal);

// The totals over the drawer's records later than the start of the cash day, each addition
// money-rounded.
CashDrawerTotals CashTotals(const Terminal& terminal);

}  // namespace qv
