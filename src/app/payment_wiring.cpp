/*
 * Connects the hall's Oplat button and a Ctrl+Shift+O window shortcut to one slot. That slot pays
 * the order of the current table and check, and the payment runs only as the lambda handed to
 * RunHallPrintCommand, together with the button and the hall's order wiring.
 */
#include "app/payment_wiring.h"

#include <QAction>
#include <QPushButton>

#include "app/hall_print_command.h"
#include "checks/order_payment.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/main/main_window.h"

namespace qv {

PaymentWiring::PaymentWiring(Terminal& terminal, TAForm1& window, HallPage& hall, HallOrderWiring& orders,
                             QObject* parent)
    : QObject(parent), terminal_(terminal), hall_(hall), orders_(orders) {
    connect(hall_.actionButton(HallActionButton::Oplat), &QPushButton::clicked, this,
            &PaymentWiring::PayCurrentOrder);
    connect(AddWindowShortcut(window, "ActionShift_O", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
            &QAction::triggered, this, &PaymentWiring::PayCurrentOrder);
}

void PaymentWiring::PayCurrentOrder() {
    RunHallPrintCommand(terminal_, *hall_.actionButton(HallActionButton::Oplat), orders_, [this] {
        // The table and check indices are read when the lambda runs, not when it is made, so the
        // order paid is the one current at that moment.
        PayOrder(terminal_, terminal_.hall.CurrentTableIndex, terminal_.hall.CurrentCheckIndex);
    });
}

}  // namespace qv
