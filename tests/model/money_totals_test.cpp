// A line's amount after its discount and the totals of an order: discount amount, exempt lines,
// the three service methods and both bases, a charge set by hand, the waiter-only charge.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/money.h"
#include "model/records.h"
#include "model/settings.h"

namespace qv {
namespace {

// Tests that build orders from small line records and check the money helpers against worked
// numbers. LineAmountAfterDiscount covers one line, while SumOrderLines and OrderTotals cover an
// order's running sums, discount, exempt amount, service charge and total. EffectiveServiceMethod,
// ResolveServiceMethodOnApply and ServiceChargeBase decide which service method applies and what
// base it uses. MakeLine, MakeOrder and ServiceOn build the inputs, and each case starts from a
// default Settings and switches on only what it tests. OrderTotals also writes the charge back
// into the order's Obsluz, so the tests check that field too. kComma is the QChar passed to every
// call.
const QChar kComma = QLatin1Char(',');

// One line's inputs: kol times cena is the line's sum before discounts (2 x 10 gives 20). Setting
// notSkid keeps the order discount off the line, postSkid is the line's own percent, and prim
// holds note bits such as kNoteTakeAway.
struct LineData {
    double kol;
    double cena;
    bool notSkid = false;
    int postSkid = 0;
    Byte prim = 0;
};

// Every line gets ID 1, because no computation here tells lines apart by ID. postSkid is narrowed
// to Byte.
AListStolB MakeLine(const LineData& data) {
    AListStolB line;
    line.ID = 1;
    line.Kol = data.kol;
    line.Cena = data.cena;
    line.NotSkid = data.notSkid;
    line.PostSkid = static_cast<Byte>(data.postSkid);
    line.Prim = data.prim;
    return line;
}

// The discount lands in Skidka as a Byte. Each line is heap-allocated and owned by the order's
// PLStol through unique_ptr.
AListStol MakeOrder(const std::vector<LineData>& lines, int discount = 0) {
    AListStol order;
    order.Skidka = static_cast<Byte>(discount);
    for (const LineData& data : lines) {
        order.PLStol.push_back(std::make_unique<AListStolB>(MakeLine(data)));
    }
    return order;
}

// Switches the service charge on with the given kind and value. Every other setting keeps its
// default.
Settings ServiceOn(int method, double value) {
    Settings settings;
    settings.CheckBox_NadbObsluz = true;
    settings.ServiceChargeKind = static_cast<std::uint8_t>(method);
    settings.ServiceChargeValue = value;
    return settings;
}

TEST(LineAmountTest, OwnPercentOrderPercentOrNone) {
    struct Case {
        LineData line;
        int orderDiscount;
        double amount;
    };
    // Traced: 2 x 10 = 20 less the order's 10 % is 18, and 100 % leaves 0. With notSkid set and
    // postSkid 5, the line still takes its own 5 % and gives 19, so notSkid blocks only the order
    // discount. A negative price gives a negative amount: -10 less 10 % is -9.
    const std::vector<Case> cases{
        {{2, 10}, 10, 18},          {{2, 10}, 0, 20},
        {{2, 10}, 100, 0},          {{2, 10, false, 5}, 10, 19},  // its own percent wins over the order's
        {{2, 10, false, 5}, 0, 19}, {{2, 10, true, 0}, 10, 20},   // takes no order discount at all
        {{2, 10, true, 5}, 10, 19}, {{0.333, 10}, 10, 2.997},     // 3.33 less 10 %, not rounded
        {{1, -10}, 10, -9},
    };
    const Settings settings;
    for (const Case& c : cases) {
        EXPECT_NEAR(LineAmountAfterDiscount(settings, MakeLine(c.line), c.orderDiscount, kComma), c.amount,
                    1e-9)
            << c.line.kol << " x " << c.line.cena << " own " << c.line.postSkid << " order "
            << c.orderDiscount;
    }
    // The line total is rounded as a price first.
    Settings whole;
    whole.PriceRounding = kRoundToOne;
    // 0.333 x 10 = 3.33 rounds to 3 under kRoundToOne, and 10 % off gives 2.7, which is not
    // rounded again afterwards.
    EXPECT_DOUBLE_EQ(LineAmountAfterDiscount(whole, MakeLine({0.333, 10}), 10, kComma), 2.7);
}

TEST(OrderTotalsTest, RunningSumsAreRoundedAfterEachLine) {
    const Settings cents;
    AListStol twoThirds = MakeOrder({{0.333, 10}, {0.333, 10}});
    // Each line is 0.333 x 10 = 3.33, so the cent sum is 6.66.
    EXPECT_DOUBLE_EQ(SumOrderLines(cents, twoThirds, kComma).before, 6.66);
    // 0.006 three times: 0.01, 0.02, 0.03 (rounding the plain sum would give 0.02).
    AListStol small = MakeOrder({{1, 0.006}, {1, 0.006}, {1, 0.006}});
    EXPECT_DOUBLE_EQ(SumOrderLines(cents, small, kComma).before, 0.03);
    Settings whole;
    whole.PriceRounding = kRoundToOne;
    AListStol halves = MakeOrder({{1, 2.5}, {1, 2.5}});
    const OrderSums sums = OrderTotals(whole, halves, kComma);
    EXPECT_DOUBLE_EQ(sums.before, 6);  // 3, then 5.5 -> 6
    EXPECT_DOUBLE_EQ(sums.after, 6);
    EXPECT_DOUBLE_EQ(sums.total, 6);
}

TEST(OrderTotalsTest, DiscountAmountWithOwnPercentsAndExemptLines) {
    const Settings settings;
    // Traced: 100 less 10 % is 90, the own 5 % beats the order's 10 % to give 95, and the notSkid
    // line stays 100. The discount amount is 300 - 285 = 15.
    AListStol order = MakeOrder({{1, 100}, {1, 100, false, 5}, {1, 100, true, 0}}, 10);
    order.Obsluz = 12;  // a stale charge is cleared while the charge is off
    const OrderSums sums = OrderTotals(settings, order, kComma);
    EXPECT_DOUBLE_EQ(sums.before, 300);
    EXPECT_DOUBLE_EQ(sums.after, 285);  // 90 + 95 + 100
    EXPECT_DOUBLE_EQ(sums.discountAmount, 15);
    EXPECT_DOUBLE_EQ(sums.exempt, 100);  // the line without discounts
    EXPECT_DOUBLE_EQ(sums.serviceAmount, 0);
    EXPECT_DOUBLE_EQ(sums.total, 285);
    // The charge is off in default Settings, so OrderTotals writes 0 back into the order.
    EXPECT_EQ(order.Obsluz, 0);
}

// Lines: 2 x 40 = 80 and a 20.00 take-away, so 100 before the discount and 64 + 16 = 80 after it.
// Before the discount, the exempt base is 100 - 20 = 80, and 10 % gives 8. After the discount, the
// base is 80 - 20 = 60, giving 6 at 10 % and 4.2 at 7 %. Per guest is 50 x 3 = 150 on top of 80,
// which makes 230.
TEST(OrderTotalsTest, ServiceChargeByMethodAndBase) {
    // 100.00 of which a 20.00 take-away line, 20 % order discount, three guests.
    struct Case {
        const char* name;
        int method;
        double value;
        int beforeDiscount;  // Radio_MetdRashObs1
        bool takeAwayExempt;
        double service;
        double total;
    };
    const std::vector<Case> cases{
        {"percent of the lines before the discount", kServicePercent, 10, 1, true, 8, 88},
        {"percent of the lines after the discount", kServicePercent, 10, 0, true, 6, 86},
        {"take-away not exempt", kServicePercent, 10, 1, false, 10, 90},
        {"seven percent after the discount", kServicePercent, 7, 0, true, 4.2, 84.2},
        {"fixed amount", kServiceFixedAmount, 15.5, 1, true, 15.5, 95.5},
        {"per guest", kServicePerGuest, 50, 1, true, 150, 230},
        {"unknown method counts as percent", 9, 10, 1, true, 8, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = ServiceOn(c.method, c.value);
        settings.CheckBox_Klient = true;
        settings.Radio_MetdRashObs1 = static_cast<std::uint8_t>(c.beforeDiscount);
        settings.CheckBox_NadbObslu_NV = c.takeAwayExempt;
        AListStol order = MakeOrder({{2, 40}, {1, 20, false, 0, kNoteTakeAway}}, 20);
        order.Klient = 3;
        const OrderSums sums = OrderTotals(settings, order, kComma);
        EXPECT_DOUBLE_EQ(sums.after, 80);
        EXPECT_DOUBLE_EQ(sums.serviceAmount, c.service);
        EXPECT_DOUBLE_EQ(order.Obsluz, c.service);
        EXPECT_DOUBLE_EQ(sums.total, c.total);
        // A computed charge never sets IzmObsl, so the next OrderTotals call recomputes it.
        EXPECT_FALSE(order.IzmObsl);
    }
}

// The one resolution of the service method, as every computation of the charge sees it.
TEST(EffectiveServiceMethodTest, PerGuestWithoutGuestsIsPercent) {
    struct Case {
        int stored;
        bool guests;  // CheckBox_Klient
        ServiceChargeMethod effective;
    };
    // Per guest holds only while CheckBox_Klient is on, and falls back to percent otherwise.
    // Stored values 3 and 255 also fall back to percent, whatever the guest setting.
    const Case cases[] = {
        {kServiceFixedAmount, false, kServiceFixedAmount},
        {kServiceFixedAmount, true, kServiceFixedAmount},
        {kServicePercent, false, kServicePercent},
        {kServicePercent, true, kServicePercent},
        {kServicePerGuest, true, kServicePerGuest},
        {kServicePerGuest, false, kServicePercent},
        {3, true, kServicePercent},
        {255, false, kServicePercent},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.ServiceChargeKind = static_cast<std::uint8_t>(c.stored);
        settings.CheckBox_Klient = c.guests;
        EXPECT_EQ(EffectiveServiceMethod(settings), c.effective) << c.stored << " guests " << c.guests;
    }
}

// The service of one order by every method: 100.00 of which a 20.00 take-away line (exempt), a 20 %
// order discount, three guests.
TEST(OrderTotalsTest, ServiceByMethodWithAndWithoutGuestCounting) {
    struct Case {
        const char* name;
        int method;
        bool guests;         // CheckBox_Klient
        int beforeDiscount;  // Radio_MetdRashObs1: 1 the lines' sum, 0 the sum after the discount
        double value;
        double service;
        double total;
    };
    // The last two cases show a per-guest value of 10 read as 10 % once guest counting is off,
    // giving the same 8 and 6 as the percent cases.
    const Case cases[] = {
        {"fixed amount", kServiceFixedAmount, true, 1, 15.5, 15.5, 95.5},
        {"fixed amount, guests not counted", kServiceFixedAmount, false, 1, 15.5, 15.5, 95.5},
        {"percent of the lines' sum", kServicePercent, true, 1, 10, 8, 88},
        {"percent of the sum after the discount", kServicePercent, true, 0, 10, 6, 86},
        {"per guest: 50.00 x 3 guests", kServicePerGuest, true, 1, 50, 150, 230},
        {"per guest without guest counting: 10 % of the lines' sum", kServicePerGuest, false, 1, 10, 8, 88},
        {"per guest without guest counting: 10 % after the discount", kServicePerGuest, false, 0, 10, 6, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = ServiceOn(c.method, c.value);
        settings.CheckBox_Klient = c.guests;
        settings.Radio_MetdRashObs1 = static_cast<std::uint8_t>(c.beforeDiscount);
        settings.CheckBox_NadbObslu_NV = true;
        AListStol order = MakeOrder({{2, 40}, {1, 20, false, 0, kNoteTakeAway}}, 20);
        order.Klient = 3;
        const OrderSums sums = OrderTotals(settings, order, kComma);
        EXPECT_DOUBLE_EQ(sums.serviceAmount, c.service);
        EXPECT_DOUBLE_EQ(order.Obsluz, c.service);
        EXPECT_DOUBLE_EQ(sums.total, c.total);
    }
}

// Applying the settings page keeps the method as it works, and a percent as a whole 0..100.
TEST(ResolveServiceMethodOnApplyTest, MethodAndValueAsApplied) {
    struct Case {
        int stored;
        bool guests;
        double value;
        int kind;
        double appliedValue;
    };
    // A percent is cut to a whole number (12.9 becomes 12), and anything above 100 becomes 10. A
    // per-guest kind without guest counting is stored as percent, and its value then follows the
    // percent rules, so 250 becomes 10. Fixed and per-guest values keep their cents.
    const Case cases[] = {
        {kServiceFixedAmount, false, 150.75, kServiceFixedAmount, 150.75},
        {kServicePerGuest, true, 50.5, kServicePerGuest, 50.5},
        {kServicePercent, false, 12.9, kServicePercent, 12},
        {kServicePercent, false, 100, kServicePercent, 100},
        {kServicePercent, false, 150, kServicePercent, 10},  // above 100 becomes 10
        {kServicePerGuest, false, 15, kServicePercent, 15},
        {kServicePerGuest, false, 250, kServicePercent, 10},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.ServiceChargeKind = static_cast<std::uint8_t>(c.stored);
        settings.CheckBox_Klient = c.guests;
        settings.ServiceChargeValue = c.value;
        ResolveServiceMethodOnApply(settings);
        EXPECT_EQ(settings.ServiceChargeKind, c.kind) << c.stored << " " << c.value;
        EXPECT_DOUBLE_EQ(settings.ServiceChargeValue, c.appliedValue) << c.stored << " " << c.value;
    }
}

TEST(OrderTotalsTest, ChargeSetByHandStaysWhatTheLinesSay) {
    Settings settings = ServiceOn(kServicePercent, 10);
    AListStol order = MakeOrder({{1, 100}});
    order.Obsluz = 7.77;
    // With IzmObsl set, OrderTotals keeps 7.77 instead of the computed 10 % of 100.
    order.IzmObsl = true;
    OrderSums sums = OrderTotals(settings, order, kComma);
    EXPECT_DOUBLE_EQ(order.Obsluz, 7.77);
    EXPECT_DOUBLE_EQ(sums.serviceAmount, 7.77);
    EXPECT_DOUBLE_EQ(sums.total, 107.77);
    EXPECT_TRUE(order.IzmObsl);
    // Also for an order that is not a waiter's, with the charge limited to waiters.
    settings.Panel_IspDanBO = true;
    settings.CheckBox_IspObsluzOf = true;
    // This combination would zero a computed charge (see the waiter-only test), but the hand-set
    // one survives it.
    order.Otvets = kResponsibleBarman;
    sums = OrderTotals(settings, order, kComma);
    EXPECT_DOUBLE_EQ(sums.serviceAmount, 7.77);
    // With the charge switched off it goes.
    settings.CheckBox_NadbObsluz = false;
    sums = OrderTotals(settings, order, kComma);
    // Turning CheckBox_NadbObsluz off clears even a hand-set charge, so the total falls back to
    // the lines alone.
    EXPECT_EQ(order.Obsluz, 0);
    EXPECT_DOUBLE_EQ(sums.total, 100);
}

TEST(OrderTotalsTest, ChargeOnlyForWaitersWhenStaffAreRecorded) {
    struct Case {
        bool staffRecorded;
        bool waitersOnly;
        Byte role;
        double service;
    };
    // The charge is dropped only when Panel_IspDanBO and CheckBox_IspObsluzOf are both on and the
    // order's Otvets is not kResponsibleWaiter. In every case the stale 3 is replaced.
    const std::vector<Case> cases{
        {true, true, kResponsibleWaiter, 10},  {true, true, kResponsibleBarman, 0},
        {true, true, kResponsibleCashier, 0},  {true, false, kResponsibleBarman, 10},
        {false, true, kResponsibleBarman, 10},
    };
    for (const Case& c : cases) {
        Settings settings = ServiceOn(kServicePercent, 10);
        settings.Panel_IspDanBO = c.staffRecorded;
        settings.CheckBox_IspObsluzOf = c.waitersOnly;
        AListStol order = MakeOrder({{1, 100}});
        order.Otvets = c.role;
        order.Obsluz = 3;
        const OrderSums sums = OrderTotals(settings, order, kComma);
        EXPECT_DOUBLE_EQ(order.Obsluz, c.service) << c.staffRecorded << c.waitersOnly << int{c.role};
        EXPECT_DOUBLE_EQ(sums.total, 100 + c.service);
    }
}

TEST(OrderTotalsTest, ServiceBaseNeverBelowZero) {
    // An exempt line with its own 50 % discount: after 50, exempt 100.
    Settings settings = ServiceOn(kServicePercent, 10);
    settings.Radio_MetdRashObs1 = 0;
    AListStol order = MakeOrder({{1, 100, true, 50}});
    const OrderSums sums = OrderTotals(settings, order, kComma);
    // The after-discount base would be 50 - 100 = -50, and it is clamped to 0, so no negative
    // charge is added.
    EXPECT_DOUBLE_EQ(ServiceChargeBase(settings, sums), 0);
    EXPECT_DOUBLE_EQ(order.Obsluz, 0);
    EXPECT_DOUBLE_EQ(sums.total, 50);
}

TEST(OrderTotalsTest, EmptyOrderAndMissingLines) {
    Settings settings = ServiceOn(kServicePercent, 10);
    AListStol order;
    // A null entry is skipped instead of dereferenced, so the order sums to 0.
    order.PLStol.push_back(nullptr);  // a hole in the list is passed over
    const OrderSums sums = OrderTotals(settings, order, kComma);
    EXPECT_EQ(sums.before, 0);
    EXPECT_EQ(sums.total, 0);
    EXPECT_EQ(order.Obsluz, 0);
}

}  // namespace
}  // namespace qv
