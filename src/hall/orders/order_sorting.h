#pragma once

// Sorting the lines of the current check by a column of the order list.

#include <QChar>

#include "model/money.h"
#include "model/services.h"

namespace qv {

class Terminal;

// A click on column `column` of the order list (the columns of OrderColumn). The name, quantity,
// portions, price and amount columns sort the check's own lines, not only the view: ascending on
// the first click, descending on a second click of the same column, and so on in turn; names ignore
// case, amounts are the rounded quantity × price. The sorted check is to be written. Nothing is
// sorted for an empty check or while equal dishes are not merged (`CheckBox_NeSumBlDoZk`); a click
// on another column only redraws the view. Returns whether the lines were sorted.
bool SortOrderLines(Terminal& terminal, int column, QChar separator = SystemDecimalSeparator());

}  // namespace qv
