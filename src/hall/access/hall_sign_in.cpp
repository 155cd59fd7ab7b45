/*
 * Signs staff in and out of the hall and picks the waiter of a check. Each entry point returns a
 * HallAccessPlan that tells the view which controls to enable, which table to select and what to
 * do with the auto sign-out timer. ToggleHallAccess uses the hall's HallSignedOut flag to choose
 * between SignIn and SignOut. Both read and write shared hall state: the current user, the current
 * table and check indices, LastEnteredCode and OrderEditLocked. Sign-in matches the entered code
 * against the payment and order passwords and the staff list, then opens the tables the user may
 * work on. Sign-out sends the leaving waiter's orders and tidies the waiters of checks; the
 * cashier rule is applied at the end of both.
 */
#include "hall/access/hall_sign_in.h"

#include <algorithm>

#include "hall/access/access.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The bounds of the auto sign-out delay in seconds; AutoSignOutIntervalMs clamps the setting to
// them.
constexpr int kAutoSignOutMinSeconds = 10;
constexpr int kAutoSignOutMaxSeconds = 600;

// The tables on the board: the configured count, within the list.
int BoardTableCount(const Terminal& terminal) {
    // Example: TableCount 20 with 12 tables in the list gives 12, and a negative count gives 0.
    // Loops up to this count therefore stay inside TableList.
    const int configured = terminal.settings.TableCount;
    return std::clamp(configured, 0, static_cast<int>(terminal.hall.TableList.size()));
}

// Fixed assignment needs both CheckBox_ZapOBStol and the extra-table panel to be on.
bool FixedTableAssignment(const Settings& settings) {
    return settings.CheckBox_ZapOBStol && settings.Panel_IspDopStol;
}

// The cashier may look at orders but not change them.
bool CashierRestricted(const Settings& settings, const QString& code) {
    // All three must hold: the payment switch is on, the code opens either payment password, and
    // CheckBox_ZaprKasZakz is on.
    return settings.CheckBox_ParolOpZak &&
           CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Payment)) &&
           settings.CheckBox_ZaprKasZakz;
}

// The pop-up menu and the lock of order editing after a sign-in or sign-out.
void ApplyCashierRestriction(Terminal& terminal, HallAccessPlan& plan) {
    // Reads LastEnteredCode, so it must run after the sign-in code is stored. When the cashier is
    // not restricted, dishListsEnabled is left as the caller set it.
    if (CashierRestricted(terminal.settings, terminal.hall.LastEnteredCode)) {
        plan.dishListsEnabled = false;
        plan.orderListPopupMenu = false;
        terminal.hall.OrderEditLocked = true;
    } else {
        plan.orderListPopupMenu = true;
        terminal.hall.OrderEditLocked = false;
    }
}

// Copies the staff id, name and role into the check's waiter fields.
void SetWaiter(AListStol& check, const AListOB& member) {
    check.ID_OB = member.ID;
    check.Naim_OB = member.Naim_OB;
    check.Otvets = member.Otvets;
}

// Zero and empty mean that the check has no waiter.
void ClearWaiter(AListStol& check) {
    check.ID_OB = 0;
    check.Naim_OB.clear();
    check.Otvets = 0;
}

// The owner of a table: the first waiter name among its checks, check 0 first.
QString TableOwner(const AListStolK& table) {
    // A table with no named check has no owner, and OpenTablesToUser treats it as open to anyone.
    for (const auto& check : table.PLStol) {
        if (!check->Naim_OB.isEmpty()) {
            return check->Naim_OB;
        }
    }
    return {};
}

// The waiter of the current check: what the staff combo shows once a table is selected.
QString SelectedStaffName(Terminal& terminal) {
    // Empty when the current indices point at no order; the name is trimmed for the comparisons in
    // SendWaiterOrders.
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    return ref ? ref.order->Naim_OB.trimmed() : QString();
}

void Log(Terminal& terminal, int code, Integer staffId, const QString& text = {}) {
    LogAction(terminal, code, kLogObjectStaffMember, staffId, text);
}

