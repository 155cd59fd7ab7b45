/*
 * Builds and shows the two lines of the customer display. ShowLineOnCustomerDisplay lays out an
 * order line with CustomerDisplayForLine and passes the result to ShowOnCustomerDisplay. That
 * function does nothing when the display is switched off for this run or not in use, and shows a
 * device failure as a warning.
 */
#include "hall/devices/customer_display_lines.h"

#include <algorithm>

#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"
#include "ports/customer_display.h"

namespace qv {

namespace {

constexpr int kDisplayWidth = 20;  // characters of one customer display line

}  // namespace

void ShowOnCustomerDisplay(Terminal& terminal, const QString& upper, const QString& lower) {
    if (terminal.run.DevicesOff.customerDisplay || !terminal.settings.Check_IspDispPok) {
        return;
    }
    const DeviceResult shown = terminal.services.customerDisplay().ShowLines(upper, lower);
    if (!shown.Ok()) {
        ShowWarning(terminal,
                    terminal.Message(kMsgCustomerDisplayError) + QStringLiteral(": ") + shown.description);
    }
}

CustomerDisplayText CustomerDisplayForLine(const Terminal& terminal, const QString& name, Real lineAmount,
                                           Real total) {
    const Settings& s = terminal.settings;
    const QString amount = MoneyDisplayText(s, lineAmount);
    // The name gets what the amount leaves, keeping one blank for the gap: an amount "125.00" of 6
    // characters leaves 20 - 6 - 1 = 13 characters. An amount of 20 characters or more leaves 0.
    const int room = std::max(0, kDisplayWidth - static_cast<int>(amount.size()) - 1);
    const QString shownName = name.left(room);
    // Blanks push the amount to the right end. "Tea" with "125.00" gets 20 - 3 - 6 = 11 blanks. A
    // 13-character name gets 1 blank, so the line is exactly 20. An amount wider than the display
    // still keeps one blank.
    const int padding = std::max(1, kDisplayWidth - static_cast<int>(shownName.size() + amount.size()));
    CustomerDisplayText text;
    text.upper = shownName + QString(padding, QLatin1Char(' ')) + amount;
    // The second line is not cut to the display width.
    text.lower = terminal.Message(kMsgTotal) + QStringLiteral(": ") + MoneyDisplayText(s, total);
    return text;
}

void ShowLineOnCustomerDisplay(Terminal& terminal, const QString& name, Real lineAmount, Real total) {
    const CustomerDisplayText text = CustomerDisplayForLine(terminal, name, lineAmount, total);
    ShowOnCustomerDisplay(terminal, text.upper, text.lower);
}

}  // namespace qv
