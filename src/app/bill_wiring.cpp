#include "app/bill_wiring.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "app/hall_order_wiring.h"
#include "app/main_timers.h"
#include "checks/bill_printing.h"
#include "checks/check_templates.h"
#include "hall/work_modes.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/main/main_window.h"

namespace qv {

BillWiring::BillWiring(Terminal& terminal, TAForm1& window, HallPage& hall, MainTimers& timers,
                       HallOrderWiring& orders, QObject* parent)
    : QObject(parent),
      terminal_(terminal),
      hall_(hall),
      timers_(timers),
      orders_(orders),
      templates_(std::make_unique<MenuLanguageCheckTemplates>()) {
    terminal_.services.Connect(static_cast<ClientChecks*>(templates_.get()));
    connect(&terminal_.notifications, &TerminalNotifications::settingsApplied, this,
            [this] { LoadCheckTemplates(terminal_); });
    connect(hall_.actionButton(HallActionButton::Chek), &QPushButton::clicked, this,
            &BillWiring::PrintCurrentBill);
    auto* shortcut = new QAction(&window);
    shortcut->setObjectName(QStringLiteral("ActionShift_C"));
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    shortcut->setShortcutContext(Qt::WindowShortcut);
    connect(shortcut, &QAction::triggered, this, &BillWiring::PrintCurrentBill);
    window.addAction(shortcut);
}

BillWiring::~BillWiring() {
    terminal_.services.Connect(static_cast<ClientChecks*>(nullptr));
}

void BillWiring::PrintCurrentBill() {
    const QPushButton* button = hall_.actionButton(HallActionButton::Chek);
    if (button->isHidden() || !button->isEnabled() || terminal_.run.CurrentMode != kModeHall) {
        return;
    }
    // No refresh cycle rewrites the order while its bill is printed.
    timers_.TimerAnalizDB->stop();
    PrintBill(terminal_);
    SyncOrders(terminal_);
    if (RefreshTimerWanted(terminal_.settings, terminal_.run.CurrentMode)) {
        timers_.TimerAnalizDB->start();
    }
    orders_.FocusInput();
}

}  // namespace qv
