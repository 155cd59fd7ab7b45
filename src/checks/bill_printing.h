#pragma once

// "Печать Чека": the deferred bill of the current order, printed for the guest before payment.

namespace qv {

class Terminal;
struct AListStol;

// The bill password (`CheckBox_ParolPetChek`): asked every time, or with `CheckBox_VtorPechParol` only
// once a bill of the order was printed. Returns true when it was refused.
bool BillPasswordDenied(Terminal& terminal, const AListStol& order);

// Prints the bill of the current order (table and check of the order screen). With
// `CheckBox_ParolPetChek` the bill password is asked first: every time, or with
// `CheckBox_VtorPechParol` only once a bill of the order was printed; a refusal stops. An order
// without lines is left alone. The order is dated now; in database mode it is written first and a
// failed write stops the bill. It gets its check number, its waiter and guests (messages 94 and 96
// stop when they are required and not chosen), and with a client printer switched on the bill titled
// "Отложенный счёт №" is printed and logged with its number and amount; a bill no printer took leaves
// the order as it was. The order is then marked printed, its table repainted, and the table state and
// the data saved. Returns whether the order was marked printed.
bool PrintBill(Terminal& terminal);

}  // namespace qv
