#pragma once

// Applying what the person changed on the settings page, as the page is left: the passwords are
// checked and reduced to their digits, the dependent switches follow their masters, the table count
// change is confirmed, and the new settings are stored, logged and saved. As the program closes the
// same is done without asking anything: what would need the person is left as it was.

#include <QString>
#include <vector>

#include "model/settings.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

// A setting of the page that a close left as it was.
struct KeptBackSetting {
    QString name;     // the setting's control: "CheckBox_ParolUdalBl", "SpinEdit_KolStolik", ...
    QString caption;  // how the settings page names it, in the terminal's language
    QString reason;   // why it was kept back, for the application log
};

struct SettingsApplyResult {
    bool accepted = true;                   // false: a password was refused, nothing changed, the page stays
    bool changed = false;                   // the stored settings differ from before
    bool tableCountChanged = false;         // the board is to be built again
    std::vector<KeptBackSetting> keptBack;  // on close: what was not applied
};

// Applies `edited` to the terminal. A password without a digit refuses the whole application
// (every refused guard is named and the page keeps what was typed). Otherwise: passwords keep
// their digits and a switch without passwords is stored as off; without touch control the mouse
// cursor is on; the service method is resolved (ResolveServiceMethodOnApply); a changed table count empties
// every table (ChangeTableCount; when the person does not agree, nothing is applied); the settings are stored
// and the data marked changed when they differ; the log gets the logging switch and "settings applied"
// entries; the data file is saved (with its log entry) when it changed, and the table state is saved. Putting
// the settings on the screens is the window's step that follows.
SettingsApplyResult ApplyEditedSettings(Terminal& terminal, Settings edited);

// Applies `edited` as the program closes, whoever closes it: nothing is asked or shown and no table
// is emptied. A guard whose password has no digit keeps its stored switch and passwords, and a table
// count whose change would ask or empty a table holding lines keeps its stored value; everything
// else is applied, stored, logged and saved as above. What was kept back is in `keptBack` and is
// named in one line of the application log and in the text of the "settings applied" entry.
SettingsApplyResult ApplyEditedSettingsOnClose(Terminal& terminal, Settings edited);

// The line the application log gets for what a close kept back.
QString KeptBackLogLine(const std::vector<KeptBackSetting>& keptBack);

}  // namespace qv
