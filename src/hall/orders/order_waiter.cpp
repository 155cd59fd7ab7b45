/*
 * Fills in the waiter and guest count that a printed check needs from what the order already
 * holds. A required choice that is missing leads to a warning and a false result. When the waiter
 * identified at sign-in, SignedInWaiter lets both functions succeed without asking.
 */
#include "hall/orders/order_waiter.h"

#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// With the waiter identified at sign-in the order already carries its waiter and guests.
bool SignedInWaiter(const Settings& s) {
    // Both settings must be on. Either one alone still makes the order take its waiter and guests
    // here.
    return s.CheckBox_VihPechChek && s.CheckBox_IspCvOfPar;
}

}  // namespace

bool TakeOrderWaiter(Terminal& terminal, AListStol& order) {
    const Settings& s = terminal.settings;
    // Without staff data the order loses any waiter id, name and role, and the call succeeds.
    if (!s.Panel_IspDanBO) {
        order.ID_OB = 0;
        order.Naim_OB.clear();
        order.Otvets = 0;
        return true;
    }
    if (SignedInWaiter(s)) {
        return true;
    }
    const QString name = order.Naim_OB.trimmed();
    // A blank name leaves the order unchanged and stops the caller.
    if (name.isEmpty()) {
        ShowWarning(terminal, terminal.Message(kMsgChooseWaiter));
        return false;
    }
    order.Naim_OB = name;
    // A name not on the staff list is kept as typed but trimmed, and the order's role stays as it
    // was. Null list entries are skipped.
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member != nullptr && member->Naim_OB.trimmed() == name) {
            order.Otvets = member->Otvets;
            break;
        }
    }
    return true;
}

bool TakeOrderGuests(Terminal& terminal, AListStol& order) {
    const Settings& s = terminal.settings;
    // With no guest count required, or a signed-in waiter, the order is set to one guest.
    if (!s.CheckBox_Klient || SignedInWaiter(s)) {
        order.Klient = 1;
        return true;
    }
    const int item = GuestItemOf(s, order);
    if (item < 0) {
        ShowWarning(terminal, terminal.Message(kMsgChooseGuests));
        return false;
    }
    // Combo items count from 0, so item 2 stores 3 guests.
    order.Klient = static_cast<Byte>(item + 1);
    return true;
}

}  // namespace qv
