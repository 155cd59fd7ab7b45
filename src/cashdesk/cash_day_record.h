#pragma once

// Closing the cash day adds the drawer up into one closed-day record: the period it covers, and
// every counter of the record from the paid checks and cash movements of that period.

#include <QString>

#include "model/records.h"
#include "model/types.h"

namespace qv {

class Terminal;
struct Settings;

// A cash date (a day number) as reports, file names and the log write it: "15.03.2023".
QString CashDateText(Integer cashDate);

// The start of the working day that `now` belongs to, with the day running from `workDayStart` to
// `workDayEnd` (fractions of a day). A working day that runs past midnight keeps its night part:
// at 02:00 with a day of 10:00–03:00 the working day started yesterday at 10:00.
TDateTime WorkingDayStart(TDateTime now, double workDayStart, double workDayEnd);

// The period a closing covers: from the last closed day's closing (or, with no day closed, from the
// start of the working day) up to `now`. A last closing dated after `now` (the clock was set back)
// gives the working day, so the period never ends before it starts.
struct ClosingPeriod {
    TDateTime from = 0;
    TDateTime to = 0;
};
ClosingPeriod ClosingPeriodOf(const Terminal& terminal, TDateTime now);

// Adds one record of the drawer into the closed day: a paid check to the checks, guests, discounts,
// service, takings per responsibility; a cash movement (no check number) to the deposits or
// withdrawals. Every addition is money-rounded. `SummaZkr` still holds the advances (see
// FinishCashDayRecord).
void CountIntoCashDay(const Settings& settings, AListZDen& day, const AListKas& record);

// Takes the advances off `SummaZkr` once every record is counted.
void FinishCashDayRecord(const Settings& settings, AListZDen& day);

// The closed-day record of the drawer's records dated after `start` and not after `now`, with the
// period, cash date, shift and closer left for the closing to fill in.
AListZDen AddUpCashDay(const Terminal& terminal, TDateTime start, TDateTime now);

}  // namespace qv
