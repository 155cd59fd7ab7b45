#pragma once

// The twelve function-key dishes of the hall (`HotKeyDishes`, F1..F12): adding the dish of a key
// and putting the selected dish on a key from the dish list's pop-up menu.

#include <array>
#include <optional>

#include "hall/menu/menu_dish_to_add.h"
#include "model/records.h"

namespace qv {

class Terminal;

// The dish of function key `slot` (1..12), with quantity 1 and merging allowed (`AddHotDish`). Only
// in the hall mode, not while order editing is locked or the order list is disabled, not for a
// delivery check; an empty slot, or one whose dish is no longer on the menu, gives nothing without
// a question. The order password is asked by the order rule, as for every other way of adding a
// dish.
std::optional<DishToAdd> AddHotDish(Terminal& terminal, int slot, bool orderListEnabled);

// Which items MM_F1..MM_F12 of the pop-up menu are checked: the slots holding a dish name.
std::array<bool, kHotKeyDishCount> HotKeyMarks(const Terminal& terminal);

// Puts the selected dish on function key `slot` (`AssignHotDish`): in the hall mode, with a dish
// selected and the current check not a delivery. A slot holding a dish is replaced only when the
// person says yes to message 109 + the slot's dish name + ". " + message 110. The slot takes the
// dish's identity and prices, the local data file is marked to be saved, and a beep sounds.
// Returns whether the slot was changed.
bool AssignHotDish(Terminal& terminal, int slot, const AListBl* selectedDish);

}  // namespace qv
