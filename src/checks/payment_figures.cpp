/*
 * Computes a payment's quantity, sums, service charge and total, and applies a discount card to an
 * order. The card effects are growing purchases and discount steps, discount turned into card
 * advance, and the advance spent against the total. UndoCardPayment restores what a
 * CardPaymentUndo recorded when the payment does not go through. Money results are passed through
 * RoundMoney at each step.
 */
#include "checks/payment_figures.h"

#include "model/data_mode_policy.h"
#include "model/settings.h"
#include "model/terminal.h"

namespace qv {

namespace {
// `DiscountKind`: the card's discount grows with its purchases.
constexpr std::uint8_t kGrowingCardDiscount = 1;
}  // namespace

// Linear search; the first client with a matching code wins, and no match gives null.
AListKlSkid* CardClientOf(Terminal& terminal, const QString& code) {
    if (code.isEmpty()) {
        return nullptr;
    }
    for (const auto& client : terminal.customers.CardClientList) {
        if (client->Kod == code) {
            return client.get();
        }
    }
    return nullptr;
}

Real PaymentServiceCharge(const Settings& settings, const AListStol& order, const OrderSums& sums) {
    // A waived charge wins over both the stored and the computed one.
    if (ServiceChargeWaived(settings, order)) {
        return 0;
    }
    // The stored Obsluz is used, rounded, while the charge setting is off or the order's charge
    // was set by hand (IzmObsl).
    if (!settings.CheckBox_NadbObsluz || order.IzmObsl) {
        return RoundMoney(settings, order.Obsluz);
    }
    return ComputedServiceCharge(settings, order, sums);
}

PaymentFigures ComputePaymentFigures(const Settings& settings, const AListStol& order) {
    PaymentFigures figures;
    for (const auto& line : order.PLStol) {
        // Each line's quantity is rounded before summing, so the count matches the displayed
        // quantities.
        figures.quantity += RoundQuantity(line->Kol);
    }
    figures.sums = SumOrderLines(settings, order);
    figures.charge = PaymentServiceCharge(settings, order, figures.sums);
    // Example: after 1000 and charge 100 give a total of 1100.
    figures.total = RoundMoney(settings, figures.sums.after + figures.charge);
    return figures;
}

void RecomputeAfterSum(const Settings& settings, const AListStol& order, Real after,
                       PaymentFigures& figures) {
    // Only the discounted sum changes. The before, exempt and discount sums stay, and the charge
    // is recomputed from them.
    figures.sums.after = after;
    figures.charge = PaymentServiceCharge(settings, order, figures.sums);
    figures.total = RoundMoney(settings, figures.sums.after + figures.charge);
}

void AddCardPurchases(const Settings& settings, const OwnedList<DiscountStep>& steps, AListKlSkid& card,
                      Real total) {
    // Steps apply only with the growing discount at payment, DiscountKind 1, and a non-empty step
    // list. Purchases are added in every case.
    if (GrowingDiscountAtPayment(settings) && settings.DiscountKind == kGrowingCardDiscount &&
        !steps.empty()) {
        for (const auto& step : steps) {
            // Each step below the new purchases overwrites the percent, so the last qualifying
            // step in list order wins. Example: Summa 900 and total 200 give 1100; with steps
            // 500:3, 1000:5 and 2000:7 the card ends at 5.
            if (step->Summa < card.Summa + total) {
                card.Skidka = step->Skidka;
            }
        }
    }
    card.Summa = RoundMoney(settings, card.Summa + total);
    card.UtogSm = RoundMoney(settings, card.UtogSm + total);
    // Marks the card as changed.
    card.Izm = true;
}

void TurnDiscountIntoBonus(const Settings& settings, AListKlSkid& card, AListStol& order, Real discount,
                           PaymentFigures& figures) {
    // The discount joins any advance already on the card.
    card.Avans = RoundMoney(settings, card.Avans + discount);
    order.Avans = 0;
    order.Skidka = 0;
    order.BPChek = false;
    // The guest pays the undiscounted lines: after grows by the discount, and the charge and total
    // follow.
    RecomputeAfterSum(settings, order, RoundMoney(settings, figures.sums.after + discount), figures);
}

void SpendCardAdvance(const Settings& settings, AListKlSkid& card, AListStol& order, Real total) {
    const Real advance = RoundMoney(settings, card.Avans);
    // An advance below a cent is left on the card, and the order's advance is not touched.
    if (advance < 0.01) {
        return;
    }
    // Example: advance 300 against total 200 leaves 100 on the card and 200 on the order. Advance
    // 150 against 200 puts 150 on the order and leaves the card at 0.
    if (advance > total) {
        card.Avans = RoundMoney(settings, advance - total);
        order.Avans = total;
    } else {
        order.Avans = advance;
        card.Avans = 0;
    }
}

void UndoCardPayment(const Settings& settings, AListStol& order, const CardPaymentUndo& undo) {
    // The card is restored only when one was recorded. Its discount and advance are put back
    // outright, while its purchase totals have the added amount subtracted.
    if (undo.card != nullptr) {
        AListKlSkid& card = *undo.card;
        card.Skidka = undo.cardDiscount;
        card.Avans = undo.cardAdvance;
        card.Summa = RoundMoney(settings, card.Summa - undo.addedPurchases);
        card.UtogSm = RoundMoney(settings, card.UtogSm - undo.addedPurchases);
    }
    order.Skidka = undo.orderDiscount;
    order.Avans = undo.orderAdvance;
    order.BPChek = undo.orderBillPrinted;
}

}  // namespace qv