// Returns the first matching member in list order, as a pointer to an entry of the catalogue list;
// null when none matches.
const AListOB* FindStaff(const Terminal& terminal, const std::function<bool(const AListOB&)>& wanted) {
    for (const auto& member : terminal.catalogue.StaffList) {
        if (wanted(*member)) {
            return member.get();
        }
    }
    return nullptr;
}

// Opens to the user the tables that are theirs and chooses the current one. Returns false when
// no table can be current: the board is then disabled and the sign-in does not complete.
bool OpenTablesToUser(Terminal& terminal, HallAccessPlan& plan) {
    const Settings& settings = terminal.settings;
    const bool fixed = FixedTableAssignment(settings);
    const AListOB& user = terminal.hall.CurrentUser;
    const int count = BoardTableCount(terminal);
    // Every button starts disabled; only the tables opened below are enabled.
    plan.tableButtonsEnabled.assign(count, false);
    plan.repaintTableButtons = true;
    std::optional<int> ownTable;
    std::optional<int> freeTable;
    for (int index = 0; index < count; ++index) {
        AListStolK& table = *terminal.hall.TableList[index];
        const QString owner = TableOwner(table);
        // With fixed assignment, the table's own Naim_OB must equal the user's name. Otherwise a
        // table is open when no check names a waiter, or when the first named waiter is the user.
        const bool open = fixed ? table.Naim_OB == user.Naim_OB : (owner.isEmpty() || owner == user.Naim_OB);
        // A table without checks is never opened, because its first check is written below.
        if (!open || table.PLStol.empty()) {
            continue;
        }
        AListStol& first = *table.PLStol.front();
        // With fixed assignment the first check always gets the user. Without it, the check gets
        // the user only when CheckBox_ZapOBStol is off; otherwise it keeps its waiter.
        if (fixed) {
            SetWaiter(first, user);
            plan.staffComboSelection = StaffComboIndexOf(terminal, table.Naim_OB);
        } else if (!settings.CheckBox_ZapOBStol) {
            SetWaiter(first, user);
        }
        plan.tableButtonsEnabled[index] = true;
        // Where the first check was just given the user, this picks the first open table, so in
        // those cases an own table exists as soon as any table opens.
        if (!ownTable && first.Naim_OB == user.Naim_OB) {
            ownTable = index;
        }
        if (!freeTable && first.Naim_OB.isEmpty()) {
            freeTable = index;
        }
    }
    std::optional<int> current = ownTable;
    // A free table is a fallback only without fixed assignment.
    if (!current && !fixed) {
        current = freeTable;
    }
    if (!current) {
        // No table can become current, so all buttons go back to disabled and the caller stops the
        // sign-in.
        plan.tableButtonsEnabled.assign(count, false);
        return false;
    }
    terminal.hall.CurrentTableIndex = *current;
    const int shown = terminal.hall.TableList[*current]->PozZak;
    // A PozZak above 9 is not used as a check index; e.g. 12 gives check 0.
    terminal.hall.CurrentCheckIndex = shown <= 9 ? shown : 0;
    plan.redrawBookingMarks = true;
    return true;
}

