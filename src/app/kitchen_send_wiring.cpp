/*
 * Connects the hall's kitchen button, its Ctrl+Shift+Z shortcut and the send button to their
 * commands. The constructor registers the owned KitchenDispatch as the terminal's kitchen output,
 * and the destructor unregisters it, so the services never keep a dispatch that is gone.
 */
#include "app/kitchen_send_wiring.h"

#include <QAction>
#include <QPushButton>

#include "app/hall_print_command.h"
#include "kitchen/kitchen_dispatch.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/main/main_window.h"

namespace qv {

KitchenSendWiring::KitchenSendWiring(Terminal& terminal, TAForm1& window, HallPage& hall,
                                     HallOrderWiring& orders, QObject* parent)
    : QObject(parent),
      terminal_(terminal),
      window_(window),
      hall_(hall),
      orders_(orders),
      dispatch_(std::make_unique<KitchenDispatch>()) {
    // The cast hands over the dispatch as a KitchenOutput; ownership stays with dispatch_.
    terminal_.services.Connect(static_cast<KitchenOutput*>(dispatch_.get()));
    connect(hall_.actionButton(HallActionButton::ZakKuh), &QPushButton::clicked, this,
            &KitchenSendWiring::SendCurrentOrder);
    connect(AddWindowShortcut(window_, "ActionShift_Z", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
            &QAction::triggered, this, &KitchenSendWiring::SendCurrentOrder);
    // Without automatic additions the person sends the orders to the database by hand.
    connect(hall_.actionButton(HallActionButton::DobZak), &QPushButton::clicked, this,
            [this] { RefreshCycle(terminal_); });
}

KitchenSendWiring::~KitchenSendWiring() {
    // This runs before the members are destroyed, so the services let go of the dispatch before
    // dispatch_ deletes it.
    terminal_.services.Connect(static_cast<KitchenOutput*>(nullptr));
}

void KitchenSendWiring::SendCurrentOrder() {
    // The button and the shortcut both come here, so both pass the checks of RunHallPrintCommand.
    RunHallPrintCommand(terminal_, *hall_.actionButton(HallActionButton::ZakKuh), orders_,
                        [this] { PrintServiceChecks(terminal_); });
}

}  // namespace qv
