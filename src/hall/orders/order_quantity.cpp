/*
 * Changes the quantity of one line of the current order, and sends Enter on other rows to the
 * service charge or the discount. CorrectQuantity reads the new quantity through AskNewQuantity,
 * which uses the keypad or a text box parsed by QuantityFromEntry. Every check that can refuse
 * (order rule, removal password, stock, removal window) runs before anything changes. Only then
 * does it mark the order changed, record or log the removal, send a kitchen refusal and move
 * stock. Finally it either updates the line or erases it when nothing is left.
 */
#include "hall/orders/order_quantity.h"

#include <algorithm>
#include <cmath>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "hall/devices/customer_display_lines.h"
#include "hall/menu/stop_list.h"
#include "hall/orders/discount_service.h"
#include "hall/orders/order_editing.h"
#include "hall/orders/order_removal.h"
#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

const QString kQuantityKeypadMode = QStringLiteral("k");
// Written into DAT_OTM of a line whose quantity was raised.
constexpr TDateTime kNotReady = 1.0;
// Quantities are kept to three decimals: values closer than this are equal.
constexpr Real kQuantityTolerance = 0.0005;

// The new quantity the person gives, or nothing on cancel or an unreadable entry.
std::optional<Real> AskNewQuantity(Terminal& terminal, const AListStolB& line, Real old, QChar separator) {
    if (terminal.settings.CheckBox_IspSensor) {
        const std::optional<double> value = terminal.prompts().AskKeypadNumber(kQuantityKeypadMode, old);
        if (!value || !std::isfinite(*value)) {
            return std::nullopt;
        }
        // A negative keypad value is taken as 0, which removes the line. The keypad takes no "+n"
        // or "-n" steps; only the text box reads them.
        return RoundQuantity(std::max(*value, 0.0), separator);
    }
    const std::optional<QString> text = terminal.prompts().AskText(
        terminal.Message(kMsgQuantity) + QLatin1Char(' ') + line.Naim,
        terminal.Message(kMsgEnterQuantity) + QStringLiteral(": "), QuantityText(old, separator));
    if (!text) {
        return std::nullopt;
    }
    return QuantityFromEntry(*text, old, separator);
}

// The service row of the order list: after the lines, a blank row, and the discount row with its
// own blank row when the check has a discount.
int ServiceRowIndex(const AListStol& order) {
    const int lines = static_cast<int>(order.PLStol.size());
    // With 3 lines, rows 0–2 are the lines, row 3 is blank and row 4 is the service row. With a
    // discount, row 4 is the discount, row 5 is blank and row 6 is the service row.
    return order.Skidka > 0 ? lines + 3 : lines + 1;
}

}  // namespace

std::optional<Real> QuantityFromEntry(const QString& entry, Real old, QChar separator) {
    const QString text = entry.trimmed();
    // A leading sign makes the entry a step from `old`. With old 3, "+2" gives 5 and "-5" gives
    // -2; the negative result is kept for CorrectQuantity to clamp.
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        const Real step = ReadNumber(text.mid(1), separator);
        // A negative reading counts as unreadable, both for a step and for a plain value.
        if (step < 0) {
            return std::nullopt;
        }
        return RoundQuantity(text.startsWith(QLatin1Char('+')) ? old + step : old - step, separator);
    }
    const Real value = ReadNumber(text, separator);
    if (value < 0) {
        return std::nullopt;
    }
    return RoundQuantity(value, separator);
}

