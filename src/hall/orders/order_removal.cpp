/*
 * Removes lines or whole orders from the current check and keeps the removal accounting.
 * RemovalIsRecorded decides per line whether a removal is recorded, and AskRemovalReasonWhenWanted
 * asks the reason only then. RecordRemovedDish stores the record, books it in the ledger and logs
 * it under the actor WhoRemoves finds. RemoveSelectedLines runs RemoveOneLine per selected line
 * from the back and prints the collected refusals in one batch. RemoveWholeOrder asks the reason
 * once, records the qualifying lines, gives stock back, prints one order refusal and resets the
 * check while keeping its waiter.
 */
#include "hall/orders/order_removal.h"

#include <algorithm>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "hall/menu/stop_list.h"
#include "hall/orders/order_editing.h"
#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "model/text_cleaning.h"

namespace qv {

namespace {

// True when any selected line has a sent quantity; this decides whether the removal password
// applies.
bool AnySelectedSent(const AListStol& order, const std::vector<int>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](int index) { return IsSentQuantity(order.PLStol[index]->BilPet); });
}

// The sent quantities of every line, summed and rounded; the result drives both the password and
// the whole-order refusal.
Real SentOfOrder(const AListStol& order) {
    Real sent = 0;
    for (const auto& line : order.PLStol) {
        sent += line->BilPet;
    }
    return RoundQuantity(sent);
}

// Removes line `index` of the current order. Returns false when the person keeps it.
bool RemoveOneLine(Terminal& terminal, AListStol& order, int index, std::vector<RefusalItem>& refusals) {
    const Settings& s = terminal.settings;
    const AListStolB& line = *order.PLStol[index];
    if (s.Pok_Predupr && !ConfirmYesNo(terminal, terminal.Message(kMsgRemoveLine).trimmed() +
                                                     QLatin1Char(' ') + line.Naim + QStringLiteral(" ?"))) {
        return false;
    }
    // Quantity left 0 means the whole line goes. With every removal counting, only a sent line or
    // a printed bill records it.
    const bool recorded = RemovalIsRecorded(s, order, line, 0);
    const std::optional<RemovalReasonChoice> reason = AskRemovalReasonWhenWanted(terminal, recorded);
    if (!reason) {
        return false;
    }
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;
    // A recorded line gets the record's own log entry; an unrecorded one still gets a plain
    // removal entry.
    if (recorded) {
        RecordRemovedDish(terminal, tableIndex, order, line, RoundQuantity(line.Kol), *reason);
    } else
        LogAction(terminal, kLogDishRemoved, kLogObjectDish, line.ID,
                  ActionLogEntryText(kLogObjectDish, line.Naim, TableCheckText(tableIndex, checkIndex)));
    ReturnStock(terminal, line.ID, RoundQuantity(line.Kol));
    // The refusal covers everything the kitchen had received of the line. Refusals are collected
    // here and printed together by the caller.
    if (s.CheckBox_ChekUdlBl && line.BilPet > 0) {
        refusals.push_back(RefusalItem{line, line.BilPet});
    }
    // Every read of `line` comes before this erase, which takes its element out of the list.
    order.PLStol.erase(order.PLStol.begin() + index);
    MarkOrderChanged(terminal, tableIndex, order, OrderChange::Lines);
    // Clearing the printed-once mark here means the lines removed after this one in the same batch
    // are judged as lines of an unprinted bill.
    order.BPChekR = false;
    return true;
}

bool AnyLineAccounted(const Settings& settings, const AListStol& order) {
    return std::any_of(order.PLStol.begin(), order.PLStol.end(),
                       [&](const auto& line) { return RemovalAccountedFor(settings, line->Otvets); });
}

// Removing the whole order goes through the removal accounting (the reason asked once, the history
// saved once) when a line of the order is accounted for and either every removal counts, the bill
// was printed once, or the order holds a sent quantity (`sent`, the sum over its lines).
bool WholeOrderRemovalAccounted(const Settings& settings, const AListStol& order, Real sent) {
    return AnyLineAccounted(settings, order) &&
           (!settings.CheckBox_VnUdBlChek || order.BPChekR || IsSentQuantity(sent));
}

