/*
 * Sends the current order to the people who prepare it. PrintServiceChecks holds off additions,
 * takes the waiter and guests, and then prints station checks, role checks and role duplicates
 * through one DispatchRun, whose Finish marks the lines that reached a printer as sent and shows
 * the failures. Every check goes through PrintServiceCheck, which uses terminal.cash.SalesLineList
 * as its print-line buffer. It fills that buffer from the order, or, for prepared (refusal)
 * targets, prints what the caller put there. Refusal entry points forward to refusal_checks.
 */
#include "kitchen/kitchen_dispatch.h"

#include "files/action_log_codes.h"
#include "hall/orders/order_editing.h"
#include "hall/orders/order_waiter.h"
#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "kitchen/refusal_checks.h"
#include "kitchen/service_check_report.h"
#include "model/clock.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "report/rendered_report.h"

namespace qv {

namespace {

// Counts every kitchen line, whether sent or not. The caller compares this with the lines the
// stations took: with 3 kitchen lines and stations taking 2, the kitchen role check still prints,
// and with 3 taken it is skipped.
int KitchenLineCount(const AListStol& order) {
    int count = 0;
    for (const auto& line : order.PLStol) {
        count += line->Otvets == kResponsibleKitchen ? 1 : 0;
    }
    return count;
}

// Every station with a printer gets its own check; returns how many lines the stations took.
int PrintStationChecks(Terminal& terminal, DispatchRun& run, const AListStol& order) {
    // Without the station panel no station prints, and 0 leaves every kitchen line to the kitchen
    // role check.
    if (!terminal.settings.Panel_SpisKuh) {
        return 0;
    }
    int taken = 0;
    for (const auto& station : terminal.catalogue.StationList) {
        // A station without a printer is skipped and its lines are not counted, so they fall to
        // the kitchen role check.
        if (station == nullptr || station->Printr.isEmpty()) {
            continue;
        }
        const int count = StationLinesToSend(terminal.settings, order, station->ID);
        taken += count;
        if (count > 0) {
            // The target is a station check: it is neither kept unsent nor prepared, so its lines
            // are chosen from the order and are marked sent once a printer takes them. Its title
            // is the kitchen check text, a dash and the station's cook.
            PrintServiceCheck(terminal, run,
                              {kStationCheckRole, station->ID, station->Printr, false, false,
                               terminal.Message(kMsgKitchenCheck) + QStringLiteral(" - ") + station->Povar,
                               station->FilChk});
        }
    }
    return taken;
}

// Called once for the main printers and once for the duplicates. A false kitchenLeft skips the
// kitchen role because the stations took its lines.
void PrintRoleChecks(Terminal& terminal, DispatchRun& run, bool kitchenLeft, bool duplicates) {
    for (Byte role = 0; role < kRoleCount; ++role) {
        const RoleOutput output = RoleOutputOf(terminal.settings, role);
        const bool on = duplicates ? output.duplicate : output.on;
        if (!on || (role == kResponsibleKitchen && !kitchenLeft)) {
            continue;
        }
        ServiceCheckTarget target;
        target.role = role;
        target.printer = duplicates ? output.duplicatePrinter : output.printer;
        // The first printer of a role with a duplicate leaves the lines for the duplicate.
        target.keepUnsent = !duplicates && output.duplicate;
        target.title = terminal.Message(output.titleLine);
        // PrintRoleCheck asks again whether the role has anything to print, so a role with nothing
        // unsent prints no check.
        PrintRoleCheck(terminal, run, target);
    }
}

}  // namespace

// An unknown role gets all switches off, so every loop over roles skips it.
RoleOutput RoleOutputOf(const Settings& s, Byte role) {
    switch (role) {
        case kResponsibleKitchen:
            return {s.CheckBox_CK, s.CheckBox_CK2, s.PrinterKitchen, s.PrinterKitchen2, kMsgKitchenCheck};
        case kResponsibleBarman:
            return {s.CheckBox_CB, s.CheckBox_CB2, s.PrinterBarman, s.PrinterBarman2, kMsgBarmanCheck};
        case kResponsibleWaiter:
            return {s.CheckBox_CO, s.CheckBox_CO2, s.PrinterWaiter, s.PrinterWaiter2, kMsgWaiterCheck};
        case kResponsibleCashier:
            return {s.CheckBox_CKs, s.CheckBox_CKs2, s.PrinterCashier, s.PrinterCashier2, kMsgCashierCheck};
        default:
            return {};
    }
}

bool PrintServiceChecks(Terminal& terminal) {
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;
    const OrderRef ref = GetOrder(terminal, tableIndex, checkIndex);
    // A missing or empty order returns before the beep, the waiter prompt or any change mark.
    if (!ref || ref.order->PLStol.empty()) {
        return false;
    }
    // No dish joins the order while its lines are being printed.
    const AdditionsSuspension busy(terminal);
    AListStol& order = *ref.order;
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    // When the waiter or guests are not chosen, it returns before the order is marked changed or
    // anything prints.
    if (!TakeOrderWaiter(terminal, order) || !TakeOrderGuests(terminal, order)) {
        return false;
    }
    MarkOrderChanged(terminal, tableIndex, order, OrderChange::Details);

    // One run for every check, so a failing printer is told once and an identical layout (a role
    // check and its duplicate) is reused.
    DispatchRun run(terminal);
    const int kitchenLines = KitchenLineCount(order);
    const int stationLines = PrintStationChecks(terminal, run, order);
    // The main pass must come first: it leaves lines unsent for roles with a duplicate, so the
    // duplicate pass finds and prints the same lines. Only Finish, after both passes, marks them
    // sent.
    PrintRoleChecks(terminal, run, stationLines < kitchenLines, false);
    PrintRoleChecks(terminal, run, stationLines < kitchenLines, true);
    // The result of Finish is not used: the order counts as sent and logged even when a printer
    // refused, and Finish has already shown the failure.
    run.Finish();

    LogAction(terminal, kLogServiceCheckPrinted, kLogObjectOrder, order.IDZAK,
              QStringLiteral("№") + QString::number(order.NChek), TableCheckText(tableIndex, checkIndex));
    TellViewsOfChangedTables(terminal);
    emit terminal.notifications.orderViewChanged();
    return true;
}

// A prepared (refusal) target skips the check of the order, because its lines are already in
// SalesLineList.
bool PrintRoleCheck(Terminal& terminal, DispatchRun& run, const ServiceCheckTarget& target) {
    if (!target.prepared) {
        const OrderRef ref =
            GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
        if (!ref || !RoleCheckWanted(terminal.settings, *ref.order, target)) {
            return false;
        }
    }
    return PrintServiceCheck(terminal, run, target);
}

bool PrintServiceCheck(Terminal& terminal, DispatchRun& run, const ServiceCheckTarget& target) {
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const OrderRef ref = GetOrder(terminal, tableIndex, terminal.hall.CurrentCheckIndex);
    // A refusal prints even when the refused line was the order's last.
    if (!ref || (!target.prepared && ref.order->PLStol.empty())) {
        return false;
    }
    const Settings& s = terminal.settings;
    // Shared terminal state: it is refilled here for chosen targets and left as it is for prepared
    // ones, so a refusal must fill it right before this call.
    OwnedList<AListZakPr>& printLines = terminal.cash.SalesLineList;
    ChosenLines chosen;
    if (!target.prepared) {
        chosen = ChooseServiceCheckLines(s, *ref.order, target);
        printLines.clear();
        for (AListZakPr& line : chosen.printLines) {
            printLines.push_back(std::make_unique<AListZakPr>(std::move(line)));
        }
        // Nothing of these is left to print: they count as sent whatever the printer does.
        if (!target.keepUnsent) {
            // With keepUnsent the duplicate printer's pass marks these lines instead.
            for (AListStolB* line : chosen.nothingLeft) {
                line->BilPet = line->Kol;
            }
        }
    }
    // Empty when no line was chosen, or when a prepared list was empty. Nothing prints and no
    // failure is recorded.
    if (printLines.empty()) {
        return false;
    }
    const ServiceCheckTemplate chosenTemplate = ChooseServiceCheckTemplate(terminal, target);
    // An unreadable template still prints with the built-in one; the problem is only reported.
    if (chosenTemplate.problem) {
        run.TemplateUnreadable(*chosenTemplate.problem);
    }
    ReportData data;
    SetServiceCheckVariables(terminal, tableIndex, *ref.order, target.title, data);
    data.dataSets.push_back(ServiceCheckDataSet(terminal, printLines));
    // ServiceCheckPauseMs gives 0 for 50 ms or less, so short pauses are skipped.
    if (const int pause = ServiceCheckPauseMs(s); pause > 0) {
        terminal.clock().Wait(pause);
    }
    const RenderedReport& report =
        run.LaidOut(chosenTemplate.report, data, ReportResources{terminal.Paths.PhotoFolder});
    // The job is named by the order's check number and printed in the configured number of copies.
    const PrintJob job{target.printer, target.title, QString::number(ref.order->NChek),
                       s.SpinEdit_KolCopChek};
    const PrintOutcome outcome = terminal.services.printer().Print(report, job);
    if (!outcome.accepted) {
        // A refused check leaves its lines unmarked, so the next sending chooses them again.
        run.Failed(target.printer, outcome, *ref.order);
        return false;
    }
    // For a prepared target `chosen` is empty, so a refusal marks no order line as sent.
    run.Reached(chosen.carried);
    return true;
}

// Every printing function reads the order from the hall's current indices, so they are set first.
// They keep these values afterwards.
void KitchenDispatch::SendOrder(Terminal& terminal, int tableIndex, int checkIndex) {
    terminal.hall.CurrentTableIndex = tableIndex;
    terminal.hall.CurrentCheckIndex = checkIndex;
    PrintServiceChecks(terminal);
}

void KitchenDispatch::PrintRefusal(Terminal& terminal, const std::vector<RefusalItem>& items) {
    PrintRefusalChecks(terminal, items);
}

void KitchenDispatch::PrintOrderRefusal(Terminal& terminal) {
    PrintWholeOrderRefusal(terminal);
}

}  // namespace qv