bool CorrectQuantity(Terminal& terminal, int focusedRow, QChar separator) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref || focusedRow < 0 || focusedRow >= static_cast<int>(ref.order->PLStol.size()) ||
        ref.order->PLStol[focusedRow] == nullptr) {
        return false;
    }
    const Settings& s = terminal.settings;
    AListStol& order = *ref.order;
    const AdditionsSuspension suspension(terminal);
    if (OrderRuleDenied(terminal)) {
        return false;
    }
    AListStolB& line = *order.PLStol[focusedRow];
    const Real old = RoundQuantity(line.Kol, separator);
    const std::optional<Real> typed = AskNewQuantity(terminal, line, old, separator);
    // A cancel, or a value equal to the old one to three decimals, changes nothing.
    if (!typed || std::fabs(*typed - old) < kQuantityTolerance) {
        return false;
    }
    const Real wanted = *typed;
    const bool reducing = wanted < old;
    const Real left = std::max<Real>(wanted, 0);
    // From old 3, typed 1 gives left 1 and difference 2. Typed -1 gives left 0 and difference 3,
    // the whole line.
    const Real difference = RoundQuantity(std::fabs(old - left), separator);

    // Everything that may refuse the change comes before anything changes.
    if (reducing && s.CheckBox_ParolUdalBl) {
        // The removal password is asked only for a line the kitchen received or a printed bill;
        // otherwise the order rule is asked again.
        const bool sentOrPrinted = IsSentQuantity(line.BilPet) || order.BPChek;
        const bool denied =
            sentOrPrinted ? CheckPassword(terminal, PasswordSwitch::RemoveDishes) : OrderRuleDenied(terminal);
        if (denied) {
            return false;
        }
    }
    AListBl* const dish = FindDish(terminal, line.ID);
    // More of a counted dish needs the stock to cover it. A refused raise is never silent: the person
    // gets the message a dish that runs out gives, and the line stays as it was.
    if (!reducing && dish != nullptr && !StockCovers(s, *dish, difference)) {
        ShowDishRunOut(terminal);
        return false;
    }
    // Only reductions can be recorded. The removal window is the last of the refusing checks, so
    // cancelling it leaves the line and the stock untouched.
    const bool recorded = reducing && RemovalIsRecorded(s, order, line, left);
    const std::optional<RemovalReasonChoice> reason = AskRemovalReasonWhenWanted(terminal, recorded);
    if (!reason) {
        return false;
    }

    const int tableIndex = terminal.hall.CurrentTableIndex;
    const int checkIndex = terminal.hall.CurrentCheckIndex;
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Lines);
    if (recorded) {
        RecordRemovedDish(terminal, tableIndex, order, line, difference, *reason);
    }
    // With 3 sent and 1 left, the kitchen gets a refusal for 2 and the sent quantity drops to 1.
    // When no more was sent than stays, nothing is printed.
    if (reducing && s.CheckBox_ChekUdlBl && line.BilPet - left > 0) {
        const RefusalItem refusal{line, RoundQuantity(line.BilPet - left, separator)};
        line.BilPet = left;
        terminal.services.kitchen().PrintRefusal(terminal, {refusal});
    }
    // Stock moves by `difference`. A raise of a dish not found on the menu takes no stock.
    if (reducing) {
        ReturnStock(terminal, line.ID, difference);
    } else if (dish != nullptr) {
        TakeStock(terminal, *dish, difference);
    }

    if (left > 0) {
        line.Kol = left;
        StampLine(order, line);
        if (!reducing) {
            line.DAT_OTM = kNotReady;
        }
        LogAction(terminal, kLogDishQuantityCorrected, kLogObjectDish, line.ID,
                  ActionLogEntryText(kLogObjectDish, line.Naim,
                                     TableCheckText(tableIndex, checkIndex) + QStringLiteral(" - ") +
                                         QuantityText(old, separator) + QStringLiteral(" -> ") +
                                         QuantityText(left, separator)));
        const Real total = OrderTotals(s, order, separator).total;
        // The display gets the line sum, e.g. 2 × 150 = 300, and the check total after the change.
        ShowLineOnCustomerDisplay(terminal, line.Naim, RoundMoney(s, line.Kol * line.Cena, separator), total);
    } else {
        // A line taken down to nothing is a removed line; unless recorded above, the log says so.
        if (!recorded) {
            LogAction(terminal, kLogDishRemoved, kLogObjectDish, line.ID,
                      ActionLogEntryText(kLogObjectDish, line.Naim, TableCheckText(tableIndex, checkIndex)));
        }
        // The line is erased only after the log entry and the refusal have read it.
        order.PLStol.erase(order.PLStol.begin() + focusedRow);
        if (order.PLStol.empty()) {
            ShowFirstCheckAfterEmptied(terminal, tableIndex, checkIndex);
        }
    }
    FinishOrderCommand(terminal);
    return true;
}

bool ChangeFocusedRow(Terminal& terminal, int focusedRow, QChar separator) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref || focusedRow < 0) {
        return false;
    }
    if (focusedRow < static_cast<int>(ref.order->PLStol.size())) {
        return CorrectQuantity(terminal, focusedRow, separator);
    }
    const Settings& s = terminal.settings;
    // The service row counts only while both the charge and its change by hand are on. Otherwise
    // it sets the discount, like every other row past the lines.
    if (s.CheckBox_NadbObsluz && s.CheckBox_IzmNadbObsluz && focusedRow == ServiceRowIndex(*ref.order)) {
        return SetServiceByHand(terminal, separator);
    }
    return SetDiscountByHand(terminal, separator);
}

}  // namespace qv
