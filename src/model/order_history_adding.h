#pragma once

// Recording a payment or a cash movement in the order history.

namespace qv {

struct AListKas;
class Terminal;

// Where the terminal keeps its own history with the history on (`CheckBox_IstorZakz`): appends a
// copy of `entry` to `CashHistoryList`, with `ID` 0 and its own copies of the lines, each showing
// its base-language name (`Naim` from `Naim_nBl`). Otherwise nothing. The sales ledger keeps it
// when it is told of the payment or the movement.
void AddToOrderHistory(Terminal& terminal, const AListKas& entry);

}  // namespace qv
