#include "app/payment_wiring.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "app/hall_print_command.h"
#include "checks/order_payment.h"
#include "model/money.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/main/main_window.h"

namespace qv {

PaymentWiring::PaymentWiring(Terminal& terminal, TAForm1& window, HallPage& hall, MainTimers& timers,
                             HallOrderWiring& orders, QObject* parent)
    : QObject(parent), terminal_(terminal), hall_(hall), timers_(timers), orders_(orders) {
    connect(hall_.actionButton(HallActionButton::Oplat), &QPushButton::clicked, this,
            &PaymentWiring::PayCurrentOrder);
    connect(AddWindowShortcut(window, "ActionShift_O", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
            &QAction::triggered, this, &PaymentWiring::PayCurrentOrder);
}

void PaymentWiring::PayCurrentOrder() {
    RunHallPrintCommand(terminal_, *hall_.actionButton(HallActionButton::Oplat), timers_, orders_, [this] {
        PayOrder(terminal_, terminal_.hall.CurrentTableIndex, terminal_.hall.CurrentCheckIndex,
                 hall_.tabStrip(), [this](Real total) {
                     hall_.findChild<QLabel*>(QStringLiteral("ButtonLabel34"))
                         ->setText(MoneyText(terminal_.settings, total));
                 });
    });
}

}  // namespace qv
