// The figures of a payment and the discount card's part in it: the advance spent, the growing
// discount, the discount kept as bonus, and everything put back when the payment does not go
// through.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "checks/payment_figures.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// Builds an order with one line per (quantity, price) pair and the given discount percent; every
// line is open to the discount.
AListStol OrderOf(std::initializer_list<std::pair<Real, Real>> lines, Byte discount = 0) {
    AListStol order;
    order.Skidka = discount;
    for (const auto& [quantity, price] : lines) {
        auto line = std::make_unique<AListStolB>();
        line->Kol = quantity;
        line->Cena = price;
        line->NotSkid = false;
        order.PLStol.push_back(std::move(line));
    }
    return order;
}

// A 5 percent service charge, with method 1 taking the charge from the sum before the discount.
Settings PercentServiceSettings() {
    Settings s;
    s.CheckBox_NadbObsluz = true;
    s.ServiceChargeKind = kServicePercent;
    s.ServiceChargeValue = 5;
    s.Radio_MetdRashObs1 = 1;
    return s;
}

TEST(PaymentFigures, TheBillExampleAndItsBiggerBrother) {
    const Settings s = PercentServiceSettings();
    struct Case {
        AListStol order;
        Real before, after, discount, charge, total, quantity;
    };
    // First row: 10 percent of 399.99 is 39.999, giving a discount of 40.00 and 359.99 after it.
    // The charge is 5 percent of 399.99, about 19.9995, giving 20.00, so the total is 379.99. The
    // second row gives a discount of 89.47 and a charge of 44.74, so the total is 805.26 + 44.74 =
    // 850.00. The third shows that quantity is the sum of line quantities, 0.5, and that the
    // charge applies even without a discount.
    Case cases[] = {
        {OrderOf({{2, 150}, {1, 99.99}}, 10), 399.99, 359.99, 40.00, 20.00, 379.99, 3},
        {OrderOf({{2, 150}, {1, 99.99}, {1, 494.74}}, 10), 894.73, 805.26, 89.47, 44.74, 850.00, 4},
        {OrderOf({{0.5, 100}}), 50, 50, 0, 2.5, 52.5, 0.5},
    };
    for (const Case& c : cases) {
        const PaymentFigures f = ComputePaymentFigures(s, c.order);
        EXPECT_DOUBLE_EQ(f.sums.before, c.before);
        EXPECT_DOUBLE_EQ(f.sums.after, c.after);
        EXPECT_DOUBLE_EQ(f.sums.discountAmount, c.discount);
        EXPECT_DOUBLE_EQ(f.charge, c.charge);
        EXPECT_DOUBLE_EQ(f.total, c.total);
        EXPECT_DOUBLE_EQ(f.quantity, c.quantity);
    }
}

TEST(PaymentFigures, TheChargeSetByHandOrSwitchedOffIsTheStoredOneAndWaitersOnlyWaivesIt) {
    Settings s = PercentServiceSettings();
    AListStol order = OrderOf({{1, 200}});
    // With IzmObsl set, the order's stored charge of 7 is used as is. When it is cleared, the
    // charge is recomputed as 5 percent of 200, which is 10.
    order.Obsluz = 7;
    order.IzmObsl = true;
    EXPECT_DOUBLE_EQ(ComputePaymentFigures(s, order).charge, 7);
    order.IzmObsl = false;
    EXPECT_DOUBLE_EQ(ComputePaymentFigures(s, order).charge, 10);
    s.CheckBox_NadbObsluz = false;
    order.Obsluz = 0;
    EXPECT_DOUBLE_EQ(ComputePaymentFigures(s, order).total, 200);
    s.CheckBox_NadbObsluz = true;
    // With these two settings and a barman responsible for the order, the charge is 0 even though
    // a stored value is marked as set.
    s.Panel_IspDanBO = true;
    s.CheckBox_IspObsluzOf = true;
    order.Otvets = kResponsibleBarman;
    order.IzmObsl = true;
    EXPECT_DOUBLE_EQ(ComputePaymentFigures(s, order).charge, 0);
}

TEST(CardAdvance, PaysWhatItCanOfTheTotal) {
    const Settings s;
    struct Case {
        Real cardAdvance, total, orderAdvance, cardLeft;
    } cases[] = {
        {300, 850, 300, 0},
        {1000, 850, 850, 150},
        {850, 850, 850, 0},
        {0.004, 850, 0, 0.004},  // below a cent: nothing is spent
    };
    for (const Case& c : cases) {
        AListKlSkid card;
        card.Avans = c.cardAdvance;
        AListStol order;
        SpendCardAdvance(s, card, order, c.total);
        EXPECT_DOUBLE_EQ(order.Avans, c.orderAdvance) << c.cardAdvance;
        EXPECT_DOUBLE_EQ(card.Avans, c.cardLeft) << c.cardAdvance;
    }
}

