/*
 * Keeps the per-dish stock of the stop list when the stop list counts dishes. StockCounted decides
 * which dishes take part. StockCovers checks an order against the stock, TakeStock lowers the
 * stock and may switch the dish off, and ReturnStock raises it and switches the dish back on.
 * Stock values go through RoundQuantity, and comparisons use a tolerance so that three-decimal
 * values compare as equal.
 */
#include "hall/menu/stop_list.h"

#include <cmath>

#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// Quantities are kept to three decimals: values closer than this are equal.
constexpr Real kQuantityTolerance = 0.0005;

}  // namespace

bool StopListCountsDishes(const Settings& settings) {
    return settings.CheckBox_IspStopList && settings.RadioBox_StopListBl == 1;
}

bool StockCounted(const Settings& settings, const AListBl& dish) {
    return StopListCountsDishes(settings) && !dish.Beskon;
}

bool StockCovers(const Settings& settings, const AListBl& dish, Real quantity) {
    // The tolerance lets a request for all of the stock pass despite floating-point error; e.g. a
    // stock of 2.000 and a quantity of 2.0004 still passes.
    return !StockCounted(settings, dish) || dish.KolSL - quantity > -kQuantityTolerance;
}

void ShowDishRunOut(Terminal& terminal) {
    QString text = terminal.Message(kMsgDishRunOut);
    if (terminal.settings.CheckBox_NulOtklBl) {
        text += QLatin1Char(' ') + terminal.Message(kMsgLeavesTheMenu);
    }
    ShowWarning(terminal, text, MessageKind::Information);
}

void TakeStock(Terminal& terminal, AListBl& dish, Real quantity) {
    const Settings& s = terminal.settings;
    if (!StockCounted(s, dish) || quantity <= 0) {
        return;
    }
    // The run-out message appears only when this take empties the stock exactly, within the
    // tolerance. Taking more than is left lowers the stock below zero without the message.
    if (std::abs(dish.KolSL - quantity) < kQuantityTolerance) {
        ShowDishRunOut(terminal);
        if (s.CheckBox_NulOtklBl && dish.Blud_Isp) {
            dish.Blud_Isp = false;
            dish.Blud_Izm = true;
            emit terminal.notifications.menuChanged();
        }
    }
    dish.KolSL = RoundQuantity(dish.KolSL - quantity);
    // The data is marked changed only when the stock is kept locally; otherwise this function
    // changes the stock in memory alone.
    if (StockKeptLocally(s)) {
        terminal.MarkDataChanged();
    }
}

void ReturnStock(Terminal& terminal, Integer dishId, Real quantity) {
    const Settings& s = terminal.settings;
    // Returns are applied only when the stock is kept locally; a zero or negative quantity gives
    // nothing back.
    if (!StockKeptLocally(s) || quantity <= 0) {
        return;
    }
    AListBl* const dish = FindDish(terminal, dishId);
    if (dish == nullptr || !StockCounted(s, *dish)) {
        return;
    }
    dish->KolSL = RoundQuantity(dish->KolSL + quantity);
    terminal.MarkDataChanged();
    // A dish that was switched off comes back on as soon as any stock returns, even when the stock
    // is still at or below zero.
    if (!dish->Blud_Isp) {
        dish->Blud_Isp = true;
        dish->Blud_Izm = true;
        emit terminal.notifications.menuChanged();
    }
}

}  // namespace qv
