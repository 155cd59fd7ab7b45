#pragma once

// Counting the cash drawer of the current cash day and clearing it, from the cash closing page.

#include <functional>

namespace qv {

class Terminal;

// Counts the cash: the registrar's interim report first where one is used (its failure is told
// and ends the count), then a beep and the count under the caption "Касса": the takings, with
// payment methods the cash, and the advances when there are any, each line between wide margins.
// The report period then starts again from the end of the last closed day. `wait` is how the
// registrar's retries wait. Returns whether the count was shown.
bool CountCash(Terminal& terminal, const std::function<void(int)>& wait);
bool CountCash(Terminal& terminal);

// Empties the drawer after the cash-day password and message 126: the table state is saved, a
// beep, action-log entry 48. A refused password or a No leaves the drawer as it was. Returns
// whether the drawer was cleared.
bool ClearCash(Terminal& terminal);

}  // namespace qv
