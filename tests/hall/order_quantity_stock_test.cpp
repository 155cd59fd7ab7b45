// Raising or lowering a line's quantity against the stop list by dish count: a raise takes stock, a
// raise the stock does not cover is refused with the menu's stock message, a lowering gives back.
#include <gtest/gtest.h>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_quantity.h"

namespace qv {
namespace {

using test::kSoupId;
using test::OrderEditingTest;

// Shown when a counted dish runs out; the longer text below is used when CheckBox_NulOtklBl is on.
const QString kRunOut = QStringLiteral("Данное блюдо уже закончилось.");
const QString kRunOutLeavesMenu =
    QStringLiteral("Данное блюдо уже закончилось. И поэтому оно будет исключено из меню.");

// One case on a line of 2: the starting stock and flags, the entry, and the expected outcome.
struct StockCase {
    const char* name;
    Real stock;
    bool unlimited;
    bool countsDishes;  // the stop list is on and counts dishes
    bool leavesMenu;    // CheckBox_NulOtklBl
    const char* entry;  // typed on a line of 2
    bool changed;
    Real stockAfter;
    QString message;  // empty: nothing shown
    bool dishOnAfter;
};

class QuantityStockTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(4, 0);
    }
};

// On a line of 2, with stock 5, "+2" raises to 4 and leaves 3. With stock 2, "4" uses it all: the
// change passes but the run-out message still shows, and the dish leaves the menu if that is on.
// Stock 1 or 1.5 cannot cover a raise of 2 or 1.6, so those are refused. An unlimited dish, or a
// stop list that counts something else, touches no stock, and "-1" gives 1 back to an empty stock.
TEST_F(QuantityStockTest, RaiseTakesStockOrIsRefusedWithTheStockMessage) {
    const StockCase cases[] = {
        {"enough stock", 5, false, true, true, "+2", true, 3, {}, true},
        {"exactly enough", 2, false, true, false, "4", true, 0, kRunOut, true},
        {"exactly enough, the dish leaves the menu", 2, false, true, true, "+2", true, 0, kRunOutLeavesMenu,
         false},
        {"short", 1, false, true, false, "+2", false, 1, kRunOut, true},
        {"short, with leaving the menu on", 1, false, true, true, "4", false, 1, kRunOutLeavesMenu, true},
        {"short by a fraction", 1.5, false, true, false, "3.6", false, 1.5, kRunOut, true},
        {"nothing left", 0, false, true, false, "+1", false, 0, kRunOut, true},
        {"not a counted dish: unlimited", 0, true, true, true, "+2", true, 0, {}, true},
        {"not a counted dish: the stop list counts something else",
         0,
         false,
         false,
         true,
         "+2",
         true,
         0,
         {},
         true},
        {"lowering gives back", 0, false, true, true, "-1", true, 1, {}, true},
    };
    Settings& s = terminal.settings;
    s.CheckBox_IspStopList = true;
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Current().PLStol.clear();
        prompts.messages.clear();
        logged.clear();
        // 1 makes the stop list count dishes; 2 is the value used for the case where it does not.
        s.RadioBox_StopListBl = c.countsDishes ? 1 : 2;
        s.CheckBox_NulOtklBl = c.leavesMenu;
        AListBl& soup = Dish(kSoupId);
        soup.KolSL = c.stock;
        soup.Beskon = c.unlimited;
        // Switched back on because an earlier case took the dish off the menu.
        soup.Blud_Isp = true;
        AListStolB& line = PutLine(4, 0, kSoupId, 2);
        // The expected quantity comes from the same parser, so "+2" on a line of 2 means 4.
        const Real wanted = QuantityFromEntry(QString::fromUtf8(c.entry), 2, QLatin1Char('.')).value();
        prompts.textAnswers = {QString::fromUtf8(c.entry)};

        EXPECT_EQ(CorrectQuantity(terminal, 0, QLatin1Char('.')), c.changed);
        EXPECT_DOUBLE_EQ(line.Kol, c.changed ? wanted : 2);
        EXPECT_DOUBLE_EQ(soup.KolSL, c.stockAfter);
        EXPECT_EQ(soup.Blud_Isp, c.dishOnAfter);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.messages.empty())
                << prompts.MessageTexts().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text.trimmed(), c.message);
            EXPECT_EQ(prompts.messages[0].kind, MessageKind::Information);
        }
        // A refused raise leaves the check as it was: not changed, not logged.
        EXPECT_EQ(Current().ZapBD, !c.changed);
        EXPECT_EQ(Current().DAT_IZM, c.changed ? test::kEditNow : test::kEditEarlier);
        EXPECT_EQ(logged.size(), c.changed ? 1u : 0u);
        EXPECT_TRUE(prompts.AllAnswersUsed());
    }
}

// A keypad answer of 3 on a line of 1 needs 2 more, but only 1 is in stock, so the raise is
// refused with the same run-out text as a typed entry.
TEST_F(QuantityStockTest, RefusedRaiseOnTheKeypadShowsTheSameMessage) {
    Settings& s = terminal.settings;
    s.CheckBox_IspSensor = true;
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    Dish(kSoupId).KolSL = 1;
    AListStolB& line = PutLine(4, 0, kSoupId, 1);
    prompts.keypadAnswers = {3.0};
    EXPECT_FALSE(CorrectQuantity(terminal, 0, QLatin1Char('.')));
    EXPECT_EQ(line.Kol, 1);
    EXPECT_EQ(prompts.MessageTexts().join(QString()).trimmed(), kRunOut);
}

}  // namespace
}  // namespace qv
