#pragma once

// A deposit into the cash drawer or a withdrawal from it, as a record of the drawer.

#include <QString>

#include "model/records.h"

namespace qv {

class Terminal;

// Books a movement of `amount` (positive for a deposit, negative for a withdrawal) named `name`: a
// record of the drawer marked by table −1 whose single line carries the name and the amount. The
// table state is saved and, where the history is kept, a copy joins it. Returns the new record.
AListKas& AddCashMovement(Terminal& terminal, const QString& name, Real amount);

}  // namespace qv
