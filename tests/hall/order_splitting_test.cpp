// Splitting lines into single portions: the portions, the split line's price kept and the menu
// price for the new ones, sent and ready quantities shared out, and the stock left alone.
#include <gtest/gtest.h>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_splitting.h"

namespace qv {
namespace {

using test::kSoupId;
using test::kTeaId;
using test::OrderEditingTest;

class SplittingTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(2, 0);
    }
    std::vector<Real> Sent() const {
        std::vector<Real> sent;
        for (const auto& line : GetOrder(const_cast<Terminal&>(terminal), 2, 0).order->PLStol) {
            sent.push_back(line->BilPet);
        }
        return sent;
    }
};

TEST_F(SplittingTest, ThreeAndAHalfGiveOneOneOneAndAHalfNewOnesAtTheMenuPrice) {
    // With the database and orders added at once, the command ends with a refresh cycle.
    terminal.settings.DataMode = kDatabaseMode;
    AListStolB& line = PutLine(2, 0, kSoupId, 3.5, 2.5);
    line.Cena = 90;  // the price the order was taken at
    line.GotBl = 1.2;
    line.Modif = QStringLiteral("без сметаны");
    line.IDModif = 4;
    Dish(kSoupId).Cena = 120;  // the menu price has changed since
    Settings& s = terminal.settings;
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    Dish(kSoupId).KolSL = 0;  // nothing left: the portions are ordered already

    ASSERT_TRUE(SplitLines(terminal, {0}));
    const AListStol& check = Current();
    EXPECT_EQ(Quantities(check), (std::vector<Real>{1, 1, 1, 0.5}));
    EXPECT_EQ(Sent(), (std::vector<Real>{1, 1, 0.5, 0}));
    std::vector<Real> ready;
    std::vector<Real> prices;
    for (const auto& part : check.PLStol) {
        prices.push_back(part->Cena);
        EXPECT_EQ(part->ID, kSoupId);
        EXPECT_EQ(part->Modif, QStringLiteral("без сметаны"));
        EXPECT_EQ(part->IDModif, 4);
        ready.push_back(part->GotBl);
    }
    EXPECT_EQ(ready, (std::vector<Real>{1, 0.2, 0, 0}));
    EXPECT_EQ(prices, (std::vector<Real>{90, 120, 120, 120}));
    EXPECT_DOUBLE_EQ(Dish(kSoupId).KolSL, 0);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(check.ZapBD);
    EXPECT_EQ(check.DAT_IZM, test::kEditNow);
    EXPECT_EQ(viewSpy->count(), 1);
    EXPECT_EQ(syncs, 1);
}

TEST_F(SplittingTest, OnlyLinesOfTwoOrMoreOfADishStillOnTheMenu) {
    PutLine(2, 0, kTeaId, 1.5);
    AListStolB& gone = PutLine(2, 0, kSoupId, 3);
    gone.ID = 999;  // dish since removed from the menu
    EXPECT_FALSE(SplitLines(terminal, {0, 1}));
    EXPECT_EQ(Quantities(Current()), (std::vector<Real>{1.5, 3}));
    EXPECT_TRUE(Current().ZapBD);

    PutLine(2, 0, kTeaId, 2);
    ASSERT_TRUE(SplitLines(terminal, {0, 1, 2}));
    EXPECT_EQ(Quantities(Current()), (std::vector<Real>{1.5, 3, 1, 1}));
}

TEST_F(SplittingTest, RefusedWhileLockedOrWithoutPassword) {
    PutLine(2, 0, kSoupId, 2);
    terminal.hall.OrderEditLocked = true;
    EXPECT_FALSE(SplitLines(terminal, {0}));
    terminal.hall.OrderEditLocked = false;
    SetPasswords(&Settings::CheckBox_ParolZakaz, &Settings::Password_ParolZakaz, QStringLiteral("11"));
    prompts.passwordAnswers = {std::nullopt};
    EXPECT_FALSE(SplitLines(terminal, {0}));
    EXPECT_EQ(Quantities(Current()), std::vector<Real>{2});
}

}  // namespace
}  // namespace qv
