#pragma once

// The hall commands that set the current order's discount or service charge by hand ("Скидка",
// "Обслуживание" of the order's pop-up menu, or a click on the discount or service row).

#include <QChar>
#include <QString>

#include "files/action_log_codes.h"
#include "model/money.h"
#include "model/services.h"
#include "model/types.h"

namespace qv {

class Terminal;

// Sets the discount percent of the current order. The value is typed on the keypad (touch
// control) or in an input box; a value above 100 is an amount of money, turned into the percent
// it makes of the order. Returns whether the discount was set. Nothing changes while order
// editing is locked, for a delivery check, when the password is refused, on cancel, for an
// unreadable value, or for an amount the order cannot carry. Numbers are read and written with
// `separator` as the decimal separator.
bool SetDiscountByHand(Terminal& terminal, QChar separator = SystemDecimalSeparator());

// Sets the service charge of the current order by hand; it then stays until set by hand again.
// An entry ending in "%" is a percent of the service base (the lines before or after the discount,
// less the exempt lines), anything else an amount. Only while the service charge and changing it
// are allowed by the settings. Returns whether the charge was set; refusals as for the discount.
bool SetServiceByHand(Terminal& terminal, QChar separator = SystemDecimalSeparator());

}  // namespace qv