TEST(GrowingDiscount, EveryStepBelowTheNewPurchasesGivesItsPercentInFileModeOnly) {
    OwnedList<DiscountStep> steps;
    // Steps from 0 give 3 percent, from 5000 give 5, and from 10000 give 7.
    for (const auto& [sum, percent] : {std::pair<Real, Byte>{0, 3}, {5000, 5}, {10000, 7}}) {
        steps.push_back(std::make_unique<DiscountStep>(DiscountStep{0, sum, percent, false}));
    }
    struct Case {
        Real purchases, paid;
        std::uint8_t kind;
        bool fileMode;
        Byte discount;
    } cases[] = {
        {4800, 300, 1, true, 5},   // 5100 passes the 5000 step
        {4600, 300, 1, true, 3},   // 4900 stays on the first step
        {9999, 1, 1, true, 5},     // exactly 10000 is not above the step
        {4800, 300, 0, true, 2},   // a fixed discount stays
        {4800, 300, 1, false, 2},  // not recomputed with the shared database
    };
    for (const Case& c : cases) {
        Settings s;
        s.DiscountKind = c.kind;
        // The default DataMode serves as file mode; only kDatabaseMode is set explicitly.
        s.DataMode = c.fileMode ? s.DataMode : kDatabaseMode;
        AListKlSkid card;
        card.Skidka = 2;
        card.Summa = c.purchases;
        card.UtogSm = c.purchases + 1000;
        AddCardPurchases(s, steps, card, c.paid);
        EXPECT_EQ(card.Skidka, c.discount) << c.purchases << " kind " << int(c.kind);
        // Whatever happens to the discount, both sums grow by the payment and the card is marked
        // changed.
        EXPECT_DOUBLE_EQ(card.Summa, c.purchases + c.paid);
        EXPECT_DOUBLE_EQ(card.UtogSm, c.purchases + 1000 + c.paid);
        EXPECT_TRUE(card.Izm);
    }
}

TEST(DiscountAsBonus, TheGuestPaysTheUndiscountedSumAndTheCardKeepsTheDiscount) {
    Settings s = PercentServiceSettings();
    s.Radio_MetdRashObs1 = 0;  // the charge follows the sum after the discount
    AListStol order = OrderOf({{1, 850}}, 10);
    order.BPChek = true;
    order.Avans = 20;
    PaymentFigures f = ComputePaymentFigures(s, order);
    ASSERT_DOUBLE_EQ(f.sums.discountAmount, 85);
    // The charge follows the discounted sum: 5 percent of 765 is 38.25.
    ASSERT_DOUBLE_EQ(f.charge, 38.25);
    AListKlSkid card;
    card.Avans = 15;
    TurnDiscountIntoBonus(s, card, order, f.sums.discountAmount, f);
    // The card's 15 plus the discount of 85 gives 100. The order's discount, its advance of 20 and
    // its bonus flag are cleared, so the guest pays the full 850. The charge is recomputed as
    // 42.5, giving a total of 892.5.
    EXPECT_DOUBLE_EQ(card.Avans, 100);
    EXPECT_EQ(order.Skidka, 0);
    EXPECT_DOUBLE_EQ(order.Avans, 0);
    EXPECT_FALSE(order.BPChek);
    EXPECT_DOUBLE_EQ(f.sums.after, 850);
    EXPECT_DOUBLE_EQ(f.charge, 42.5);
    EXPECT_DOUBLE_EQ(f.total, 892.5);
    EXPECT_DOUBLE_EQ(f.sums.discountAmount, 85);  // still booked as the discount
}

TEST(CardUndo, PutsTheCardAndTheOrderBackAsTheyWere) {
    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    auto terminal = test::NewTerminalIn(folder.path(), prompts);
    auto client = std::make_unique<AListKlSkid>();
    client->Kod = QStringLiteral("77");
    client->Avans = 300;
    client->Skidka = 3;
    client->Summa = 4800;
    client->UtogSm = 9000;
    terminal->customers.CardClientList.push_back(std::move(client));
    // The card is found by its code in the terminal's client list; an empty code finds no card.
    AListKlSkid* card = CardClientOf(*terminal, QStringLiteral("77"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(CardClientOf(*terminal, QString()), nullptr);
    // A full copy is kept so the whole card can be compared after the undo.
    const AListKlSkid before = *card;

    Settings& s = terminal->settings;
    s.DiscountKind = 1;
    terminal->customers.DiscountStepList.push_back(
        std::make_unique<DiscountStep>(DiscountStep{0, 5000, 5, false}));
    AListStol order = OrderOf({{1, 850}}, 3);
    order.BPChek = true;
    // The undo record holds the card, its discount and advance, the sum paid, and the order's
    // discount, advance and bonus flag as they were before the payment.
    const CardPaymentUndo undo{card, card->Skidka, card->Avans, 850, order.Skidka, order.Avans, order.BPChek};
    // The card's purchases move from 4800 to 5650, past the 5000 step, so its discount changes to
    // 5. Spending its advance then moves 300 to the order.
    AddCardPurchases(s, terminal->customers.DiscountStepList, *card, 850);
    SpendCardAdvance(s, *card, order, 850);
    order.Skidka = 0;
    order.BPChek = false;
    UndoCardPayment(s, order, undo);
    AListKlSkid after = *card;
    // Izm is copied from the snapshot, so the comparison covers every field except whether the
    // card was marked changed.
    after.Izm = before.Izm;
    EXPECT_EQ(after, before);
    EXPECT_EQ(order.Skidka, 3);
    // The order's advance goes back to 0 and the card gets its 300 again.
    EXPECT_DOUBLE_EQ(order.Avans, 0);
    EXPECT_TRUE(order.BPChek);
}

}  // namespace
}  // namespace qv
