/*
 * Prints the guest's bill for the order on the order screen. The steps run in order: password
 * check, data write, check number, waiter and guests, printing, then marking the order printed.
 * Any failed step returns false before the order is marked.
 */
#include "checks/bill_printing.h"

#include "checks/guest_check_print.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "hall/orders/order_editing.h"
#include "hall/orders/order_waiter.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

// `ask` is false only when CheckBox_VtorPechParol is set and no bill was printed yet (BPChekR
// clear). CheckPassword returns true on refusal.
bool BillPasswordDenied(Terminal& terminal, const AListStol& order) {
    const Settings& s = terminal.settings;
    const bool ask = !s.CheckBox_VtorPechParol || order.BPChekR;
    return ask && CheckPassword(terminal, PasswordSwitch::PrintCheck);
}

bool PrintBill(Terminal& terminal) {
    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;
    OrderRef ref = GetOrder(terminal, tableIndex, checkIndex);
    // The password is asked before the empty-order check, so an order without lines may still
    // prompt for the password.
    if (!ref || BillPasswordDenied(terminal, *ref.order) || ref.order->PLStol.empty()) {
        return false;
    }
    // No dish joins the order while its bill is being printed.
    const AdditionsSuspension busy(terminal);
    const Settings& s = terminal.settings;
    if (s.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    // The bill shows only what the order book holds.
    MarkOrderChanged(terminal, tableIndex, *ref.order, OrderChange::Details);
    if (!terminal.services.orderBook().WriteBeforeBill(terminal, tableIndex, checkIndex)) {
        return false;
    }
    // The order is looked up again after the write; if the table and check no longer resolve, the
    // bill stops.
    ref = GetOrder(terminal, tableIndex, checkIndex);
    if (!ref) {
        return false;
    }
    AListStol& order = *ref.order;
    AssignCheckNumber(terminal, order);
    if (!TakeOrderWaiter(terminal, order) || !TakeOrderGuests(terminal, order)) {
        return false;
    }
    // With neither client printer option set, nothing is printed and the order is still marked
    // printed.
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
    // BPChekR set here is what BillPasswordDenied reads the next time a bill of this order is
    // printed.
    order.BPChek = true;
    order.BPChekR = true;
    MarkOrderChanged(terminal, tableIndex, order, OrderChange::Details);
    TellViewsOfChangedTables(terminal);
    terminal.services.orderBook().CheckBilled(terminal, tableIndex, checkIndex);
    return true;
}

}  // namespace qv
