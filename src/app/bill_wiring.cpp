/*
 * Connects the hall's bill command to the terminal. The constructor registers the owned
 * menu-language check templates as the terminal's client checks and reloads them each time the
 * settings are applied. Both the Chek button and the Ctrl+Shift+C window shortcut lead to
 * PrintCurrentBill, which hands the button and the order wiring to RunHallPrintCommand with
 * PrintBill as the step to run.
 */
#include "app/bill_wiring.h"

#include <QAction>
#include <QPushButton>

#include "app/hall_print_command.h"
#include "checks/bill_printing.h"
#include "checks/check_templates.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/main/main_window.h"

namespace qv {

BillWiring::BillWiring(Terminal& terminal, TAForm1& window, HallPage& hall, HallOrderWiring& orders,
                       QObject* parent)
    : QObject(parent),
      terminal_(terminal),
      hall_(hall),
      orders_(orders),
      templates_(std::make_unique<MenuLanguageCheckTemplates>()) {
    // The terminal's services hold only a pointer; templates_ owns the object for as long as this
    // wiring lives.
    terminal_.services.Connect(static_cast<ClientChecks*>(templates_.get()));
    connect(&terminal_.notifications, &TerminalNotifications::settingsApplied, this,
            [this] { LoadCheckTemplates(terminal_); });
    connect(hall_.actionButton(HallActionButton::Chek), &QPushButton::clicked, this,
            &BillWiring::PrintCurrentBill);
    connect(AddWindowShortcut(window, "ActionShift_C", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            &QAction::triggered, this, &BillWiring::PrintCurrentBill);
}

BillWiring::~BillWiring() {
    // The terminal's services are pointed away from templates_ before it is destroyed along with
    // this object.
    terminal_.services.Connect(static_cast<ClientChecks*>(nullptr));
}

void BillWiring::PrintCurrentBill() {
    RunHallPrintCommand(terminal_, *hall_.actionButton(HallActionButton::Chek), orders_,
                        [this] { PrintBill(terminal_); });
}

}  // namespace qv
