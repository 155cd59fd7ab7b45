#pragma once

// Dishes by bar code: reading a scanned or typed code (weight codes included), the bar-code field
// of the status bar with its suspension while a dialog asks for a text, the report of a wrong code
// and the code typed by hand. A code that names no dish may be a discount card's: the caller tries
// it through the card lookup it passes in.

#include <QString>
#include <functional>
#include <optional>

#include "hall/menu/menu_dish_to_add.h"

namespace qv {

class Terminal;

// What a code comes to.
enum class BarCodeOutcome {
    TooShort,  // fewer than 5 characters: not handled at all
    Dish,      // a dish of the menu
    NotADish,  // no dish has the code: it may be a discount card's
};

struct BarCodeMatch {
    BarCodeOutcome outcome = BarCodeOutcome::TooShort;
    std::optional<DishToAdd> dish;  // set for BarCodeOutcome::Dish
};

// The dish of a code (the dish part of `HandleBarCode`). Only switched-on dishes of switched-on
// types count, the first in menu order wins.
// A weight code starts with "2" and has 13 characters: its first `SpinEdit_KolCfVK` characters are
// the dish's code and the characters after them, up to the final check digit, the weight W; the
// quantity is W / 10^`SpinEdit_CtepVes`. A weight code whose dish part matches nothing, or whose
// weight comes to nothing, is not a dish (it is not tried as a whole code). Any other code must
// equal a dish's code as a whole and gives quantity 1.
BarCodeMatch FindDishByBarCode(const Terminal& terminal, const QString& code);

// The state of the bar-code field (`Edit_Strih`) between ticks.
struct BarCodeFieldState {
    // A dialog asking for a text runs (menu search, code typed by hand, table note): what the
    // field collects meanwhile is not handled.
    bool suspended = false;
};

// Whether a tick may handle the field: the hall mode, bar codes on, processing not suspended and
// order editing not locked.
bool BarCodeFieldReady(const Terminal& terminal, const BarCodeFieldState& state);

// Reports a code no dish and no card took (message 1055): in a message box as "code - message" when
// messages come as boxes (`RadioBox_PoluSoob1` 1), otherwise in the alert window.
void ReportWrongBarCode(Terminal& terminal, const QString& code);

// One processing of the field (`ProcessBarCodeField`), from the Enter key, the field timer or the
// clock; the caller empties the field afterwards in every case. When the field may not be handled
// now, its text is dropped and the suspension lifted. Otherwise: the order password by the order
// rule while the order list is enabled, nothing for a delivery check, then the digits of the text
// as a code; a code of 5 or more digits that neither a dish nor a card takes is reported.
std::optional<DishToAdd> ProcessBarCodeField(Terminal& terminal, BarCodeFieldState& state,
                                             const QString& fieldText, bool orderListEnabled);

// A code typed by hand (`EnterBarCodeByHand`): needs the order list enabled and a check that is not
// a delivery, then the order password by the order rule. The field is suspended while the input
// box (caption and prompt message 978) asks; a non-empty code that neither a dish nor a card takes
// is reported. A beep ends it. The caller empties and focuses the field.
std::optional<DishToAdd> EnterBarCodeByHand(Terminal& terminal, BarCodeFieldState& state,
                                            bool orderListEnabled);

}  // namespace qv
