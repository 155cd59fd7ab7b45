#pragma once

#include <functional>

class QPushButton;

namespace qv {

class HallOrderWiring;
class MainTimers;
class Terminal;

// Runs a printing command of the hall's buttons ("Печать Заказа", "Печать Чека") from its button or
// its shortcut: only while the button is shown and enabled and the hall mode is on. No refresh cycle
// rewrites the order while it prints; afterwards the changed orders go to the database, the refresh
// timer runs again when the mode wants it and the focus returns to the bar-code field or dish list.
void RunHallPrintCommand(Terminal& terminal, const QPushButton& button, MainTimers& timers,
                         HallOrderWiring& orders, const std::function<void()>& command);

}  // namespace qv
