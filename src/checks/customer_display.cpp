#include "checks/customer_display.h"

#include "model/terminal.h"

namespace qv {

namespace {
constexpr int kDisplayErrorLine = 1443;
}  // namespace

void ShowOnCustomerDisplay(Terminal& terminal, const QString& upper, const QString& lower) {
    if (terminal.run.DevicesOff.customerDisplay || !terminal.settings.Check_IspDispPok) {
        return;
    }
    const DeviceResult shown = terminal.services.customerDisplay().ShowLines(upper, lower);
    if (!shown.Ok()) {
        ShowWarning(terminal, terminal.Message(kDisplayErrorLine) + QStringLiteral(": ") + shown.description);
    }
}

}  // namespace qv
