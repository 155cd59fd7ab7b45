#pragma once

// Money and quantity arithmetic: rounding as a price, a purchase price, a portion and a quantity,
// the texts of those values, reading a typed number, a line's amount after its discount and the
// totals of an order with its discount amount and service charge.
//
// Money is a double in the currency's main unit. A rounded value is produced as a text with the
// decimal separator of the system and read back, so what is shown and what is stored agree. The
// separator of every operation can be given; without it the system's is taken.

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/records.h"
#include "model/settings.h"

namespace qv {

// Values of the PriceRounding setting: the step prices are rounded to.
enum PriceRoundingStep : std::uint8_t {
    kRoundToHundredth = 1,  // 0.01
    kRoundToTenth = 2,      // 0.10
    kRoundToOne = 3,
    kRoundToTen = 4,
    kRoundToHundred = 5,
    kRoundToThousand = 6,
};

// Values of ServiceChargeKind: how the service charge is computed.
enum ServiceChargeMethod : std::uint8_t {
    kServiceFixedAmount = 0,
    kServicePercent = 1,
    kServicePerGuest = 2,
};

// The method the service charge is computed by, the one resolution every computation of the charge
// uses: the stored `ServiceChargeKind`, except that per guest works as percent while the number of
// guests is not recorded (`CheckBox_Klient` off), and a kind outside 0..2 counts as percent, the
// kind the settings correction gives it on reading.
ServiceChargeMethod EffectiveServiceMethod(const Settings& settings);

// The service method and value as the settings page's choice is applied: the kind becomes the
// effective method, and for percent the value becomes a whole number 0..100 (a value above 100
// becomes 10); the other methods keep any non-negative real.
void ResolveServiceMethodOnApply(Settings& settings);

// The decimal separator of the system's number format ("," or "."), what people read and type.
QChar SystemDecimalSeparator();

// The value rounded to the PriceRounding step. A value the rounding cannot represent (not finite,
// or too large for the cut) and a step outside 1..6 give 0.
Real RoundMoney(const Settings& settings, Real x, QChar separator = SystemDecimalSeparator());
// As RoundMoney, but a value the rounding cannot represent gives nothing instead of 0.
std::optional<Real> TryRoundMoney(const Settings& settings, Real x,
                                  QChar separator = SystemDecimalSeparator());
// The money text: two or one decimals for the steps 0.01 and 0.10, a whole number for the others;
// "0" when the value cannot be represented.
QString MoneyText(const Settings& settings, Real x, QChar separator = SystemDecimalSeparator());
// MoneyText with its first comma replaced by a point.
QString MoneyDisplayText(const Settings& settings, Real x, QChar separator = SystemDecimalSeparator());

// Rounded as a purchase price: to 0.01 whatever the price step.
Real RoundPurchase(Real x, QChar separator = SystemDecimalSeparator());
// The 0.01 text with its first comma replaced by a point.
QString PurchaseDisplayText(Real x, QChar separator = SystemDecimalSeparator());
// Rounded as a portion: to 0.001.
Real RoundPortion(Real x, QChar separator = SystemDecimalSeparator());

// The quantity text: a whole value as an integer, otherwise the value to 0.001 with three decimals,
// which become an integer again when they round to ",000".
QString QuantityText(Real x, QChar separator = SystemDecimalSeparator());
// QuantityText read back: how every quantity is normalised.
Real RoundQuantity(Real x, QChar separator = SystemDecimalSeparator());
// QuantityText with its first comma replaced by a point.
QString QuantityDisplayText(Real x, QChar separator = SystemDecimalSeparator());

// A number typed by a person, with either decimal separator; the sign is dropped, so the result is
// never negative. An unreadable text (empty, letters, not finite, out of range) gives -1, which
// callers take as "no value".
Real ReadNumber(const QString& text, QChar separator = SystemDecimalSeparator());

// The `count` lowest bits of `bits` as "0" and "1", the highest first.
QString NoteBits(Byte bits, int count);

// The line's amount after its discount: the line's own fixed percent (PostSkid) when it has one or
// takes no order discount (NotSkid), else the order's percent. Not rounded.
Real LineAmountAfterDiscount(const Settings& settings, const AListStolB& line, int orderDiscount,
                             QChar separator = SystemDecimalSeparator());

// The money of one order.
struct OrderSums {
    Real before = 0;          // the lines at their prices
    Real after = 0;           // the lines after their discounts
    Real exempt = 0;          // the lines the service charge leaves out
    Real discountAmount = 0;  // before - after; the order view shows it while the order has a discount
    Real serviceAmount = 0;   // the service charge
    Real total = 0;           // after + service
};

// The sums of the lines (before, after, exempt) and the discount amount; service and total are
// left 0. Each sum is rounded after every addition.
OrderSums SumOrderLines(const Settings& settings, const AListStol& order,
                        QChar separator = SystemDecimalSeparator());

// The amount a percent of the service charge is taken of: the lines before or after the discount,
// by the base setting, less the exempt lines; never below 0.
Real ServiceChargeBase(const Settings& settings, const OrderSums& sums);

// Whether the order pays no service charge: staff are recorded, the charge is limited to waiters'
// orders (`CheckBox_IspObsluzOf`) and the order's role is not the waiter.
bool ServiceChargeWaived(const Settings& settings, const AListStol& order);

// The service charge the method gives the order, money-rounded; 0 when it is waived.
Real ComputedServiceCharge(const Settings& settings, const AListStol& order, const OrderSums& sums,
                           QChar separator = SystemDecimalSeparator());

// The totals of the order. Sets the order's `Obsluz` to the service charge: 0 while the charge is
// off, the stored value while it was set by hand (`IzmObsl`), else computed by the service method.
OrderSums OrderTotals(const Settings& settings, AListStol& order, QChar separator = SystemDecimalSeparator());

}  // namespace qv
