/*
 * Turns a request for one of the five work modes into a ModeEntryPlan for the main window. A
 * mode's password is checked first, and a refusal returns an empty plan with entered false. On
 * success BeginEntry runs the refresh cycle, stores the new mode in the run state and the
 * settings, and starts the plan. Each entry function then adds its own intervals, texts and hall
 * access. ModeForWelcomeTouch picks which mode the welcome page enters.
 */
#include "hall/access/work_modes.h"

#include <algorithm>

#include "hall/access/access.h"
#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/settings.h"
#include "model/startup_rules.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kHallAlertMinMs = 20000;
constexpr int kKitchenAlertMinMs = 30000;
constexpr int kHallRefreshPerTableMs = 40;
constexpr int kKitchenRefreshPerTableMs = 50;
constexpr int kSlowModeRefreshFactorMs = 5000;

// The settings mode opens with its two passwords and, when one is set, the service code.
bool SettingsModeDenied(Terminal& terminal) {
    const Settings& settings = terminal.settings;
    // A refused settings password still lets the user in when CheckBox_ParolN is on and the code
    // entered last matches ServiceCode. So the service code can stand in for the settings
    // password.
    if (!CheckPassword(terminal, PasswordSwitch::Settings)) {
        return false;
    }
    return !(settings.CheckBox_ParolN &&
             CodeMatchesPassword(terminal.hall.LastEnteredCode, settings.ServiceCode));
}

int TablesInUse(const Settings& settings) {
    // A negative TableCount counts as no tables, so it never shortens the refresh intervals below
    // their base.
    return std::max(0, static_cast<int>(settings.TableCount));
}

// The steps every entry shares once access is given: the refresh timer stopped and run once,
// the title, the mode stored and its page, the status panels, the timers of the mode.
ModeEntryPlan BeginEntry(Terminal& terminal, int mode, bool runRefresh) {
    Settings& settings = terminal.settings;
    ModeEntryPlan plan;
    plan.entered = true;
    plan.mode = mode;
    // Read before CurrentMode is overwritten below, so the plan keeps the mode being left.
    plan.previousMode = terminal.run.CurrentMode;
    plan.applicationTitle = ApplicationTitle(settings.Edit_Name_Zavd);
    plan.windowCaption = MainWindowCaption(settings.Edit_Name_Zavd);
    if (runRefresh) {
        // Runs while CurrentMode still holds the old mode.
        RefreshCycle(terminal);
    }
    terminal.run.CurrentMode = mode;
    // The stored mode is written and the data marked changed only when it differs, so entering the
    // same mode again marks nothing.
    if (settings.WorkMode != mode) {
        settings.WorkMode = static_cast<std::uint8_t>(mode);
        terminal.MarkDataChanged();
    }
    // Computed after the new mode is stored. In any mode other than the hall or the kitchen it is
    // false.
    plan.refreshTimerRuns = RefreshTimerWanted(settings, mode);
    plan.tableStateTimerRuns = mode == kModeHall;
    return plan;
}

}  // namespace

bool RefreshTimerWanted(const Settings& settings, int mode) {
    if (!RefreshCyclesPossible(settings)) {
        return false;
    }
    return (mode == kModeHall && settings.CheckBox_AvtoDobav) ||
           (mode == kModeKitchen && settings.CheckBox_AvtoObovK);
}

bool ModePasswordDenied(Terminal& terminal, int mode) {
    switch (mode) {
        case kModeAdministrator:
            return CheckPassword(terminal, PasswordSwitch::Administrator);
        case kModeCashClosing:
            return CheckPassword(terminal, PasswordSwitch::CashClosing);
        case kModeSettings:
            return SettingsModeDenied(terminal);
        default:
            return false;
    }
}

ModeEntryPlan EnterAdministratorMode(Terminal& terminal, bool ask) {
    if (ask && ModePasswordDenied(terminal, kModeAdministrator)) {
        return {};
    }
    const Settings& settings = terminal.settings;
    ModeEntryPlan plan = BeginEntry(terminal, kModeAdministrator, true);
    plan.statusPanels = StatusPanelLayout::AdministratorLists;
    plan.statusPanel1Text = QString();
    plan.refreshIntervalMs = settings.MaxDelay * kSlowModeRefreshFactorMs;
    return plan;
}

