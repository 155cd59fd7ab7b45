#include "hall/settings_apply.h"

#include <QStringList>
#include <QtDebug>

#include "files/action_log.h"
#include "hall/access/access.h"
#include "hall/orders/table_board_properties.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

constexpr int kMsgTableCountLabel = 166;   // "Количество столиков в заведении"
constexpr int kMsgSettingsNotSaved = 914;  // "Настройки не сохранены."

// The steps both ways share once the passwords and the table count are settled: the cursor rule,
// the settings stored, the log entries and the files saved. `keptBack` is the text of the
// "settings applied" entry.
void StoreEditedSettings(Terminal& terminal, Settings edited, const Settings& before,
                         SettingsApplyResult& result, const QString& keptBack = {}) {
    // The cursor can be hidden only while the screen is worked by touch.
    if (!edited.CheckBox_IspSensor) {
        edited.CheckBox_Kursor = true;
    }
    // The service method is kept as it works: per guest without guests is percent.
    ResolveServiceMethodOnApply(edited);
    result.changed = !(edited == before);
    terminal.settings = edited;
    if (result.changed) {
        terminal.MarkDataChanged();
    }
    LogSettingsApplied(terminal, before.CheckBox_VestiLog, keptBack);
    if (terminal.run.DataChanged) {
        terminal.services.settingsFile().SaveSettings(terminal, true);
    }
    terminal.services.orderBook().WriteAllChecks(terminal);
}

std::vector<KeptBackSetting> KeptBackPasswords(const Terminal& terminal,
                                               const PasswordApplyResult& passwords) {
    std::vector<KeptBackSetting> kept;
    const QString reason = QStringLiteral("a password without a digit");
    for (const PasswordSwitch which : passwords.refused) {
        const PasswordSwitchEntry& entry = SwitchEntry(which);
        kept.push_back({QString::fromLatin1(entry.switchName), terminal.Message(entry.captionLine), reason});
    }
    if (passwords.serviceCodeRefused) {
        kept.push_back({QStringLiteral("ServiceCode"), terminal.Message(kMsgSettings), reason});
    }
    return kept;
}

}  // namespace

SettingsApplyResult ApplyEditedSettings(Terminal& terminal, Settings edited) {
    SettingsApplyResult result;
    const PasswordApplyResult passwords = ValidatePasswordsOnApply(edited, terminal.texts);
    if (!passwords.accepted) {
        result.accepted = false;
        for (const QString& message : passwords.messages) {
            ShowWarning(terminal, message);
        }
        return result;
    }

    const Settings before = terminal.settings;
    if (edited.TableCount != before.TableCount) {
        // Losing the orders of every table is the person's choice; without it nothing is applied.
        if (ChangeTableCount(terminal, edited.TableCount) == TableCountChange::Cancelled) {
            result.accepted = false;
            return result;
        }
        result.tableCountChanged = true;
        edited.TableCount = terminal.settings.TableCount;
    }
    StoreEditedSettings(terminal, std::move(edited), before, result);
    return result;
}

SettingsApplyResult ApplyEditedSettingsOnClose(Terminal& terminal, Settings edited) {
    SettingsApplyResult result;
    const Settings before = terminal.settings;
    result.keptBack =
        KeptBackPasswords(terminal, ApplyPasswordsKeepingRefused(edited, before, terminal.texts));

    if (edited.TableCount != before.TableCount) {
        if (TableCountChangeNeedsConsent(terminal, edited.TableCount)) {
            result.keptBack.push_back({QStringLiteral("SpinEdit_KolStolik"),
                                       terminal.Message(kMsgTableCountLabel),
                                       QStringLiteral("%1 -> %2 would ask or empty tables holding orders")
                                           .arg(before.TableCount)
                                           .arg(edited.TableCount)});
            edited.TableCount = before.TableCount;
        } else {
            // Nothing is asked and no table holds a line: the change empties nothing.
            result.tableCountChanged =
                ChangeTableCount(terminal, edited.TableCount) == TableCountChange::Changed;
            edited.TableCount = terminal.settings.TableCount;
        }
    }

    QString keptBackText;
    if (!result.keptBack.empty()) {
        qWarning().noquote() << KeptBackLogLine(result.keptBack);
        QStringList captions;
        for (const KeptBackSetting& kept : result.keptBack) {
            captions << kept.caption;
        }
        keptBackText =
            terminal.Message(kMsgSettingsNotSaved) + QLatin1Char(' ') + captions.join(QStringLiteral("; "));
    }
    StoreEditedSettings(terminal, std::move(edited), before, result, keptBackText);
    return result;
}

QString KeptBackLogLine(const std::vector<KeptBackSetting>& keptBack) {
    QStringList parts;
    for (const KeptBackSetting& kept : keptBack) {
        parts << kept.name + QStringLiteral(" (") + kept.reason + QLatin1Char(')');
    }
    return QStringLiteral("Settings not applied on closing: ") + parts.join(QStringLiteral(", "));
}

}  // namespace qv
