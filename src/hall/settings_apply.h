#pragma once

// Applying what the person changed on the settings page, as the page is left: the passwords are
// checked and reduced to their digits, the dependent switches follow their masters, the table count
// change is confirmed, and the new settings are stored, logged and saved.

#include "model/settings.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

struct SettingsApplyResult {
    bool accepted = true;            // false: a password was refused, nothing changed, the page stays
    bool changed = false;            // the stored settings differ from before
    bool tableCountChanged = false;  // the board is to be built again
};

// Applies `edited` to the terminal. A password without a digit refuses the whole application
// (every refused guard is named and the page keeps what was typed). Otherwise: passwords keep
// their digits and a switch without passwords is stored as off; without touch control the mouse
// cursor is on; the service method is resolved (ResolveServiceMethodOnApply); a changed table count empties every table (ChangeTableCount; when the person
// does not agree, nothing is applied); the settings are stored and
// the data marked changed when they differ; the log gets the logging switch and "settings
// applied" entries; the data file is saved (with its log entry) when it changed, and the table
// state is saved. Putting the settings on the screens is the window's step that follows.
SettingsApplyResult ApplyEditedSettings(Terminal& terminal, Settings edited, CheckTabStrip& strip);

}  // namespace qv
