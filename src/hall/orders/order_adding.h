#pragma once

// Putting dishes into the current order: a dish of the menu (merged into an equal line when that
// is allowed) and a one-off dish that is not on the menu.

#include "model/hall_prompts.h"
#include "model/records.h"
#include "model/services.h"
#include "model/types.h"

namespace qv {

class Terminal;

// Adds `quantity` of the dish to the current order (`AddDishToOrder`) and returns the line that
// holds it, new or merged, or null when nothing was added.
//
// A negative quantity counts as 1; quantities are kept to three decimals and nothing below 0.001 is
// added. Nothing is added while additions are suspended, while order editing is locked, for a
// delivery check, or when the stop list counts the dish and its stock does not cover the quantity.
// With `merge` (and `CheckBox_NeSumBlDoZk` off) the quantity joins the last line of the same dish
// without notes or modifier. A new line of a dish that must have a modifier asks for one when
// `merge` is set (cancel: nothing added); without `merge` it takes the modifier of `templateLine`
// when one is given. The first line of an empty check makes it a new order: check number, the
// table's discount, the waiter's role and, with personal passwords, the waiter who gave the last
// code. With `redraw` the table and the order view are announced, the customer display shows the
// dish and the order is passed on to be written; without it the caller finishes the command. An
// addition with `merge` takes the quantity from the dish's stock.
//
// The person's command that adds (a click, a hot key, a bar code) asks its password and beeps; this
// function does neither.
AListStolB* AddDishToOrder(Terminal& terminal, AListBl& dish, bool merge, const AListStolB* templateLine,
                           bool redraw, Real quantity);

// "Добавить отдельно": a dish typed on the dish card in its one-off mode, preset with the portion,
// unit and responsible of the previous one-off dish, goes into the current order as a line of its
// own (quantity 1). Refused while `CheckBox_ZaprDobOtdel` is on, while additions are suspended,
// editing is locked, for a delivery check, when the password is refused, on cancel, and for a
// negative or unreadable price (the person is told). Returns whether the line was added.
bool AddOneOffDish(Terminal& terminal);

}  // namespace qv
