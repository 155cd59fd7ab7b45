/*
 * Moves the selected dishes, or the whole order, from the current check to another table and
 * check. Both commands pass the editable-order guard first. They then ask OrderRuleDenied, telling
 * it whether the bill was printed or anything was sent to the kitchen. Next they ask for the
 * target on the table keypad or as typed text, turn it into zero-based table and check indexes,
 * and refuse a missing or delivery target. Moved lines join an equal line of the target unless
 * CheckBox_NeSumBlDoZk is on. Each move is marked and logged, the target is opened on the board,
 * and FinishOrderCommand ends the command.
 */
#include "hall/orders/order_moving.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "hall/orders/order_editing.h"
#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

const QString kTableKeypadMode = QStringLiteral("t");
// Guest counts are stored in a Byte, so summed guests are capped at 255.
constexpr int kMaxGuests = std::numeric_limits<Byte>::max();

// What the person typed as the target: nothing on cancel; a wrong entry has been reported.
std::optional<MoveTarget> AskMoveTarget(Terminal& terminal, int captionLine, QChar separator) {
    const int tableCount = BoardTableCount(terminal.settings);
    std::optional<MoveTarget> target;
    if (terminal.settings.CheckBox_IspSensor) {
        // An empty result means the keypad was cancelled.
        const std::optional<double> value = terminal.prompts().AskKeypadNumber(kTableKeypadMode, 0);
        if (!value) {
            return std::nullopt;
        }
        // The table keypad gives the table number and check digit as one whole number (52 for "5.2").
        target = MoveTargetFromValue(*value / 10, tableCount);
    } else {
        const std::optional<QString> text = terminal.prompts().AskText(
            terminal.Message(captionLine), terminal.Message(kMsgEnterTableNumber) + QStringLiteral(": "),
            QStringLiteral("0"));
        if (!text) {
            return std::nullopt;
        }
        // Typed text such as "5.2", read with the given decimal separator.
        target = MoveTargetFromText(*text, tableCount, separator);
    }
    if (!target) {
        ShowWarning(terminal, terminal.Message(kMsgWrongTableNumber));
    }
    return target;
}

// The line of the check a moved line joins: same dish, notes and modifier.
AListStolB* EqualLine(AListStol& order, const AListStolB& line) {
    // The first equal line wins; empty slots are skipped.
    for (const auto& candidate : order.PLStol) {
        if (candidate != nullptr && candidate->ID == line.ID && candidate->Prim == line.Prim &&
            candidate->IDModif == line.IDModif) {
            return candidate.get();
        }
    }
    return nullptr;
}

// An unassigned target takes the source's waiter, unless tables are firmly assigned to staff who
// sign in with their own passwords.
void TakeWaiterIfUnassigned(const Settings& s, const AListStol& source, AListStol& target) {
    const bool fixedAssignment =
        s.CheckBox_IspCvOfPar && s.Panel_IspDanBO && s.CheckBox_ZapOBStol && s.Panel_IspDopStol;
    // A target counts as assigned when it has a waiter ID of at least 1 or a non-blank waiter
    // name.
    if (fixedAssignment || target.ID_OB >= 1 || !target.Naim_OB.trimmed().isEmpty()) {
        return;
    }
    target.ID_OB = source.ID_OB;
    target.Naim_OB = source.Naim_OB;
    target.Otvets = source.Otvets;
}

QString MoveText(int fromTable, int fromCheck, const MoveTarget& to) {
    return TableCheckText(fromTable, fromCheck) + QStringLiteral(" -> ") +
           TableCheckText(to.tableIndex, to.checkIndex);
}

// The target becomes the current table and check, opened on the board.
void OpenTarget(Terminal& terminal, const MoveTarget& target, bool selectTable) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    // The table's shown check is set in both branches below.
    terminal.hall.TableList[target.tableIndex]->PozZak = static_cast<Byte>(target.checkIndex);
    // A true result from SelectTable ends the function here. Without selectTable, or on false, the
    // current indexes and the tab strip are set directly.
    if (selectTable && SelectTable(terminal, target.tableIndex)) {
        return;
    }
    terminal.hall.CurrentTableIndex = target.tableIndex;
    terminal.hall.CurrentCheckIndex = target.checkIndex;
    strip = TabsForTable(terminal, target.tableIndex);
}

}  // namespace

