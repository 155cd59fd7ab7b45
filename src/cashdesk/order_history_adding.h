#pragma once

// Recording a payment or a cash movement in the order history.

namespace qv {

struct AListKas;
class Terminal;

// In file mode with the history on (`CheckBox_IstorZakz`): appends a copy of `entry` to
// `CashHistoryList`, with `ID` 0 and its own copies of the lines, each showing its base-language
// name (`Naim` from `Naim_nBl`), then saves the history. Otherwise nothing.
void AddToOrderHistory(Terminal& terminal, const AListKas& entry);

}  // namespace qv
