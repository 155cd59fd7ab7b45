#pragma once

#include "files/action_log_codes.h"

// Who works with the orders of the hall: signing in with a personal password or card, signing
// out (by the access button, the automatic sign-out timer or entering the hall mode), the
// cashier's restriction, and picking the waiter of a check in the staff combo when no passwords
// are used. Each step changes the terminal's state and returns what the hall page is to show.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/types.h"

namespace qv {

class Terminal;
struct Settings;

enum class TimerAction { Keep, Start, Stop };

// The controls that SetHallControlsEnabled switches together, by object name: the guests combo,
// the dish-type list, the dish list, the picture list and the hall's command buttons.
inline constexpr std::array<const char*, 12> kHallControlNames = {
    "OfficeComboBox_Klient",
    "ListBox1",
    "ListBox2",
    "PictureList",
    "ButtonLabel_SensorPM",
    "ButtonLabel_Stoli",
    "ButtonLabel_Chek",
    "ButtonLabel_ZakKuh",
    "ButtonLabel_DobZak",
    "ButtonLabel_Dostavka",
    "ButtonLabel_DK",
    "ButtonLabel_Oplat",
};
// The lists a cashier who may not edit orders loses: dish types, dishes and pictures.
inline constexpr std::array<const char*, 3> kDishListNames = {"ListBox1", "ListBox2", "PictureList"};

// What the hall page is to show after an access step. Empty optionals and Keep leave a control
// as it is. The page applies the fields in this order: board, staff combo, header, order list,
// hall controls, then the dish lists (so that the cashier's restriction wins), then the button
// caption and the timer.
struct HallAccessPlan {
    bool changed = false;  // false: the step did nothing at all

    // Board. One entry per table of the board when the buttons change.
    std::vector<bool> tableButtonsEnabled;
    bool releaseTableButtons = false;  // unpressed, without hints, on the board and the scheme
    bool repaintTableButtons = false;  // each with the line count of its check 0
    bool layoutBoard = false;
    bool redrawBookingMarks = false;
    std::optional<int> selectTable;  // the table to select on the board

    // Staff combo (OfficeComboBoxOB): its item to select, -1 for none.
    std::optional<bool> staffComboEnabled;
    std::optional<int> staffComboSelection;

    // The guests combo, the table label, the total label cleared and the check tabs hidden.
    bool clearOrderHeader = false;

    // Order list (ListView3) and its pop-up menu (PopupMenu3).
    std::optional<bool> orderListEnabled;
    bool clearOrderList = false;
    std::optional<bool> orderListPopupMenu;

    std::optional<bool> hallControlsEnabled;  // SetHallControlsEnabled
    std::optional<bool> dishListsEnabled;     // the cashier's restriction

    std::optional<QString> accessButtonCaption;  // ButtonLabel_Dostup: "Войти" / "Выйти"
    TimerAction autoSignOutTimer = TimerAction::Keep;
};

// SetHallControlsEnabled as a plan: the hall controls switched on or off together.
HallAccessPlan SetHallControlsEnabled(bool enabled);

// Signs in while the hall is signed out, otherwise signs out. `logSignOut` writes the sign-out
// to the action log (the access button and the timer do; entering the hall mode does not).
HallAccessPlan ToggleHallAccess(Terminal& terminal, bool logSignOut);

// The automatic sign-out timer fired: signs out with a log entry. A hall already signed out only
// has its timer stopped: the timer never asks anybody for a password.
HallAccessPlan AutoSignOutTimerFired(Terminal& terminal);

// The interval of the automatic sign-out timer, 10..600 seconds.
int AutoSignOutIntervalMs(const Settings& settings);

// Every rebuild of the order list stops the automatic sign-out timer and, when staff data,
// personal passwords and automatic sign-out are on, starts it again: the period counts from the
// last activity on an order.
TimerAction AutoSignOutAfterOrderActivity(const Settings& settings);

// One item of the staff combo.
struct StaffComboItem {
    QString caption;  // two blanks and the name
    Byte role = 0;    // the member's Otvets
};
// The staff combo: every staff member, in list order.
std::vector<StaffComboItem> StaffComboItems(const Terminal& terminal);
// The item whose trimmed caption is `name`, or -1.
int StaffComboIndexOf(const Terminal& terminal, const QString& name);

// A name picked in the staff combo while staff are identified without passwords: the current
// check takes that waiter, a changed waiter marks the check to be written, and the change is
// logged. While the combo is enabled, a cashier who may not edit orders locks order editing and
// any other member unlocks it. An item outside the combo does nothing.
HallAccessPlan PickStaffMember(Terminal& terminal, int item, bool comboEnabled);

}  // namespace qv