std::optional<MoveTarget> MoveTargetFromValue(Real value, int tableCount) {
    // Values are refused early if they lie above tableCount + 1; with 12 tables, up to 13.0 passes
    // this test.
    if (!std::isfinite(value) || value < 0 || value > static_cast<Real>(tableCount) + 1) {
        return std::nullopt;
    }
    // Works in whole tenths: 5.2 gives 52, so table 5 and digit 2. The 1e-6 keeps a tenths value
    // just under a whole from losing a digit.
    const Real tenths = RoundQuantity(value * 10);
    const int table = static_cast<int>(std::trunc(tenths / 10));
    const int digit = static_cast<int>(std::trunc(tenths - table * 10.0 + 1e-6));
    // A digit of 0 means the first check: 5 or 5.0 gives {4, 0}, and 5.2 gives {4, 1}.
    const int check = digit > 0 ? digit - 1 : 0;
    // With 12 tables, 13.0 fails the table test; a digit past kChecksPerTable fails the check
    // test.
    if (table < 1 || table > tableCount || check < 0 || check >= kChecksPerTable) {
        return std::nullopt;
    }
    return MoveTarget{table - 1, check};
}

std::optional<MoveTarget> MoveTargetFromText(const QString& text, int tableCount, QChar separator) {
    const Real value = ReadNumber(text.trimmed(), separator);
    // A negative reading is refused before the range checks.
    if (value < 0) {
        return std::nullopt;
    }
    return MoveTargetFromValue(value, tableCount);
}

bool MoveLines(Terminal& terminal, const std::vector<int>& selectedRows, QChar separator) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return false;
    }
    AListStol& source = *ref.order;
    const std::vector<int> lines = SelectedLineIndexes(source, selectedRows);
    if (lines.empty()) {
        return false;
    }
    // BPChek marks a printed bill; any selected line with a sent quantity also counts.
    const bool sentOrPrinted = source.BPChek || std::any_of(lines.begin(), lines.end(), [&](int index) {
                                   return IsSentQuantity(source.PLStol[index]->BilPet);
                               });
    if (OrderRuleDenied(terminal, PasswordSwitch::MoveDishes, sentOrPrinted)) {
        return false;
    }
    const std::optional<MoveTarget> target = AskMoveTarget(terminal, kMsgMoveDish, separator);
    if (!target) {
        return false;
    }
    const OrderRef targetRef = GetOrder(terminal, target->tableIndex, target->checkIndex);
    // A delivery keeps its own lines.
    if (!targetRef || targetRef.order->ID_Dost > 0) {
        return false;
    }
    const Settings& s = terminal.settings;
    AListStol& destination = *targetRef.order;
    const int fromTable = terminal.hall.CurrentTableIndex;
    const int fromCheck = terminal.hall.CurrentCheckIndex;
    // Taken from the highest index down, so the indexes still to visit stay valid while lines are
    // erased.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        std::unique_ptr<AListStolB> line = std::move(source.PLStol[*it]);
        source.PLStol.erase(source.PLStol.begin() + *it);
        MarkOrderChanged(terminal, fromTable, source, OrderChange::Lines);
        MarkOrderChanged(terminal, target->tableIndex, destination, OrderChange::Lines);
        StampLine(destination, *line);
        const Integer dishId = line->ID;
        // Looked up before the line is added, and only when merging is allowed.
        AListStolB* const equal = s.CheckBox_NeSumBlDoZk ? nullptr : EqualLine(destination, *line);
        // The first line into an empty check makes it an order. It gets a check number and, unless
        // assignment is fixed, the source's waiter.
        if (destination.PLStol.empty()) {
            destination.PLStol.push_back(std::move(line));
            AssignCheckNumber(terminal, destination);
            TakeWaiterIfUnassigned(s, source, destination);
        } else if (equal != nullptr) {
            // What the kitchen received of the moved line stays received.
            equal->Kol = RoundQuantity(equal->Kol + line->Kol, separator);
            equal->BilPet = RoundQuantity(equal->BilPet + line->BilPet, separator);
        } else {
            destination.PLStol.push_back(std::move(line));
        }
        // One log entry per moved line, with text such as "3.1 -> 5.2".
        LogAction(terminal, kLogDishMoved, kLogObjectDish, dishId, MoveText(fromTable, fromCheck, *target));
    }
    OpenTarget(terminal, *target, true);
    FinishOrderCommand(terminal);
    return true;
}

