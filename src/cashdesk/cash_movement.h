#pragma once

// A deposit into the cash drawer or a withdrawal from it, as a record of the drawer.

#include <QString>
#include <memory>

#include "model/records.h"

namespace qv {

class Terminal;

// The drawer's record of a movement of `amount` named `name` at `at`: table −1 and one line carrying
// the name and the amount.
std::unique_ptr<AListKas> CashMovementRecord(const QString& name, Real amount, TDateTime at);

// Books a movement of `amount` (positive for a deposit, negative for a withdrawal) named `name`: a
// record of the drawer marked by table −1 whose single line carries the name and the amount. The
// table state is saved and, where the history is kept, a copy joins it. Returns the new record.
AListKas& AddCashMovement(Terminal& terminal, const QString& name, Real amount);

}  // namespace qv
