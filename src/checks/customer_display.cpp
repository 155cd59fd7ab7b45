/*
 * Sends two lines to the terminal's customer display and shows any device failure as a warning.
 */
#include "checks/customer_display.h"

#include "i18n/message_lines.h"
#include "model/terminal.h"

namespace qv {

void ShowOnCustomerDisplay(Terminal& terminal, const QString& upper, const QString& lower) {
    // Nothing is sent when the display was switched off for this run or is not enabled in the
    // settings.
    if (terminal.run.DevicesOff.customerDisplay || !terminal.settings.Check_IspDispPok) {
        return;
    }
    const DeviceResult shown = terminal.services.customerDisplay().ShowLines(upper, lower);
    if (!shown.Ok()) {
        ShowWarning(terminal,
                    terminal.Message(kMsgCustomerDisplayError) + QStringLiteral(": ") + shown.description);
    }
}

}  // namespace qv
