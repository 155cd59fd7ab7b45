#pragma once

// The figures of a payment and what the guest's discount card does to them: the growing discount,
// the offer to turn the discount into card bonus, and the card's advance spent on the order.

#include "model/money.h"
#include "model/records.h"

namespace qv {

struct Settings;
class Terminal;

// The discount-card client with the code `code`: the first in the list; none for an empty code.
AListKlSkid* CardClientOf(Terminal& terminal, const QString& code);

// The money of the order being paid.
struct PaymentFigures {
    OrderSums sums;     // before (S1), after (S2), exempt (X), discountAmount (D)
    Real quantity = 0;  // the dishes: the sum of the rounded quantities (Q)
    Real charge = 0;    // the service charge (C)
    Real total = 0;     // after the discount with the charge (T)
};

// The service charge at payment: the stored one while the charge is off or was set by hand, else
// by the service method; none when the order's role does not pay it.
Real PaymentServiceCharge(const Settings& settings, const AListStol& order, const OrderSums& sums);

// The figures of `order` as it stands.
PaymentFigures ComputePaymentFigures(const Settings& settings, const AListStol& order);

// The figures once the lines are paid at `after` instead of their discounted sum (the discount
// turned into card bonus): the charge and the total follow.
void RecomputeAfterSum(const Settings& settings, const AListStol& order, Real after, PaymentFigures& figures);

// What the card and the order were before the payment touched them, to put back when it does not
// go through.
struct CardPaymentUndo {
    AListKlSkid* card = nullptr;
    Byte cardDiscount = 0;
    Real cardAdvance = 0;
    Real addedPurchases = 0;  // added to the card's `Summa` and `UtogSm`
    Byte orderDiscount = 0;
    Real orderAdvance = 0;
    bool orderBillPrinted = false;
};

// The card's purchases grow by `total`; with the growing discount (file mode only) every step below
// the new purchases, in list order, gives the card its percent. The card is marked changed.
void AddCardPurchases(const Settings& settings, const OwnedList<DiscountStep>& steps, AListKlSkid& card,
                      Real total);

// The discount `discount` goes onto the card as bonus: the guest pays the undiscounted sum, the
// order loses its discount, advance and printed bill.
void TurnDiscountIntoBonus(const Settings& settings, AListKlSkid& card, AListStol& order, Real discount,
                           PaymentFigures& figures);

// The card's advance pays what it can of `total`: the order's advance is what was taken.
void SpendCardAdvance(const Settings& settings, AListKlSkid& card, AListStol& order, Real total);

// Puts the card and the order back as `undo` remembers them.
void UndoCardPayment(const Settings& settings, AListStol& order, const CardPaymentUndo& undo);

}  // namespace qv
