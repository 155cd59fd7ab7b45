#include "hall/orders/discount_service.h"

#include <QChar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "hall/access/access.h"
#include "hall/devices/customer_display_lines.h"
#include "hall/orders/order_editing.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

const QString kDiscountKeypadMode = QStringLiteral("s");
const QString kServiceKeypadMode = QStringLiteral("o");

constexpr Real kMaxPercent = 100;

// The current order when a hand command may change it: editing not locked, not a delivery check,
// and the password given.
AListStol* GuardedCurrentOrder(Terminal& terminal) {
    if (terminal.hall.OrderEditLocked) {
        return nullptr;
    }
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    if (!ref || ref.order->ID_Dost != 0) {
        return nullptr;
    }
    if (OrderRuleDenied(terminal, PasswordSwitch::DiscountService)) {
        return nullptr;
    }
    return ref.order;
}

// A keypad value read like a typed one: without its sign, and "no value" (-1) when not finite.
Real KeypadValue(double value) {
    return std::isfinite(value) ? std::fabs(value) : -1;
}

// The value the person gives, or nothing on cancel: the keypad with touch control, else an input
// box. An unreadable entry is -1.
std::optional<Real> AskValue(Terminal& terminal, const QString& keypadMode, double keypadStart, int caption,
                             int prompt, const QString& boxStart, QChar separator) {
    UserPrompts& prompts = terminal.prompts();
    if (terminal.settings.CheckBox_IspSensor) {
        const std::optional<double> value = prompts.AskKeypadNumber(keypadMode, keypadStart);
        if (!value) {
            return std::nullopt;
        }
        return KeypadValue(*value);
    }
    const std::optional<QString> text =
        prompts.AskText(terminal.Message(caption), terminal.Message(prompt), boxStart);
    if (!text) {
        return std::nullopt;
    }
    return ReadNumber(*text, separator);
}

// The discount percent for a typed whole value; a value above 100 is an amount of money and becomes
// the percent it makes of the order's lines. Nothing when it cannot be a percent.
std::optional<int> DiscountPercent(const Settings& settings, const AListStol& order, Real typed,
                                   QChar separator) {
    Real percent = std::trunc(typed);
    if (percent > kMaxPercent) {
        const Real orderSum = SumOrderLines(settings, order, separator).before;
        // No discount larger than the order, and none on an order without a positive sum.
        if (orderSum <= 0 || orderSum < percent) {
            return std::nullopt;
        }
        percent = std::trunc(percent / orderSum * 100);
    }
    if (!(percent >= 0 && percent <= kMaxPercent)) {
        return std::nullopt;
    }
    return static_cast<int>(percent);
}

// The service amount for the text typed in the input box: "p%" is p percent (whole, at most 100)
// of the service base, anything else the amount itself. Nothing for an unreadable entry.
std::optional<Real> ServiceAmountFromText(const Settings& settings, const AListStol& order,
                                          const QString& text, QChar separator) {
    const QString entry = text.trimmed();
    if (entry.endsWith(QLatin1Char('%'))) {
        const Real typed = ReadNumber(entry.chopped(1), separator);
        if (typed < 0) {
            return std::nullopt;
        }
        const Real percent = std::min(std::trunc(typed), kMaxPercent);
        return percent / 100 * ServiceChargeBase(settings, SumOrderLines(settings, order, separator));
    }
    const Real amount = ReadNumber(entry, separator);
    if (amount < 0) {
        return std::nullopt;
    }
    return amount;
}

// The end of a discount or service command: the totals recomputed, then the common end of an
// order command.
void EndDiscountCommand(Terminal& terminal, AListStol& order, QChar separator) {
    OrderTotals(terminal.settings, order, separator);
    FinishOrderCommand(terminal);
}

}  // namespace

bool SetDiscountByHand(Terminal& terminal, QChar separator) {
    AListStol* const order = GuardedCurrentOrder(terminal);
    if (order == nullptr) {
        return false;
    }
    const std::optional<Real> typed = AskValue(terminal, kDiscountKeypadMode, order->Skidka, kMsgDiscount,
                                               kMsgEnterDiscount, QString::number(order->Skidka), separator);
    if (!typed) {
        return false;
    }
    const std::optional<int> percent = DiscountPercent(terminal.settings, *order, *typed, separator);
    if (!percent) {
        return false;
    }
    order->Skidka = static_cast<Byte>(*percent);
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, *order, OrderChange::Bill);
    const QString percentText = QString::number(*percent);
    LogAction(terminal, kLogDiscountSet, 0, 0, percentText);
    ShowOnCustomerDisplay(terminal, terminal.Message(kMsgOrderDiscount),
                          terminal.Message(kMsgDiscount) + QStringLiteral(": ") + percentText);
    EndDiscountCommand(terminal, *order, separator);
    return true;
}

bool SetServiceByHand(Terminal& terminal, QChar separator) {
    const Settings& settings = terminal.settings;
    if (!settings.CheckBox_NadbObsluz || !settings.CheckBox_IzmNadbObsluz) {
        return false;
    }
    AListStol* const order = GuardedCurrentOrder(terminal);
    if (order == nullptr) {
        return false;
    }
    std::optional<Real> amount;
    if (settings.CheckBox_IspSensor) {
        const std::optional<double> value =
            terminal.prompts().AskKeypadNumber(kServiceKeypadMode, order->Obsluz);
        if (value && KeypadValue(*value) >= 0) {
            amount = KeypadValue(*value);
        }
    } else {
        const std::optional<QString> text = terminal.prompts().AskText(
            terminal.Message(kMsgService), terminal.Message(kMsgEnterServiceAmount),
            MoneyText(settings, order->Obsluz, separator));
        if (text) {
            amount = ServiceAmountFromText(settings, *order, *text, separator);
        }
    }
    if (!amount) {
        return false;
    }
    // An amount too large to be money leaves the charge as it was.
    const std::optional<Real> charge = TryRoundMoney(settings, *amount, separator);
    if (!charge) {
        return false;
    }
    ShowOnCustomerDisplay(
        terminal, terminal.Message(kMsgOrderService),
        terminal.Message(kMsgService) + QStringLiteral(": ") + MoneyText(settings, *amount, separator));
    order->Obsluz = *charge;
    order->IzmObsl = true;
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, *order, OrderChange::Bill);
    LogAction(terminal, kLogServiceChargeChanged, kLogObjectOrder, order->IDZAK, QString());
    EndDiscountCommand(terminal, *order, separator);
    return true;
}

}  // namespace qv
