/*
 * Guards and runs the hall's print-type commands and builds window-wide shortcut actions;
 * RunHallPrintCommand hands the command to the terminal's refresh runner, then returns the
 * keyboard focus through HallOrderWiring.
 */
#include "app/hall_print_command.h"

#include <QAction>
#include <QPushButton>

#include "app/hall_order_wiring.h"
#include "model/terminal.h"

namespace qv {

void RunHallPrintCommand(Terminal& terminal, const QPushButton& button, HallOrderWiring& orders,
                         const std::function<void()>& command) {
    // A shortcut fires even when its button is hidden or disabled, so the button's own state is
    // checked here too.
    if (button.isHidden() || !button.isEnabled() || terminal.run.CurrentMode != kModeHall) {
        return;
    }
    terminal.refresh.RunCommand(command);
    orders.FocusInput();
}

QAction* AddWindowShortcut(QWidget& window, const char* objectName, const QKeySequence& keys) {
    auto* shortcut = new QAction(&window);
    shortcut->setObjectName(QString::fromLatin1(objectName));
    shortcut->setShortcut(keys);
    shortcut->setShortcutContext(Qt::WindowShortcut);
    window.addAction(shortcut);
    return shortcut;
}

}  // namespace qv
