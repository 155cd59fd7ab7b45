#pragma once

// The stop list by dish count: every limited dish carries the stock left (`KolSL`); an order takes
// from it and a removal gives back. A dish whose stock runs out may leave the menu.

#include "model/records.h"
#include "model/settings.h"

namespace qv {

class Terminal;

// The stop list is in use and counts dishes (`CheckBox_IspStopList`, `RadioBox_StopListBl` 1).
bool StopListCountsDishes(const Settings& settings);

// The dish's stock is counted: the stop list counts dishes and the dish is not unlimited.
bool StockCounted(const Settings& settings, const AListBl& dish);

// Whether `quantity` of the dish may be ordered: always for an uncounted dish, otherwise while the
// stock left covers it.
bool StockCovers(const Settings& settings, const AListBl& dish, Real quantity);

// Tells the person the dish has run out and, with `CheckBox_NulOtklBl`, that it leaves the menu:
// the one stock message, whether the last of a dish was just taken or more was asked than is left.
void ShowDishRunOut(Terminal& terminal);

// Takes `quantity` of a counted dish from its stock. When it takes the last of it, the person is
// told so (ShowDishRunOut) and, with `CheckBox_NulOtklBl`, the dish is switched off and the menu is
// rebuilt. In file mode the local data file is to be rewritten.
void TakeStock(Terminal& terminal, AListBl& dish, Real quantity);

// Gives `quantity` of the dish with this id back to its stock (file mode; the database keeps the
// stock itself otherwise). A dish switched off comes back on and the menu is rebuilt.
void ReturnStock(Terminal& terminal, Integer dishId, Real quantity);

}  // namespace qv
