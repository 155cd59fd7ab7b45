#include "hall/orders/order_adding.h"

#include <cmath>
#include <memory>
#include <optional>

#include "files/action_log_codes.h"
#include "hall/access/access.h"
#include "hall/devices/customer_display_lines.h"
#include "hall/menu/stop_list.h"
#include "hall/orders/order_editing.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/data_mode_policy.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr Real kLeastQuantity = 0.001;
constexpr TDateTime kNotReady = 1.0;  // the ready mark of a line the kitchen has still to make

// The quantity as it is added: a negative or unreadable one counts as 1, three decimals kept.
Real NormalisedAddedQuantity(Real quantity) {
    if (!std::isfinite(quantity) || quantity < 0) {
        return 1;
    }
    return RoundQuantity(quantity);
}

// The last line of the dish without notes or modifier: the line an addition joins.
AListStolB* MergeLine(AListStol& order, Integer dishId) {
    for (auto it = order.PLStol.rbegin(); it != order.PLStol.rend(); ++it) {
        AListStolB* const line = it->get();
        if (line != nullptr && line->ID == dishId && line->Prim == 0 && line->Modif.isEmpty()) {
            return line;
        }
    }
    return nullptr;
}

const AListOB* StaffMemberNamed(const Terminal& terminal, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) {
        return nullptr;
    }
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member != nullptr && member->Naim_OB.trimmed() == wanted) {
            return member.get();
        }
    }
    return nullptr;
}

const AListOB* StaffMemberWithCode(const Terminal& terminal, const QString& code) {
    for (const auto& member : terminal.catalogue.StaffList) {
        if (member != nullptr && CodeMatchesPassword(code, member->Parol)) {
            return member.get();
        }
    }
    return nullptr;
}

// The first line of an empty check makes it a new order: it gets its check number, the table's
// discount (extra table properties), and its waiter's role, or with personal passwords the waiter
// who gave the last code.
void StartNewOrder(Terminal& terminal, const AListStolK& table, AListStol& order) {
    const Settings& s = terminal.settings;
    AssignCheckNumber(terminal, order);
    if (s.Panel_IspDopStol && order.Skidka == 0) {
        order.Skidka = table.Skidka;
    }
    if (!s.Panel_IspDanBO) {
        return;
    }
    if (const AListOB* chosen = StaffMemberNamed(terminal, order.Naim_OB)) {
        order.Otvets = chosen->Otvets;
        return;
    }
    if (s.CheckBox_IspCvOfPar && order.ID_OB < 1) {
        if (const AListOB* signedIn = StaffMemberWithCode(terminal, terminal.hall.LastEnteredCode)) {
            order.ID_OB = signedIn->ID;
            order.Naim_OB = signedIn->Naim_OB;
            order.Otvets = signedIn->Otvets;
        }
    }
}

// The modifier a new line of the dish takes. Nothing to take: an empty choice. Nothing at all
// (std::nullopt): the addition stops.
std::optional<ModifierChoice> ModifierForNewLine(Terminal& terminal, const AListBl& dish, bool merge,
                                                 const AListStolB* templateLine) {
    if (merge && dish.ObzModif) {
        const std::optional<ModifierChoice> chosen = terminal.hallPrompts().ChooseModifier(terminal);
        if (!chosen) {
            return std::nullopt;
        }
        // A modifier added in the window has no database id yet: the data are saved so that it gets
        // one, and the person adds the dish again.
        if (ModifierWaitsForStoring(terminal.settings, chosen->id)) {
            ShowWarning(terminal, terminal.Message(kMsgModifierNotStored));
            terminal.services.catalogueStore().PublishCatalogue(terminal);
            return std::nullopt;
        }
        return chosen;
    }
    if (!merge && templateLine != nullptr) {
        return ModifierChoice{templateLine->Modif, templateLine->IDModif};
    }
    return ModifierChoice{};
}

}  // namespace

