#include "app/hall_print_command.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "app/hall_order_wiring.h"
#include "app/main_timers.h"
#include "hall/work_modes.h"
#include "model/terminal.h"

namespace qv {

void RunHallPrintCommand(Terminal& terminal, const QPushButton& button, MainTimers& timers,
                         HallOrderWiring& orders, const std::function<void()>& command) {
    if (button.isHidden() || !button.isEnabled() || terminal.run.CurrentMode != kModeHall) {
        return;
    }
    timers.TimerAnalizDB->stop();
    command();
    SyncOrders(terminal);
    if (RefreshTimerWanted(terminal.settings, terminal.run.CurrentMode)) {
        timers.TimerAnalizDB->start();
    }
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
