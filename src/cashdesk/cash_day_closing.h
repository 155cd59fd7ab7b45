#pragma once

// Closing the cash day: who closes, for which cash date and shift; the drawer added up into one
// closed-day record, kept with the history; the drawer emptied for the next day; the registrar's
// closing report; the closing report shown or printed and mailed.

#include <QString>

#include <functional>

#include "model/cash_desk_prompts.h"
#include "model/types.h"

namespace qv {

class Terminal;
struct AListZDen;

// Why the dialog cannot take `choice`, as a catalogue line, or 0 when it can: the same date and shift
// already closed (509), a later cash date already closed (510), no name (499).
int CashDayChoiceProblem(const Terminal& terminal, const CashDayClosingChoice& choice);

// The whole closing. Returns the new closed day, or null when the closing did not take place (a
// refused password, open orders or an empty drawer where they are forbidden, a No, a cancelled
// dialog). `wait` is how the registrar's retries wait.
const AListZDen* CloseCashDay(Terminal& terminal, const std::function<void(int)>& wait);
const AListZDen* CloseCashDay(Terminal& terminal);

}  // namespace qv
