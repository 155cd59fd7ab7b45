#pragma once

// Putting cash into the drawer and taking it out before the day is closed.

#include <functional>

#include "model/types.h"

namespace qv {

class Terminal;

enum class CashMovementKind { Deposit, Withdrawal };

// Deposits or withdraws cash as the cash desk's buttons do: the question (with warnings on), the
// cash-day password, the amount (on the keypad with touch control, else typed), its check (a deposit
// above 0; a withdrawal above 0 and not above the cash in the drawer now, messages 1064 / 1028), the
// movement booked and logged, then the registrar's cash in or out, or without a registrar the
// movement's check on the client printers. `wait` is how the registrar's retries wait. Returns
// whether a movement was booked.
bool MoveCash(Terminal& terminal, CashMovementKind kind, const std::function<void(int)>& wait);
bool MoveCash(Terminal& terminal, CashMovementKind kind);

// Books a movement of `amount` (positive, already rounded) without any question: the record in the
// drawer and the history, the log entry, and the registrar's cash in or out or the movement's check.
void BookCashMovement(Terminal& terminal, CashMovementKind kind, Real amount,
                      const std::function<void(int)>& wait);

}  // namespace qv