bool MoveOrder(Terminal& terminal, QChar separator) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref || ref.order->PLStol.empty()) {
        return false;
    }
    AListStol& source = *ref.order;
    // Sent quantities of all lines are summed, then rounded before the threshold test.
    Real sent = 0;
    for (const auto& line : source.PLStol) {
        sent += line->BilPet;
    }
    if (OrderRuleDenied(terminal, PasswordSwitch::MoveDishes,
                        IsSentQuantity(RoundQuantity(sent, separator)) || source.BPChek)) {
        return false;
    }
    const int fromTable = terminal.hall.CurrentTableIndex;
    const int fromCheck = terminal.hall.CurrentCheckIndex;
    const std::optional<MoveTarget> target = AskMoveTarget(terminal, kMsgMoveOrder, separator);
    if (!target) {
        return false;
    }
    // The order is already there: moving it onto itself would only empty it.
    if (target->tableIndex == fromTable && target->checkIndex == fromCheck) {
        ShowWarning(terminal, terminal.Message(kMsgWrongTableNumber));
        return false;
    }
    const OrderRef targetRef = GetOrder(terminal, target->tableIndex, target->checkIndex);
    if (!targetRef || targetRef.order->ID_Dost > 0) {
        return false;
    }
    const Settings& s = terminal.settings;
    AListStol& destination = *targetRef.order;
    const bool targetEmpty = destination.PLStol.empty();
    // Joining a check that already has lines needs a yes; a no leaves both checks unchanged.
    if (!targetEmpty && !ConfirmYesNo(terminal, terminal.Message(kMsgTargetTableNotEmpty))) {
        return false;
    }
    // Under percentage service the source's IzmObsl is cleared before it is ORed into the
    // destination below.
    if (PercentServiceMethod(s)) {
        source.IzmObsl = false;
    }
    // Holds only lines merged into or appended in the non-empty branch; after the swap it stays
    // empty and nothing is stamped.
    std::vector<AListStolB*> movedLines;
    if (targetEmpty) {
        TakeWaiterIfUnassigned(s, source, destination);
        destination.NChek = source.NChek;
        // All lines change hands at once, and the source takes the destination's empty list.
        std::swap(destination.PLStol, source.PLStol);
        // An empty check counts one guest only until it has an order: the guests are the order's.
        destination.Klient = source.Klient;
    } else {
        for (auto& line : source.PLStol) {
            AListStolB* const equal = s.CheckBox_NeSumBlDoZk ? nullptr : EqualLine(destination, *line);
            if (equal != nullptr) {
                movedLines.push_back(equal);
                equal->BilPet = RoundQuantity(equal->BilPet + line->BilPet, separator);
                equal->Kol = RoundQuantity(equal->Kol + line->Kol, separator);
            } else {
                movedLines.push_back(line.get());
                destination.PLStol.push_back(std::move(line));
            }
        }
        source.PLStol.clear();
        // Guests add up, capped at kMaxGuests: 200 + 100 gives 255.
        destination.Klient = static_cast<Byte>(std::min(kMaxGuests, destination.Klient + source.Klient));
    }
    AssignCheckNumber(terminal, destination);
    // Joined to lines it had, the destination's bill is to be printed again; an empty one had none.
    MarkOrderChanged(terminal, target->tableIndex, destination,
                     targetEmpty ? OrderChange::Details : OrderChange::Bill);
    for (AListStolB* line : movedLines) {
        StampLine(destination, *line);
    }
    // The larger discount wins, together with its IDKL and Kod.
    if (destination.Skidka < source.Skidka) {
        destination.Skidka = source.Skidka;
        destination.IDKL = source.IDKL;
        destination.Kod = source.Kod;
    }
    // Money fields are summed and rounded by the settings' money rule.
    destination.Obsluz = RoundMoney(s, destination.Obsluz + source.Obsluz, separator);
    destination.Avans = RoundMoney(s, destination.Avans + source.Avans, separator);
    destination.Nalich = RoundMoney(s, destination.Nalich + source.Nalich, separator);
    destination.Sdacha = RoundMoney(s, destination.Sdacha + source.Sdacha, separator);
    destination.IzmObsl = destination.IzmObsl || source.IzmObsl;
    // The source is reinitialised only after all its values were added to the destination.
    InitOrder(s, source, false, true);

    LogAction(terminal, kLogOrderMovedToTable, kLogObjectNone, 0, MoveText(fromTable, fromCheck, *target));
    // The emptied check is as new again; its table is redrawn with the others.
    RedrawTable(terminal, fromTable);
    // While personal sign-in is in force the table is not selected, only made current.
    OpenTarget(terminal, *target, !PersonalSignInInForce(s));
    FinishOrderCommand(terminal);
    return true;
}

}  // namespace qv