// Returns an unchanged plan when personal codes are off. Otherwise editing is locked and the staff
// combo disabled before the code is asked. A cancelled prompt, an unknown code or no open table
// then leaves the hall locked, with changed set.
HallAccessPlan SignIn(Terminal& terminal) {
    HallAccessPlan plan;
    const Settings& settings = terminal.settings;
    if (!settings.CheckBox_IspCvOfPar) {
        return plan;
    }
    plan.changed = true;
    plan.staffComboEnabled = false;
    terminal.hall.OrderEditLocked = true;

    QString code = AskCode(terminal);
    // An empty code means a cancel, or an entry without digits.
    if (code.isEmpty()) {
        return plan;
    }
    RefreshCycle(terminal);
    // The user is cleared before the lookups, so a failed sign-in leaves no earlier user behind.
    terminal.hall.CurrentUser.ID = 0;
    terminal.hall.CurrentUser.Naim_OB.clear();
    terminal.hall.CurrentUser.Otvets = 0;

    // A cashier's own password stands for the first payment password from here on, so that the
    // payment does not ask it again.
    if (const AListOB* cashier = FindStaff(terminal, [&code](const AListOB& member) {
            return member.Otvets == kResponsibleCashier && CodeMatchesPassword(code, member.Parol);
        })) {
        terminal.hall.CurrentUser = *cashier;
        // The code is replaced by the first payment password. With the payment switch on, it then
        // passes the payment test below and the cashier rule, so the cashier takes the payment
        // branch.
        code = settings.Password_ParolOpZak;
        terminal.hall.LastEnteredCode = code;
    }

    const int count = BoardTableCount(terminal);
    // A payment password, or a cashier's own, opens every board table and starts at table 0, check
    // 0. The staff combo is enabled only when the order switch is on and the same code also opens
    // the order password.
    if (settings.CheckBox_ParolOpZak && CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Payment))) {
        plan.tableButtonsEnabled.assign(count, true);
        plan.repaintTableButtons = true;
        plan.staffComboEnabled =
            settings.CheckBox_ParolZakaz && CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Order));
        terminal.hall.CurrentTableIndex = 0;
        terminal.hall.CurrentCheckIndex = 0;
    } else {
        // Otherwise the code must be the own password of a barman or waiter, first in list order;
        // a match without a name stops the sign-in.
        const AListOB* member = FindStaff(terminal, [&code](const AListOB& candidate) {
            return (candidate.Otvets == kResponsibleBarman || candidate.Otvets == kResponsibleWaiter) &&
                   CodeMatchesPassword(code, candidate.Parol);
        });
        if (member == nullptr || member->Naim_OB.isEmpty()) {
            return plan;
        }
        terminal.hall.CurrentUser = *member;
        plan.staffComboSelection = StaffComboIndexOf(terminal, member->Naim_OB);
        if (!OpenTablesToUser(terminal, plan)) {
            return plan;
        }
    }

    Log(terminal, kLogModeEntered, terminal.hall.CurrentUser.ID);
    plan.accessButtonCaption = terminal.Message(kMsgSignOut);
    plan.orderListEnabled = true;
    // Without auto sign-out, the timer is left as it is.
    plan.autoSignOutTimer = settings.CheckBox_AutVihStols ? TimerAction::Start : TimerAction::Keep;
    plan.hallControlsEnabled = true;
    plan.dishListsEnabled = true;
    plan.selectTable = terminal.hall.CurrentTableIndex;
    terminal.hall.HallSignedOut = false;
    // Runs last, so for a restricted cashier it overrides the dish-list and lock values set above.
    ApplyCashierRestriction(terminal, plan);
    return plan;
}

// Sends the unsent orders of the waiter who leaves, unless the code that signed in was an order
// or payment password (a manager or cashier, not the waiter).
void SendWaiterOrders(Terminal& terminal, const QString& waiter) {
    const Settings& settings = terminal.settings;
    // Acts only when the staff-data panel, personal codes and CheckBox_VihPechChek are all on, and
    // only for a named waiter.
    if (!(settings.Panel_IspDanBO && settings.CheckBox_IspCvOfPar && settings.CheckBox_VihPechChek) ||
        waiter.isEmpty()) {
        return;
    }
    const QString& code = terminal.hall.LastEnteredCode;
    if ((settings.CheckBox_ParolZakaz && CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Order))) ||
        (settings.CheckBox_ParolOpZak &&
         CodeMatchesGuard(code, GuardFor(settings, PasswordSwitch::Payment)))) {
        return;
    }
    const int count = BoardTableCount(terminal);
    // Only board tables are walked. The current table and check are moved to each check before it
    // is sent, so after the loop they point at the last check sent.
    for (int table = 0; table < count; ++table) {
        const auto& checks = terminal.hall.TableList[table]->PLStol;
        for (int check = 0; check < static_cast<int>(checks.size()); ++check) {
            // Checks without lines are not sent.
            if (checks[check]->Naim_OB.trimmed() == waiter && !checks[check]->PLStol.empty()) {
                terminal.hall.CurrentTableIndex = table;
                terminal.hall.CurrentCheckIndex = check;
                terminal.services.kitchen().SendOrder(terminal, table, check);
            }
        }
    }
}