AListStolB* AddDishToOrder(Terminal& terminal, AListBl& dish, bool merge, const AListStolB* templateLine,
                           bool redraw, Real quantity) {
    if (terminal.hall.editing.additionsSuspended) {
        return nullptr;
    }
    const Settings& s = terminal.settings;
    const Real q = NormalisedAddedQuantity(quantity);
    // Not enough left: nothing is added, and nothing is said.
    if (!StockCovers(s, dish, q) || q < kLeastQuantity) {
        return nullptr;
    }
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return nullptr;
    }
    AListStol& order = *ref.order;

    AListStolB* line = merge && !s.CheckBox_NeSumBlDoZk ? MergeLine(order, dish.ID) : nullptr;
    if (line != nullptr) {
        line->Kol = RoundQuantity(line->Kol + q);
        line->DAT_OTM = kNotReady;
    } else {
        // Asked before anything changes, so that a cancelled choice leaves the check as it was.
        const std::optional<ModifierChoice> modifier =
            ModifierForNewLine(terminal, dish, merge, templateLine);
        if (!modifier) {
            return nullptr;
        }
        const bool newOrder = order.PLStol.empty();
        if (newOrder) {
            StartNewOrder(terminal, *ref.table, order);
        }
        auto fresh = std::make_unique<AListStolB>();
        InitOrderLine(*fresh);
        FillLineFromDish(*fresh, dish);
        fresh->Modif = modifier->text;
        fresh->IDModif = modifier->id;
        fresh->Kol = q;
        fresh->Cena = RoundMoney(s, dish.Cena);
        if (newOrder && NewOrderLogged(s)) {
            LogAction(terminal, kLogOrderAdded, kLogObjectNone, 0,
                      TableCheckText(terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex));
        }
        order.PLStol.push_back(std::move(fresh));
        line = order.PLStol.back().get();
    }

    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Lines);
    StampLine(order, *line);
    const Real total = OrderTotals(s, order).total;
    ShowLineOnCustomerDisplay(terminal, dish.Naim_Bl, RoundMoney(s, q * dish.Cena), total);
    if (redraw) {
        TellViewsOfChangedTables(terminal);
        emit terminal.notifications.orderViewChanged();
        SyncOrders(terminal);
    }
    // Every quantity ordered through the menu leaves the stock, fractions included, since removing
    // the line gives back whatever it held.
    if (merge) {
        TakeStock(terminal, dish, q);
    }
    return line;
}

bool AddOneOffDish(Terminal& terminal) {
    const Settings& s = terminal.settings;
    OrderEditingState& state = terminal.hall.editing;
    if (s.CheckBox_ZaprDobOtdel || state.additionsSuspended || !EditableCurrentOrder(terminal)) {
        return false;
    }
    if (OrderRuleDenied(terminal)) {
        return false;
    }
    OneOffDish preset;
    preset.portion = state.lastOneOffDish.portion;
    preset.unitId = state.lastOneOffDish.unitId;
    preset.unitName = state.lastOneOffDish.unitName;
    preset.role = state.lastOneOffDish.role;
    const std::optional<OneOffDish> card = terminal.hallPrompts().AskOneOffDish(terminal, preset);
    if (!card) {
        return false;
    }
    const std::optional<Real> price =
        card->price >= 0 ? TryRoundMoney(s, card->price) : std::optional<Real>();
    if (!price) {
        ShowWarning(terminal, terminal.Message(kMsgWrongPrice));
        return false;
    }
    // The card is modal, yet the order is looked up again rather than trusted across it.
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return false;
    }
    AListStol& order = *ref.order;
    AssignCheckNumber(terminal, order);

    auto line = std::make_unique<AListStolB>();
    InitOrderLine(*line);
    line->ID = OneOffDishId(s);
    line->Naim = card->name;
    line->Naim_nBl = card->name;
    line->Cena = *price;
    line->CenaKalk = std::isfinite(card->purchasePrice) ? RoundPurchase(card->purchasePrice) : 0;
    line->Porc = card->portion;
    line->Otvets = card->role;
    line->OtvKuh = card->station;
    line->EdIzm = card->unitName;
    order.PLStol.push_back(std::move(line));
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Lines);
    StampLine(order, *order.PLStol.back());

    state.lastOneOffDish.portion = card->portion;
    state.lastOneOffDish.unitId = card->unitId;
    state.lastOneOffDish.unitName = card->unitName;
    state.lastOneOffDish.role = card->role;
    LogAction(terminal, kLogDishAddedSeparately, kLogObjectNone, 0, card->name);
    FinishOrderCommand(terminal);
    return true;
}

}  // namespace qv
