#pragma once

// Searching the menu (`SearchMenu`): the dishes whose names or bar code contain a typed text.

#include <QString>
#include <optional>

#include "hall/menu/menu_dish_to_add.h"

namespace qv {

class Terminal;
struct BarCodeFieldState;

// Every switched-on dish of every switched-on type whose upper-cased shown name, base name or bar
// code contains `upperText`, sorted by the shown name without regard to case (dishes of equal
// names keep their menu order). `upperText` is already cleaned and upper-cased.
ShownDishList SearchDishes(const Terminal& terminal, const QString& upperText);

// The search command: only in the hall mode while the type list is enabled. The bar-code field is
// suspended and the person asked for the text (caption message 1019, prompt message 404 + ": ").
// The text is cleaned as typed texts are and upper-cased; cancelling or an empty text finds
// nothing, and an empty text lifts the suspension at once. The found dishes come with a beep.
std::optional<ShownDishList> SearchMenu(Terminal& terminal, BarCodeFieldState& barCodeField,
                                        bool typeListEnabled);

}  // namespace qv
