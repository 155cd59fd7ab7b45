#include "hall/settings_apply.h"

#include "files/action_log.h"
#include "hall/access.h"
#include "hall/table_board_properties.h"
#include "model/money.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "storage/storage.h"

namespace qv {

SettingsApplyResult ApplyEditedSettings(Terminal& terminal, Settings edited, CheckTabStrip& strip) {
    SettingsApplyResult result;
    const PasswordApplyResult passwords = ValidatePasswordsOnApply(edited, terminal.texts);
    if (!passwords.accepted) {
        result.accepted = false;
        for (const QString& message : passwords.messages) {
            ShowWarning(terminal, message);
        }
        return result;
    }

    // The cursor can be hidden only while the screen is worked by touch.
    if (!edited.CheckBox_IspSensor) {
        edited.CheckBox_Kursor = true;
    }
    // The service method is kept as it works: per guest without guests is percent.
    ResolveServiceMethodOnApply(edited);

    const Settings before = terminal.settings;
    if (edited.TableCount != before.TableCount) {
        // Losing the orders of every table is the person's choice; without it nothing is applied.
        if (ChangeTableCount(terminal, edited.TableCount, strip) == TableCountChange::Cancelled) {
            result.accepted = false;
            return result;
        }
        result.tableCountChanged = true;
        edited.TableCount = terminal.settings.TableCount;
    }

    result.changed = !(edited == before);
    terminal.settings = edited;
    if (result.changed) {
        terminal.MarkDataChanged();
    }
    LogSettingsApplied(terminal, before.CheckBox_VestiLog);
    Storage& storage = terminal.services.storage();
    if (terminal.run.DataChanged) {
        storage.SaveData(terminal, true);
    }
    terminal.run.TableStateDirty = true;
    storage.SaveTableState(terminal, false);
    return result;
}

}  // namespace qv
