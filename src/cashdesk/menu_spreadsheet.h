#pragma once

#include <optional>

#include "platform/spreadsheet.h"

namespace qv {

class Terminal;

// "Простое меню": the dishes in use under their types, with portion and price, as a spreadsheet.
// Nothing when the menu holds no dish.
std::optional<SpreadsheetSheet> BuildSimpleMenu(Terminal& terminal);

}  // namespace qv
