#pragma once

// Clearing the order history from the cash-closing page: the paid orders and cash movements, the
// removed dishes and the closed cash days go; the staff time sheet and the returns stay.

namespace qv {

class Terminal;

// Asks the cash-day password (`CheckBox_ParolZakDen`) and message 127, then empties the history
// (with the deliveries its entries name), the removed dishes and the closed days, saves the
// history, beeps when sounds are on and writes action-log entry 49. Returns whether it cleared;
// a refused password or a No leaves everything as it was.
bool ClearOrderHistory(Terminal& terminal);

}  // namespace qv
