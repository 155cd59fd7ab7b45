#include "hall/menu/bar_codes.h"

#include <cmath>

#include "hall/access/access.h"
#include "hall/access/work_modes.h"
#include "hall/menu/menu_panel.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

constexpr int kMinimumCodeLength = 5;
constexpr int kWeightCodeLength = 13;
constexpr QChar kWeightCodeMark = QLatin1Char('2');

// The first switched-on dish of a switched-on type whose code is `code`.
const AListBl* DishWithCode(const Terminal& terminal, const QString& code) {
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (!type || !type->Tip_Isp) {
            continue;
        }
        for (const auto& dish : type->Bludi) {
            if (dish && dish->Blud_Isp && dish->Strih == code) {
                return dish.get();
            }
        }
    }
    return nullptr;
}

// The weight of a weight code: the digits after the dish part up to the check digit, divided by
// the power of ten of the settings. The check digit guards the scan and is no part of the weight:
// "2" + item + "01500" + check reads 1.5 with the power 3. Nothing when no weight is there.
std::optional<Real> WeightOf(const Terminal& terminal, const QString& code, int dishPartLength) {
    const QString weightDigits = code.mid(dishPartLength, code.size() - 1 - dishPartLength);
    if (weightDigits.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong weight = weightDigits.toLongLong(&ok);
    if (!ok || weight <= 0) {
        return std::nullopt;
    }
    const Real quantity =
        static_cast<Real>(weight) / std::pow(10.0, static_cast<int>(terminal.settings.SpinEdit_CtepVes));
    return RoundQuantity(quantity) > 0 ? std::optional<Real>(quantity) : std::nullopt;
}

// A dish, a card, or neither (then reported when `report` holds).
std::optional<DishToAdd> HandleCode(Terminal& terminal, const QString& code, bool report) {
    const BarCodeMatch match = FindDishByBarCode(terminal, code);
    if (match.outcome == BarCodeOutcome::Dish) {
        return match.dish;
    }
    const bool cardApplied = match.outcome == BarCodeOutcome::NotADish &&
                             terminal.services.discountCards().ApplyCardCode(terminal, code);
    if (!cardApplied && report) {
        ReportWrongBarCode(terminal, code);
    }
    return std::nullopt;
}

}  // namespace

BarCodeMatch FindDishByBarCode(const Terminal& terminal, const QString& code) {
    if (code.size() < kMinimumCodeLength) {
        return {};
    }
    if (code.size() == kWeightCodeLength && code.front() == kWeightCodeMark) {
        const int dishPartLength = terminal.settings.SpinEdit_KolCfVK;
        const AListBl* dish = DishWithCode(terminal, code.left(dishPartLength));
        const std::optional<Real> weight =
            dish != nullptr ? WeightOf(terminal, code, dishPartLength) : std::nullopt;
        if (!weight) {
            return {BarCodeOutcome::NotADish, std::nullopt};
        }
        return {BarCodeOutcome::Dish, DishToAdd{dish->ID, *weight, true}};
    }
    const AListBl* dish = DishWithCode(terminal, code);
    if (dish == nullptr) {
        return {BarCodeOutcome::NotADish, std::nullopt};
    }
    return {BarCodeOutcome::Dish, DishToAdd{dish->ID, 1, true}};
}

bool BarCodeFieldReady(const Terminal& terminal, const BarCodeFieldState& state) {
    return terminal.run.CurrentMode == kModeHall && terminal.settings.CheckBox_IspStrih && !state.suspended &&
           !terminal.hall.OrderEditLocked;
}

void ReportWrongBarCode(Terminal& terminal, const QString& code) {
    const QString message = terminal.Message(kMsgWrongBarCode);
    if (terminal.settings.RadioBox_PoluSoob1 == 1) {
        ShowWarning(terminal, code + QStringLiteral(" - ") + message);
        return;
    }
    emit terminal.notifications.alert(QStringLiteral("<br><b>") + code.toHtmlEscaped() +
                                      QStringLiteral(" - ") + message.toHtmlEscaped() +
                                      QStringLiteral("</b>"));
}

std::optional<DishToAdd> ProcessBarCodeField(Terminal& terminal, BarCodeFieldState& state,
                                             const QString& fieldText, bool orderListEnabled) {
    if (!BarCodeFieldReady(terminal, state)) {
        // What the field collected while a dialog asked, or while bar codes could not be taken,
        // is dropped, and the next tick handles the field again.
        state.suspended = false;
        return std::nullopt;
    }
    // One path at a time: the timer and the clock leave the field alone while this one asks.
    state.suspended = true;
    const bool denied = orderListEnabled && OrderRuleDenied(terminal);
    std::optional<DishToAdd> chosen;
    if (!denied && !CurrentCheckIsDelivery(terminal)) {
        const QString code = DigitsOnly(fieldText);
        if (code.size() >= kMinimumCodeLength) {
            chosen = HandleCode(terminal, code, true);
        }
    }
    state.suspended = false;
    return chosen;
}

std::optional<DishToAdd> EnterBarCodeByHand(Terminal& terminal, BarCodeFieldState& state,
                                            bool orderListEnabled) {
    if (!orderListEnabled || CurrentCheckIsDelivery(terminal) || OrderRuleDenied(terminal)) {
        return std::nullopt;
    }
    // Stays set after the box: the first tick afterwards drops what the field collected meanwhile.
    state.suspended = true;
    const QString caption = terminal.Message(kMsgBarCode);
    const std::optional<QString> typed =
        terminal.prompts().AskText(caption, caption + QStringLiteral(": "), QString());
    if (!typed) {
        return std::nullopt;
    }
    const QString code = DigitsOnly(*typed);
    std::optional<DishToAdd> chosen;
    if (!code.isEmpty()) {
        chosen = HandleCode(terminal, code, true);
    }
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    return chosen;
}

}  // namespace qv
