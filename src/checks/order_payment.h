#pragma once

// Paying an order: the figures, the guest's discount card, the payment dialog, the fiscal receipt
// and the client check, the kitchen checks printed at payment, the entry booked in the cash drawer
// and the order history, the e-mail receipt, and the table's check slot freed for the next guests.

#include <functional>

#include "checks/payment_figures.h"
#include "model/payment_prompts.h"
#include "model/records.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

// How a payment ended.
enum class PaymentOutcome {
    Paid,     // booked in the cash drawer, the slot freed
    NotPaid,  // refused, cancelled or declined: the order stays open
    NoLines,  // nothing to pay
};

// Pays check `checkIndex` of table `tableIndex` (the current ones), as the hall's "Оплачено" does.
// The total being paid is announced (`notifications.payingTotal`) once the card has done its part,
// for the order screen to show it beside the order.
PaymentOutcome PayOrder(Terminal& terminal, int tableIndex, int checkIndex);

// Books a paid order in the cash drawer (`CashList`): its figures, the amounts taken and the time of
// payment. The order's lines move into the entry.
AListKas& BookCashEntry(Terminal& terminal, AListStol& order, int tableIndex, const PaymentFigures& figures,
                        const PaymentAmounts& amounts, TDateTime paidAt);

}  // namespace qv