ModeEntryPlan EnterHallMode(Terminal& terminal) {
    const Settings& settings = terminal.settings;
    ModeEntryPlan plan = BeginEntry(terminal, kModeHall, true);
    plan.statusPanel1Text = QString();
    // With MaxDelay 3 this gives max(2000, 20000) = 20000 ms, so the floor applies until MaxDelay
    // reaches 22.
    plan.alertDisplayMs = std::max(settings.MaxDelay * 1000 - 1000, kHallAlertMinMs);

    if (PersonalSignInInForce(settings) && !terminal.catalogue.StaffList.empty()) {
        // Whoever worked before signs out; the hall waits for the next sign-in.
        terminal.hall.HallSignedOut = false;
        plan.hallAccess = ToggleHallAccess(terminal, false);
    } else {
        HallAccessPlan access = SetHallControlsEnabled(true);
        access.staffComboEnabled = true;
        access.orderListEnabled = true;
        access.autoSignOutTimer = TimerAction::Stop;
        // One entry per table, capped by the tables actually loaded. For example, TableCount 30
        // with 20 tables in TableList gives 20 entries, and a negative count gives none.
        access.tableButtonsEnabled.assign(std::clamp(static_cast<int>(settings.TableCount), 0,
                                                     static_cast<int>(terminal.hall.TableList.size())),
                                          true);
        access.repaintTableButtons = true;
        // A hall left waiting for a sign-in that is no longer used works without one.
        if (terminal.hall.HallSignedOut) {
            terminal.hall.HallSignedOut = false;
            terminal.hall.OrderEditLocked = false;
        }
        plan.hallAccess = access;
    }
    plan.rebuildMenu = true;
    plan.selectPressedTable = true;
    plan.layoutBoard = true;
    plan.focusDishPictures = settings.CheckBox_IspFotoBl;
    plan.focusBarCodeField = settings.CheckBox_IspStrih;
    // With MaxDelay 3 and 10 tables: 3000 + 40 * 10 = 3400 ms.
    plan.refreshIntervalMs = settings.MaxDelay * 1000 + kHallRefreshPerTableMs * TablesInUse(settings);
    return plan;
}

ModeEntryPlan EnterKitchenMode(Terminal& terminal) {
    const Settings& settings = terminal.settings;
    ModeEntryPlan plan = BeginEntry(terminal, kModeKitchen, true);
    // Replaces both titles that BeginEntry set from the venue name.
    const QString title = QString::fromLatin1(kApplicationTitle) + QStringLiteral(" - ") +
                          terminal.Message(kMsgKitchen) + QStringLiteral("  ");
    plan.windowCaption = title;
    plan.applicationTitle = title;
    const int period = settings.RefreshSeconds;
    // The kitchen uses RefreshSeconds rather than MaxDelay. A 5 s period gives max(4000, 30000) =
    // 30000 ms.
    plan.alertDisplayMs = std::max(period * 1000 - 1000, kKitchenAlertMinMs);
    plan.refreshIntervalMs = period * 1000 + kKitchenRefreshPerTableMs * TablesInUse(settings);
    plan.statusPanel1Text = terminal.Message(kMsgKitchenMode);
    return plan;
}

ModeEntryPlan EnterCashMode(Terminal& terminal, bool ask) {
    if (ask && ModePasswordDenied(terminal, kModeCashClosing)) {
        return {};
    }
    // Shared data are pulled in only when coming from the hall or the kitchen, where they change.
    const bool fromOrders = terminal.run.CurrentMode == kModeHall || terminal.run.CurrentMode == kModeKitchen;
    ModeEntryPlan plan = BeginEntry(terminal, kModeCashClosing, fromOrders);
    plan.statusPanel1Text = terminal.Message(kMsgCashClosing);
    plan.cashMovementsEnabled = terminal.settings.CheckBox_RazrIzyt_Deneg;
    plan.refreshIntervalMs = terminal.settings.MaxDelay * kSlowModeRefreshFactorMs;
    return plan;
}

ModeEntryPlan EnterSettingsMode(Terminal& terminal, bool ask) {
    if (ask && ModePasswordDenied(terminal, kModeSettings)) {
        return {};
    }
    ModeEntryPlan plan = BeginEntry(terminal, kModeSettings, true);
    // The settings are marked changed only when this call reports that it altered kitchen options.
    if (ForceKitchenOptionsOfFileMode(terminal.settings)) {
        terminal.MarkDataChanged();
    }
    plan.statusPanel1Text = terminal.Message(kMsgSettings);
    plan.fillSettingsControls = true;
    plan.refreshIntervalMs = terminal.settings.MaxDelay * kSlowModeRefreshFactorMs;
    return plan;
}

ModeEntryPlan EnterWorkMode(Terminal& terminal, int mode, bool ask) {
    switch (mode) {
        case kModeAdministrator:
            return EnterAdministratorMode(terminal, ask);
        case kModeHall:
            return EnterHallMode(terminal);
        case kModeKitchen:
            return EnterKitchenMode(terminal);
        case kModeCashClosing:
            return EnterCashMode(terminal, ask);
        case kModeSettings:
            return EnterSettingsMode(terminal, ask);
        default:
            // An unknown number yields a default plan: entered is false and nothing in the
            // terminal changes.
            return {};
    }
}

std::optional<int> ModeForWelcomeTouch(Terminal& terminal) {
    const Settings& settings = terminal.settings;
    // If any one of the three switches is off, no code is asked and the touch goes straight to the
    // hall.
    if (!(settings.CheckBox_ParolA && settings.CheckBox_ParolZ && settings.CheckBox_ParolN)) {
        return kModeHall;
    }
    const QString code = AskCode(terminal);
    if (code.isEmpty()) {
        return std::nullopt;
    }
    // A code that matches no guard leaves the hall.
    int mode = kModeHall;
    // Each later match overwrites the earlier one. A code that fits both the administrator and the
    // cash guards therefore opens the cash mode.
    if (CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Administrator))) {
        mode = kModeAdministrator;
    }
    if (CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::CashClosing))) {
        mode = kModeCashClosing;
    }
    if (CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Settings)) ||
        CodeMatchesPassword(code, settings.ServiceCode)) {
        mode = kModeSettings;
    }
    return mode;
}

}  // namespace qv