// Without fixed assignment an empty check gives up its waiter, so that the next waiter may take
// the table, and a check with lines but no waiter is given to the user who leaves.
void TidyCheckWaiters(Terminal& terminal) {
    if (FixedTableAssignment(terminal.settings)) {
        return;
    }
    // All tables of the list are walked here, not only the board's count.
    for (const auto& table : terminal.hall.TableList) {
        for (const auto& check : table->PLStol) {
            if (check->PLStol.empty()) {
                ClearWaiter(*check);
            } else if (check->Naim_OB.trimmed().isEmpty()) {
                // Runs after SendWaiterOrders, so a check given the leaving user here is not sent
                // by that pass.
                SetWaiter(*check, terminal.hall.CurrentUser);
            }
        }
    }
}

// Always marks the plan changed and stops the timer. Logging the leave is optional; the auto
// sign-out path passes true.
HallAccessPlan SignOut(Terminal& terminal, bool logSignOut) {
    HallAccessPlan plan;
    plan.changed = true;
    plan.autoSignOutTimer = TimerAction::Stop;
    if (logSignOut) {
        Log(terminal, kLogModeLeft, terminal.hall.CurrentUser.ID);
    }
    RefreshCycle(terminal);

    // The leaving waiter is read from the current check before SendWaiterOrders moves the current
    // indices.
    const QString leaving = SelectedStaffName(terminal);
    plan.staffComboSelection = -1;
    plan.clearOrderHeader = true;

    plan.tableButtonsEnabled.assign(BoardTableCount(terminal), false);
    plan.releaseTableButtons = true;
    plan.repaintTableButtons = true;
    plan.layoutBoard = terminal.settings.Panel_IspDopStol;

    plan.clearOrderList = true;
    plan.orderListEnabled = false;
    plan.accessButtonCaption = terminal.Message(kMsgSignIn);

    SendWaiterOrders(terminal, leaving);
    TidyCheckWaiters(terminal);

    plan.hallControlsEnabled = false;
    terminal.hall.HallSignedOut = true;
    // Only the plan values it sets matter here; the lock it sets is overridden on the next line.
    ApplyCashierRestriction(terminal, plan);
    // Nobody is signed in: orders stay locked until the next sign-in, whatever the cashier rule
    // left, so that a scanned bar code or a hot key cannot change an order meanwhile.
    terminal.hall.OrderEditLocked = true;
    return plan;
}

}  // namespace

HallAccessPlan SetHallControlsEnabled(bool enabled) {
    HallAccessPlan plan;
    plan.changed = true;
    plan.hallControlsEnabled = enabled;
    return plan;
}

// HallSignedOut picks the direction: while the hall is signed out, the call is a sign-in.
HallAccessPlan ToggleHallAccess(Terminal& terminal, bool logSignOut) {
    return terminal.hall.HallSignedOut ? SignIn(terminal) : SignOut(terminal, logSignOut);
}

// A timer that fires after the hall is already signed out only stops itself; otherwise it signs
// out and logs the leave.
HallAccessPlan AutoSignOutTimerFired(Terminal& terminal) {
    if (terminal.hall.HallSignedOut) {
        HallAccessPlan plan;
        plan.autoSignOutTimer = TimerAction::Stop;
        return plan;
    }
    return ToggleHallAccess(terminal, true);
}

// Example: 5 seconds gives 10000 ms, and 900 gives 600000 ms.
int AutoSignOutIntervalMs(const Settings& settings) {
    return std::clamp(static_cast<int>(settings.SpinEdit_AutVihStolsI), kAutoSignOutMinSeconds,
                      kAutoSignOutMaxSeconds) *
           1000;
}

