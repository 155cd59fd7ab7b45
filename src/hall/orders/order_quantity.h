#pragma once

// Correcting the quantity of a line of the current order ("Коррекция количества", Enter, a double
// click on the order list), and what Enter does on a row that is not a line.

#include <QChar>
#include <QString>
#include <optional>

#include "model/money.h"
#include "model/services.h"
#include "model/types.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

// The quantity a typed entry asks for, from the line's `old` quantity: "+n" adds n, "-n" takes n
// away, anything else is the quantity itself; three decimals kept. Nothing for an entry that is
// not a number.
std::optional<Real> QuantityFromEntry(const QString& entry, Real old,
                                      QChar separator = SystemDecimalSeparator());

// Corrects the quantity of the line on `focusedRow`. The new quantity comes from the keypad (touch
// control) or an input box. Reducing a line already sent, or one of a printed bill, asks the
// removal password when its switch is on; a reduction may be recorded as a removal (the removal
// window may cancel it), sends a refusal to the kitchen for what it had received beyond the new
// quantity, and gives stock back. An increase takes stock and needs the stock to cover it: when it
// does not, the person is told the dish has run out and nothing changes. The log entry of a changed
// quantity names the dish, the table and check, and the old and new quantities. A quantity of 0 or
// below removes the line; an emptied check gives way to the first check of the table with lines.
// Returns whether the quantity changed.
bool CorrectQuantity(Terminal& terminal, int focusedRow, QChar separator = SystemDecimalSeparator());

// What Enter or a double click does on `focusedRow`: on a line it corrects the quantity; on the
// service row, while the charge may be changed by hand, it sets the service charge; on any other
// row it sets the discount. Returns whether the order changed.
bool ChangeFocusedRow(Terminal& terminal, int focusedRow, QChar separator = SystemDecimalSeparator());

}  // namespace qv