// Of a whole order only the accounted lines the guest may have had are recorded: those of a printed
// bill, or those the kitchen received something of. With `CheckBox_VnUdBlChek` off the accounting
// still takes place, yet an unsent line of an unprinted bill is not recorded.
bool LineOfWholeOrderRecorded(const Settings& settings, const AListStol& order, const AListStolB& line) {
    // Lines under 0.001 are skipped, so an emptied line adds no record.
    return line.Kol >= 0.001 && RemovalAccountedFor(settings, line.Otvets) &&
           (order.BPChekR || IsSentQuantity(line.BilPet));
}

void PrintRefusals(Terminal& terminal, const std::vector<RefusalItem>& refusals) {
    if (!refusals.empty()) {
        terminal.services.kitchen().PrintRefusal(terminal, refusals);
    }
}

}  // namespace

std::optional<RemovalReasonChoice> AskRemovalReasonWhenWanted(Terminal& terminal, bool recorded) {
    // When there is nothing to record, or the window is switched off, the empty choice lets the
    // removal go on without asking.
    if (!recorded || !terminal.settings.CheckBox_VUchetUdalPS) {
        return RemovalReasonChoice{};
    }
    return terminal.hallPrompts().AskRemovalReason(terminal);
}

bool RemovalIsRecorded(const Settings& settings, const AListStol& order, const AListStolB& line,
                       Real quantityLeft) {
    if (!RemovalAccountedFor(settings, line.Otvets)) {
        return false;
    }
    if (!settings.CheckBox_VnUdBlChek || order.BPChekR) {
        return true;
    }
    // Otherwise only what the kitchen received beyond what stays is recorded. Sent 3 with 1 left
    // is recorded; sent 1 with 2 left is not. With nothing left, any sent quantity counts.
    return quantityLeft > 0 ? line.BilPet > quantityLeft : IsSentQuantity(line.BilPet);
}

RemovalActor WhoRemoves(const Terminal& terminal, const AListStol& order) {
    RemovalActor actor{order.Naim_OB, order.ID_OB};
    if (!terminal.settings.CheckBox_IspCvOfPar) {
        return actor;
    }
    // Names are compared trimmed. A blank waiter name matches no one by name, so then only the
    // entered code can pick a member.
    const QString waiter = order.Naim_OB.trimmed();
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member == nullptr) {
            continue;
        }
        // The first member in the staff list that passes either test wins; null entries are
        // skipped.
        if (CodeMatchesPassword(terminal.hall.LastEnteredCode, member->Parol) ||
            (!waiter.isEmpty() && member->Naim_OB.trimmed() == waiter)) {
            return RemovalActor{member->Naim_OB, member->ID};
        }
    }
    return actor;
}

void RecordRemovedDish(Terminal& terminal, int tableIndex, const AListStol& order, const AListStolB& line,
                       Real quantity, const RemovalReasonChoice& reason, bool logObjectId) {
    const RemovalActor actor = WhoRemoves(terminal, order);
    auto record = std::make_unique<AListUdalBl>();
    record->ID = line.ID;
    record->DatUdl = CurrentTime(terminal);
    // Stored as a table number counted from 1: index 4 becomes table 5.
    record->Stol = tableIndex + 1;
    record->NChet = order.NChek;
    record->NaimBl = line.Naim_nBl.isEmpty() ? line.Naim : line.Naim_nBl;
    record->Kol = quantity;
    record->Kto = actor.name;
    record->Prim = reason.reason;
    record->Spis = reason.writtenOff ? 1 : 0;
    // The record is added to the removed-dish list first and booked from there.
    terminal.cash.RemovedDishList.push_back(std::move(record));
    terminal.services.ledger().BookRemovedDish(terminal, *terminal.cash.RemovedDishList.back());
    QString text = line.Naim + QStringLiteral(" - ") + QuantityDisplayText(quantity);
    if (!actor.name.isEmpty()) {
        text += QStringLiteral(" - ") + actor.name;
    }
    if (!reason.reason.isEmpty()) {
        text += QStringLiteral(" - ") + reason.reason;
    }
    const Integer id = logObjectId ? actor.id : 0;
    // The entry names a staff member only when `logObjectId` holds and the actor's id is above 0.
    const int kind = id > 0 ? kLogObjectStaffMember : kLogObjectNone;
    LogAction(terminal, kLogDishRemoved, kind, id,
              ActionLogEntryText(kind, text, TableCheckText(tableIndex, terminal.hall.CurrentCheckIndex)));
}

