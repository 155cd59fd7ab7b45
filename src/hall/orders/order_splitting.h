#pragma once

// "Разделить": splitting lines of the current order into single portions.

#include <vector>

#include "model/services.h"

namespace qv {

class Terminal;

// Splits each selected line of at least 2 portions whose dish is still on the menu into lines of
// one portion each, the last one taking a remainder below 1 (3.5 gives 1, 1, 1 and 0.5). The line
// keeps its place with quantity 1 and everything it had (notes, price, marks). The new lines follow
// at the end of the check as fresh lines of the dish at its current menu price, carrying only the
// modifier of the split line, and share out what was sent to the kitchen and reported ready a
// portion at a time. The stock is not touched: nothing is ordered. Returns whether a line was
// split.
bool SplitLines(Terminal& terminal, const std::vector<int>& selectedRows);

}  // namespace qv
