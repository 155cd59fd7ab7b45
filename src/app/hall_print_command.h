#pragma once

#include <functional>

class QAction;
class QKeySequence;
class QPushButton;
class QWidget;

namespace qv {

class HallOrderWiring;
class MainTimers;
class Terminal;

// Runs a command of the hall's action buttons ("Печать Заказа", "Печать Чека", "Оплачено") from its
// button or its shortcut: only while the button is shown and enabled and the hall mode is on. No refresh
// cycle rewrites the order while it prints; afterwards the changed orders go to the database, the refresh
// timer runs again when the mode wants it and the focus returns to the bar-code field or dish list.
void RunHallPrintCommand(Terminal& terminal, const QPushButton& button, HallOrderWiring& orders,
                         const std::function<void()>& command);

// The window-wide action `objectName` on `keys`, added to `window`, which owns it.
QAction* AddWindowShortcut(QWidget& window, const char* objectName, const QKeySequence& keys);

}  // namespace qv
