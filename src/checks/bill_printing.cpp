#include "checks/bill_printing.h"

#include "checks/guest_check_print.h"
#include "files/action_log_codes.h"
#include "hall/access.h"
#include "hall/order_editing.h"
#include "hall/order_waiter.h"
#include "hall/work_modes.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "storage/storage.h"

namespace qv {

namespace {

// Database mode: the order reaches the database before its bill is printed. The refresh cycle writes
// every unsaved order and marks what it wrote as stored.
bool WrittenToDatabase(Terminal& terminal, int tableIndex, int checkIndex) {
    const OrderRef before = GetOrder(terminal, tableIndex, checkIndex);
    if (!TakeOrderWaiter(terminal, *before.order) || !TakeOrderGuests(terminal, *before.order)) {
        return false;
    }
    before.order->DAT_IZM = CurrentTime(terminal);
    before.order->ZapBD = false;
    RefreshCycle(terminal);
    const OrderRef after = GetOrder(terminal, tableIndex, checkIndex);
    if (!after || !after.order->ZapBD) {
        qWarning("The bill of table %d was not printed: the order did not reach the database",
                 tableIndex + 1);
        return false;
    }
    return true;
}

}  // namespace

bool BillPasswordDenied(Terminal& terminal, const AListStol& order) {
    const Settings& s = terminal.settings;
    const bool ask = !s.CheckBox_VtorPechParol || order.BPChekR;
    return ask && CheckPassword(terminal, PasswordSwitch::PrintCheck);
}

bool PrintBill(Terminal& terminal) {
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;
    OrderRef ref = GetOrder(terminal, tableIndex, checkIndex);
    if (!ref || BillPasswordDenied(terminal, *ref.order) || ref.order->PLStol.empty()) {
        return false;
    }
    // No dish joins the order while its bill is being printed.
    const AdditionsSuspension busy(terminal);
    const Settings& s = terminal.settings;
    if (s.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    ref.order->DAT_IZM = CurrentTime(terminal);
    if (!IsFileMode(s)) {
        if (!WrittenToDatabase(terminal, tableIndex, checkIndex)) {
            return false;
        }
        ref = GetOrder(terminal, tableIndex, checkIndex);
    }
    AListStol& order = *ref.order;
    AssignCheckNumber(terminal, order);
    if (!TakeOrderWaiter(terminal, order) || !TakeOrderGuests(terminal, order)) {
        return false;
    }
    if (s.CheckBox_COb || s.CheckBox_COb2) {
        const GuestCheckOutcome bill =
            FillAndPrintCheck(terminal, order, tableIndex, true, false, terminal.Message(kMsgDeferredBill));
        if (!bill.printed) {
            return false;
        }
        LogAction(terminal, kLogCheckPrinted, kLogObjectOrder, order.IDZAK,
                  QStringLiteral("№") + QString::number(order.NChek),
                  TableCheckText(tableIndex, checkIndex) + u' ' + MoneyText(s, bill.toPay));
    }
    order.BPChek = true;
    order.BPChekR = true;
    order.ZapBD = false;
    emit terminal.notifications.tableChanged(tableIndex);

    terminal.run.TableStateDirty = true;
    terminal.services.storage().SaveTableState(terminal, RefreshTimerWanted(s, terminal.run.CurrentMode));
    terminal.services.storage().SaveData(terminal);
    return true;
}

}  // namespace qv
