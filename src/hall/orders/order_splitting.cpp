#include "hall/orders/order_splitting.h"

#include <algorithm>
#include <memory>

#include "hall/access/access.h"
#include "hall/orders/order_editing.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr Real kLeastQuantity = 0.001;
constexpr Real kLeastSplitQuantity = 2;
// Quantities are kept to three decimals: values closer than this are equal.
constexpr Real kQuantityTolerance = 0.0005;

// A new portion of `source`: a line of the dish as the menu gives it now, the modifier of the
// source and nothing else of it (no notes, no ready mark, no kitchen note).
std::unique_ptr<AListStolB> NewPortion(const Settings& settings, const AListBl& dish,
                                       const AListStolB& source, Real quantity) {
    auto part = std::make_unique<AListStolB>();
    InitOrderLine(*part);
    FillLineFromDish(*part, dish);
    part->Modif = source.Modif;
    part->IDModif = source.IDModif;
    part->Kol = quantity;
    part->Cena = RoundMoney(settings, dish.Cena);
    return part;
}

// Splits one line: it keeps one portion and the rest follows as new lines at the end of `lines`.
void SplitLine(const Settings& settings, const AListBl& dish, AListStolB& line,
               OwnedList<AListStolB>& lines) {
    Real rest = RoundQuantity(line.Kol - 1);
    Real carriedSent = std::max<Real>(0, RoundQuantity(line.BilPet - 1));
    Real carriedReady = std::max<Real>(0, RoundQuantity(line.GotBl - 1));
    line.Kol = 1;
    line.BilPet = std::min<Real>(line.BilPet, 1);
    line.GotBl = std::min<Real>(line.GotBl, 1);
    const AListStolB source = line;
    while (rest >= kLeastQuantity) {
        const Real portion = std::min<Real>(1, rest);
        auto part = NewPortion(settings, dish, source, portion);
        part->BilPet = std::min(portion, carriedSent);
        part->GotBl = std::min(portion, carriedReady);
        lines.push_back(std::move(part));
        rest = RoundQuantity(rest - portion);
        carriedSent = std::max<Real>(0, RoundQuantity(carriedSent - 1));
        carriedReady = std::max<Real>(0, RoundQuantity(carriedReady - 1));
    }
}

}  // namespace

bool SplitLines(Terminal& terminal, const std::vector<int>& selectedRows) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return false;
    }
    AListStol& order = *ref.order;
    const std::vector<int> lines = SelectedLineIndexes(order, selectedRows);
    if (lines.empty() || OrderRuleDenied(terminal)) {
        return false;
    }
    const std::size_t linesBefore = order.PLStol.size();
    bool split = false;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        AListStolB& line = *order.PLStol[*it];
        const AListBl* const dish = FindDish(terminal, line.ID);
        if (line.Kol < kLeastSplitQuantity - kQuantityTolerance || dish == nullptr) {
            continue;
        }
        SplitLine(terminal.settings, *dish, line, order.PLStol);
        split = true;
    }
    if (!split) {
        return false;
    }
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Lines);
    // The new portions follow the lines the check had; they carry the change's stamp.
    for (std::size_t k = linesBefore; k < order.PLStol.size(); ++k) {
        StampLine(order, *order.PLStol[k]);
    }
    FinishOrderCommand(terminal);
    return true;
}

}  // namespace qv