// After order activity the timer restarts only when a personal sign-in is in force and auto
// sign-out is on; otherwise it stops.
TimerAction AutoSignOutAfterOrderActivity(const Settings& settings) {
    return PersonalSignInInForce(settings) && settings.CheckBox_AutVihStols ? TimerAction::Start
                                                                            : TimerAction::Stop;
}

// Items keep the staff list order, so an item index is also a staff list index. Captions carry two
// leading spaces, which the lookups trim away.
std::vector<StaffComboItem> StaffComboItems(const Terminal& terminal) {
    std::vector<StaffComboItem> items;
    items.reserve(terminal.catalogue.StaffList.size());
    for (const auto& member : terminal.catalogue.StaffList) {
        items.push_back({QStringLiteral("  ") + member->Naim_OB, member->Otvets});
    }
    return items;
}

// An empty or blank name gives -1, as does a name that is not in the list; duplicate names resolve
// to the first.
int StaffComboIndexOf(const Terminal& terminal, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) {
        return -1;
    }
    const std::vector<StaffComboItem> items = StaffComboItems(terminal);
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        if (items[index].caption.trimmed() == wanted) {
            return index;
        }
    }
    return -1;
}

// An item out of range, or no current order, gives an unchanged plan.
HallAccessPlan PickStaffMember(Terminal& terminal, int item, bool comboEnabled) {
    HallAccessPlan plan;
    const std::vector<StaffComboItem> items = StaffComboItems(terminal);
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    if (item < 0 || item >= static_cast<int>(items.size()) || !ref) {
        return plan;
    }
    plan.changed = true;
    AListStol& check = *ref.order;
    const Integer previousId = check.ID_OB;
    const QString previousName = check.Naim_OB;

    const QString name = items[item].caption.trimmed();
    check.Naim_OB = name;
    check.Otvets = items[item].role;
    // The staff id is found by trimmed name, first match, and is 0 when none matches; the name and
    // role still come from the item.
    const AListOB* member = FindStaff(
        terminal, [&name](const AListOB& candidate) { return candidate.Naim_OB.trimmed() == name; });
    const Integer memberId = member != nullptr ? member->ID : 0;
    // The order is marked changed and the views told only when the staff id differs, not on a
    // change of name alone.
    if (previousId != memberId) {
        MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, check, OrderChange::Details);
        TellViewsOfChangedTables(terminal);
    }

    // The cashier lock is applied only when the combo was enabled. A cashier item with
    // CheckBox_ZaprKasZakz on then locks editing, and any other item unlocks it.
    if (comboEnabled) {
        const bool lock = items[item].role == kResponsibleCashier && terminal.settings.CheckBox_ZaprKasZakz;
        plan.orderListPopupMenu = !lock;
        plan.dishListsEnabled = !lock;
        terminal.hall.OrderEditLocked = lock;
    }

    QString text;
    if (!previousName.isEmpty()) {
        // Example: a previous waiter on table index 2, check index 0 gives the name followed by "
        // (3.1)", with the numbers counted from 1.
        text = previousName + QStringLiteral(" (") + QString::number(terminal.hall.CurrentTableIndex + 1) +
               QLatin1Char('.') + QString::number(terminal.hall.CurrentCheckIndex + 1) + QLatin1Char(')');
    }
    // An assignment is logged when the check had no staff id and gets a real one. Any other change
    // of id, including back to 0, is logged as a change.
    if (previousId == 0 && memberId >= 1) {
        Log(terminal, kLogWaiterAssigned, memberId, text);
    } else if (previousId != memberId) {
        Log(terminal, kLogWaiterChanged, memberId, text);
    }
    // Written after the comparisons, which use the id saved at the start.
    check.ID_OB = memberId;
    // The table's buttons show whose table it is (staff colours).
    emit terminal.notifications.tableChanged(terminal.hall.CurrentTableIndex);
    return plan;
}

}  // namespace qv
