#pragma once

// The hall's own dialogs: the modifier window, the removal window and the dish card of a one-off
// dish.

#include <QString>
#include <optional>

#include "model/types.h"

namespace qv {

class Terminal;

// A modifier chosen in the modifier window.
struct ModifierChoice {
    QString text;
    Integer id = 0;  // 0 for a modifier not yet stored in the database
};

// What the removal window gives: the reason (cleaned, possibly new) and whether the removed dish
// is written off.
struct RemovalReasonChoice {
    QString reason;
    bool writtenOff = false;
};

// The dish card in its one-off mode: a dish that is not on the menu, put into one order.
struct OneOffDish {
    QString name;
    Real price = 0;
    Real purchasePrice = 0;
    Real portion = 100;
    Byte role = 0;        // responsible: 0 kitchen, 1 barman, 2 waiter, 3 cashier
    Integer station = 0;  // kitchen station, 0 for none
    Integer unitId = 0;
    QString unitName;
};

class HallPrompts {
  public:
    virtual ~HallPrompts() = default;
    // The modifier window over the terminal's modifier list, which the person may also edit there.
    virtual std::optional<ModifierChoice> ChooseModifier(Terminal& terminal) = 0;
    // The removal window: a reason from the terminal's list (or a new one) and written off or not.
    virtual std::optional<RemovalReasonChoice> AskRemovalReason(Terminal& terminal) = 0;
    // The dish card for a one-off dish, preset with `preset`.
    virtual std::optional<OneOffDish> AskOneOffDish(Terminal& terminal, const OneOffDish& preset) = 0;
};

}  // namespace qv