bool RemoveSelectedLines(Terminal& terminal, const std::vector<int>& selectedRows) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return false;
    }
    AListStol& order = *ref.order;
    const std::vector<int> lines = SelectedLineIndexes(order, selectedRows);
    if (lines.empty()) {
        return false;
    }
    const bool sentOrPrinted = AnySelectedSent(order, lines) || order.BPChek;
    if (OrderRuleDenied(terminal, PasswordSwitch::RemoveDishes, sentOrPrinted)) {
        return false;
    }
    const AdditionsSuspension suspension(terminal);
    std::vector<RefusalItem> refusals;
    bool removed = false;
    // Going backwards keeps the indexes still to come pointing at their lines, since an erase
    // shifts only the entries after it.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // The call is placed first so that every line is tried, even after an earlier one was
        // removed.
        removed = RemoveOneLine(terminal, order, *it, refusals) || removed;
    }
    if (!removed) {
        return false;
    }
    PrintRefusals(terminal, refusals);
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const bool tabsShown = strip.tableIndex == tableIndex && strip.Visible();
    // The table's first check with lines is shown only when the tab strip shows this table.
    if (order.PLStol.empty() && tabsShown) {
        ShowFirstCheckAfterEmptied(terminal, tableIndex, terminal.hall.CurrentCheckIndex);
    }
    FinishOrderCommand(terminal);
    return true;
}

bool RemoveWholeOrder(Terminal& terminal) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref || ref.order->PLStol.empty()) {
        return false;
    }
    const Settings& s = terminal.settings;
    AListStol& order = *ref.order;
    const Real sent = SentOfOrder(order);
    if (OrderRuleDenied(terminal, PasswordSwitch::RemoveDishes, IsSentQuantity(sent) || order.BPChek)) {
        return false;
    }
    if (s.Pok_Predupr && !ConfirmYesNo(terminal, terminal.Message(kMsgRemoveOrder))) {
        return false;
    }
    const AdditionsSuspension suspension(terminal);
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;

    if (WholeOrderRemovalAccounted(s, order, sent)) {
        // The reason is asked once for the whole order; a cancel returns before any record or
        // stock change.
        const std::optional<RemovalReasonChoice> reason = AskRemovalReasonWhenWanted(terminal);
        if (!reason) {
            return false;
        }
        for (const auto& line : order.PLStol) {
            if (LineOfWholeOrderRecorded(s, order, *line)) {
                // Recorded without the staff id in the log entry.
                RecordRemovedDish(terminal, tableIndex, order, *line, RoundQuantity(line->Kol), *reason,
                                  false);
            }
        }
    }
    // Stock comes back for every line, whether recorded or not.
    for (const auto& line : order.PLStol) {
        ReturnStock(terminal, line->ID, RoundQuantity(line->Kol));
    }
    // The kitchen gets one refusal per printer for all it had received, while the lines are still there.
    if (s.CheckBox_ChekUdlBl && sent > 0) {
        terminal.services.kitchen().PrintOrderRefusal(terminal);
    }

    // InitOrder resets the check; the waiter's id, name and role are saved across it so that the
    // check keeps its waiter.
    const Integer waiterId = order.ID_OB;
    const QString waiterName = order.Naim_OB;
    const Byte waiterRole = order.Otvets;
    InitOrder(s, order, false, true);
    order.ID_OB = waiterId;
    order.Naim_OB = waiterName;
    order.Otvets = waiterRole;
    LogAction(terminal, kLogTableOrderDeleted, kLogObjectNone, 0, TableCheckText(tableIndex, checkIndex));
    // Closed under the indexes taken before the reset.
    terminal.services.orderBook().CloseDeletedCheck(terminal, tableIndex, checkIndex);
    if (strip.tableIndex == tableIndex && strip.Visible()) {
        ShowFirstCheckAfterEmptied(terminal, tableIndex, checkIndex);
    }
    FinishOrderCommand(terminal);
    return true;
}

}  // namespace qv
