#pragma once

// The five work modes of the main window and how each is entered: the mode's password, the
// refresh of shared data, and what the window is to show and run in the mode. An entry changes
// the terminal's state (mode, stored mode, hall access) and returns a plan the window carries out.

#include <QString>
#include <optional>

#include "hall/access/hall_sign_in.h"

namespace qv {

class Terminal;
struct Settings;

enum WorkModeNumber : int {
    kModeAdministrator = 0,
    kModeHall = 1,
    kModeKitchen = 2,
    kModeCashClosing = 3,
    kModeSettings = 4,
};
inline constexpr int kWorkModeCount = 5;

// How the status panels 1 and 2 share the width of the window.
enum class StatusPanelLayout {
    Thirds,              // one third of the window each
    AdministratorLists,  // panel 1 as wide as the dish-type list, panel 2 half of the rest
};

struct ModeEntryPlan {
    bool entered = false;  // false: the password was refused and nothing changed
    int mode = -1;
    int previousMode = -1;

    QString windowCaption;     // the main window's caption
    QString applicationTitle;  // the program's title
    StatusPanelLayout statusPanels = StatusPanelLayout::Thirds;
    std::optional<QString> statusPanel1Text;  // empty optional: left as it is

    // TimerAnalizDB: its interval, and whether it runs again after the entry (database mode only).
    int refreshIntervalMs = 0;
    bool refreshTimerRuns = false;
    bool tableStateTimerRuns = false;  // Timer3, the half-minute save of the table state
    int alertDisplayMs = 0;            // how long a pop-up message stays; 0 leaves it

    // Hall.
    std::optional<HallAccessPlan> hallAccess;
    bool rebuildMenu = false;
    bool selectPressedTable = false;  // a pressed board button becomes the current table
    bool layoutBoard = false;
    bool focusBarCodeField = false;
    bool focusDishPictures = false;  // else the dish list takes the focus

    // Settings: every control filled from the current settings, the link bar focused.
    bool fillSettingsControls = false;

    // Cash closing: whether deposits and withdrawals may be made before the day is closed; empty
    // leaves the buttons as they are.
    std::optional<bool> cashMovementsEnabled;
};

// The refresh timer runs only in database mode: in the hall when orders are added automatically,
// in the kitchen when its period adapts by itself.
bool RefreshTimerWanted(const Settings& settings, int mode);

// The entries of the five modes. `ask` asks the mode's password: the tool-bar items pass true,
// the start-up and the welcome page false after their own choice. The settings mode also opens
// with the service code when one is set.
ModeEntryPlan EnterAdministratorMode(Terminal& terminal, bool ask);
ModeEntryPlan EnterHallMode(Terminal& terminal);
ModeEntryPlan EnterKitchenMode(Terminal& terminal);
ModeEntryPlan EnterCashMode(Terminal& terminal, bool ask);
ModeEntryPlan EnterSettingsMode(Terminal& terminal, bool ask);

// Asks the password that guards entering `mode` (administrator, cash closing, settings with its
// service code); the hall and the kitchen have none. Returns true when entry is DENIED.
bool ModePasswordDenied(Terminal& terminal, int mode);

// The entry of mode 0..4 by number; nothing for another number.
ModeEntryPlan EnterWorkMode(Terminal& terminal, int mode, bool ask);

// A touch of the welcome page. With all three mode passwords on, one code is asked and compared
// with the administrator, then the cash, then the settings passwords and the service code; the
// last match wins. No match, or not all three switches on: the hall. An empty entry stays on
// the welcome page (no mode).
std::optional<int> ModeForWelcomeTouch(Terminal& terminal);

}  // namespace qv
