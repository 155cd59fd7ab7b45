// Correcting a line's quantity: relative entries, the removal password, accounting of the removed
// part, refusals to the kitchen, stock, removing the line, and what Enter does on other rows.
#include <gtest/gtest.h>

#include "files/action_log_codes.h"
#include "hall/order_editing_fixture.h"
#include "hall/orders/order_quantity.h"

namespace qv {
namespace {

using test::OrderEditingTest;
using QuestionKind = test::ScriptedPrompts::QuestionKind;
using test::kSoupId;
using test::kTeaId;
// The decimal separator given to each correction.
const QChar kPoint = QLatin1Char('.');

// Each quantity test works on table index 4, check 0, shown as "5.1".
class QuantityTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(4, 0);
    }
    bool Correct(int row) { return CorrectQuantity(terminal, row, kPoint); }
};

TEST(QuantityEntry, RelativeAndPlainEntries) {
    struct Case {
        const char* entry;
        Real old;
        std::optional<Real> expected;
    } const cases[] = {
        {"+2", 3, 5},          {"-5", 3, -2},          {"- 1.5", 3, 1.5},        {"2,5", 3, 2.5},
        {" 4 ", 3, 4},         {"+", 3, std::nullopt}, {"abc", 3, std::nullopt}, {"-x", 3, std::nullopt},
        {"1.23456", 0, 1.235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(QuantityFromEntry(QString::fromUtf8(c.entry), c.old, kPoint), c.expected);
    }
}

// 3 is raised to 5: DAT_OTM resets to 1.0 and the line gets kEditNow. The prompt is titled with
// the dish name and starts from 3. The customer display line ends with 500.00, that is 5 × 100.00,
// and a single refresh cycle runs.
TEST_F(QuantityTest, PlusTwoRaisesThreeToFive) {
    // With the database and orders added at once, the command ends with a refresh cycle.
    terminal.settings.DataMode = kDatabaseMode;
    AListStolB& line = PutLine(4, 0, kSoupId, 3);
    line.DAT_OTM = 45001.1;
    prompts.textAnswers = {QStringLiteral("+2")};
    ASSERT_TRUE(Correct(0));
    EXPECT_EQ(line.Kol, 5);
    EXPECT_EQ(line.DAT_OTM, 1.0);
    EXPECT_EQ(line.DAT_IZM, test::kEditNow);
    EXPECT_FALSE(Current().ZapBD);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Количество Борщ"));
    EXPECT_EQ(prompts.questions[0].initialText, QStringLiteral("3")) << "the box starts from the quantity";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].code, kLogDishQuantityCorrected);
    EXPECT_EQ(logged[0].objectId, kSoupId);
    EXPECT_EQ(logged[0].text, QStringLiteral("Борщ - 5.1 - 3 -> 5"));
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_TRUE(displayed[0].first.endsWith(QStringLiteral("500.00")));
    EXPECT_EQ(syncs, 1);
}

// A cancel, an unchanged value and unreadable text each refuse without touching the check. Row 1
// is the blank row after the only line, so no prompt opens for it.
TEST_F(QuantityTest, CancelUnchangedOrUnreadableChangesNothing) {
    AListStolB& line = PutLine(4, 0, kSoupId, 3);
    prompts.textAnswers = {std::nullopt, QStringLiteral("3"), QStringLiteral("три")};
    EXPECT_FALSE(Correct(0));
    EXPECT_FALSE(Correct(0));
    EXPECT_FALSE(Correct(0));
    EXPECT_EQ(line.Kol, 3);
    EXPECT_TRUE(Current().ZapBD);
    EXPECT_EQ(Current().DAT_IZM, test::kEditEarlier);
    EXPECT_FALSE(Correct(1));  // not a line: nothing asked
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// Under touch control the keypad is asked instead of the text box, and it starts from the current
// quantity of 2.
TEST_F(QuantityTest, KeypadWithTouchControl) {
    terminal.settings.CheckBox_IspSensor = true;
    AListStolB& line = PutLine(4, 0, kSoupId, 2);
    prompts.keypadAnswers = {4.0};
    ASSERT_TRUE(Correct(0));
    EXPECT_EQ(line.Kol, 4);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].kind, QuestionKind::KeypadNumber);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("k"));
    EXPECT_EQ(prompts.questions[0].initialNumber, 2.0) << "the keypad starts from the quantity";
}

// Table 5 has tea on check 0 and soup 3 on the current check 2. "-5" brings the soup below zero,
// which removes the line. The emptied check 2 drops out, check 0 becomes current with PozZak
// following, and the strip is left with one check and hides. The change is logged as a removal,
// not a correction.
TEST_F(QuantityTest, MinusFiveOnThreeRemovesTheLineAndCheckZeroBecomesCurrent) {
    PutLine(4, 0, kTeaId, 1);
    MakeCurrent(4, 2);
    PutLine(4, 2, kSoupId, 3);
    strip = TabsForTable(terminal, 4);
    ASSERT_TRUE(strip.Visible());
    prompts.textAnswers = {QStringLiteral("-5")};
    ASSERT_TRUE(Correct(0));
    EXPECT_TRUE(Check(4, 2).PLStol.empty());
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
    EXPECT_EQ(Table(4).PozZak, 0);
    EXPECT_EQ(strip.checks, std::vector<int>{0});
    EXPECT_FALSE(strip.Visible());
    EXPECT_EQ(LoggedCodes(), std::vector<int>{kLogDishRemoved});
}

// A case for the removal password: sent amount, printed bill, the entry and whether the password
// is asked.
struct PasswordCase {
    const char* name;
    Real sent;
    bool printed;
    const char* entry;
    bool removalPasswordAsked;
};

// The removal password "55" is asked only when a sent line or a line on a printed bill is lowered;
// then "54" refuses and "55" lets the change through. In the other cases no password answer is
// used, and the leftovers are cleared before the next case.
TEST_F(QuantityTest, RemovalPasswordOnlyWhenReducingASentLineOrPrintedBill) {
    SetPasswords(&Settings::CheckBox_ParolUdalBl, &Settings::Password_ParolUdalBl, QStringLiteral("55"));
    const PasswordCase cases[] = {
        {"reducing a sent line", 2, false, "1", true},
        {"reducing on a printed bill", 0, true, "1", true},
        {"increasing a sent line", 2, false, "4", false},
        {"reducing an unsent line", 0, false, "1", false},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        Current().PLStol.clear();
        AListStolB& line = PutLine(4, 0, kSoupId, 3, c.sent);
        Current().BPChek = c.printed;
        prompts.questions.clear();
        // A wrong password refuses; the right one lets the change through.
        prompts.textAnswers = {QString::fromUtf8(c.entry), QString::fromUtf8(c.entry)};
        prompts.passwordAnswers = {QStringLiteral("54"), QStringLiteral("55")};
        if (c.removalPasswordAsked) {
            EXPECT_FALSE(Correct(0));
            EXPECT_EQ(line.Kol, 3);
            EXPECT_TRUE(Correct(0));
            EXPECT_TRUE(prompts.AllAnswersUsed());
        } else {
            EXPECT_TRUE(Correct(0));
            EXPECT_EQ(prompts.passwordAnswers.size(), 2u);
            prompts.passwordAnswers.clear();
            prompts.textAnswers.clear();
        }
        // Every entry here is a plain number, so its value is the new quantity.
        EXPECT_EQ(line.Kol, QString::fromUtf8(c.entry).toDouble());
    }
}

// The line holds 4, of which 3 are sent, and stock is 10. "-3" refuses because the reason window
// is cancelled, and nothing is recorded. "-1" then lowers to 3 and records one soup on table 5
// with the waiter and reason, books it once, returns 1 to stock (11), and logs removal then
// correction. Since all 3 sent stay, nothing is refused.
TEST_F(QuantityTest, ReductionIsRecordedRefusedAndReturnedToStock) {
    Settings& s = terminal.settings;
    s.CheckBox_VUchetUdal = true;
    s.CheckBox_VUchetUdalPS = true;
    s.CheckBox_ChekUdlBl = true;
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    Dish(kSoupId).KolSL = 10;
    Current().Naim_OB = QStringLiteral("Анна");
    AListStolB& line = PutLine(4, 0, kSoupId, 4, 3);
    prompts.textAnswers = {QStringLiteral("-3"), QStringLiteral("-1")};
    prompts.removalReasonAnswers = {std::nullopt,
                                    RemovalReasonChoice{QStringLiteral("Гость передумал"), true}};

    EXPECT_FALSE(Correct(0));  // the removal window was cancelled
    EXPECT_EQ(line.Kol, 4);
    EXPECT_TRUE(terminal.cash.RemovedDishList.empty());

    ASSERT_TRUE(Correct(0));
    EXPECT_EQ(line.Kol, 3);
    ASSERT_EQ(terminal.cash.RemovedDishList.size(), 1u);
    const AListUdalBl& record = *terminal.cash.RemovedDishList[0];
    EXPECT_EQ(record.ID, kSoupId);
    EXPECT_EQ(record.Kol, 1);
    EXPECT_EQ(record.Stol, 5);
    EXPECT_EQ(record.NChet, Current().NChek);
    EXPECT_EQ(record.Kto, QStringLiteral("Анна"));
    EXPECT_EQ(record.Prim, QStringLiteral("Гость передумал"));
    EXPECT_EQ(record.Spis, 1);
    EXPECT_EQ(RemovedDishesBooked(), 1);
    // Sent 3, 3 stay: nothing to refuse.
    EXPECT_TRUE(refusals.empty());
    EXPECT_DOUBLE_EQ(Dish(kSoupId).KolSL, 11);
    EXPECT_EQ(LoggedCodes(), (std::vector<int>{kLogDishRemoved, kLogDishQuantityCorrected}));

    prompts.textAnswers = {QStringLiteral("1")};
    prompts.removalReasonAnswers = {RemovalReasonChoice{}};
    // 3 lowered to 1 is below the 3 sent, so 2 are refused to the kitchen, the sent amount drops
    // to 1 and stock rises to 13.
    ASSERT_TRUE(Correct(0));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].quantity, 2);
    EXPECT_EQ(refusals[0].line.Naim, QStringLiteral("Борщ"));
    EXPECT_EQ(line.BilPet, 1);
    EXPECT_DOUBLE_EQ(Dish(kSoupId).KolSL, 13);
}

// With CheckBox_VnUdBlChek on, lowering an unsent line on an unprinted bill records nothing. Once
// BPChekR is set, the next reduction is recorded.
TEST_F(QuantityTest, UnsentReductionIsRecordedOnlyWhenEveryRemovalCounts) {
    Settings& s = terminal.settings;
    s.CheckBox_VUchetUdal = true;
    s.CheckBox_VnUdBlChek = true;  // only sent lines or printed bills
    PutLine(4, 0, kSoupId, 3);
    prompts.textAnswers = {QStringLiteral("2")};
    ASSERT_TRUE(Correct(0));
    EXPECT_TRUE(terminal.cash.RemovedDishList.empty());
    Current().BPChekR = true;
    prompts.textAnswers = {QStringLiteral("1")};
    ASSERT_TRUE(Correct(0));
    EXPECT_EQ(terminal.cash.RemovedDishList.size(), 1u);
}

// With a stock of 1, "+2" is refused; "+1" passes and empties the stock.
TEST_F(QuantityTest, IncreaseNeedsStock) {
    Settings& s = terminal.settings;
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    Dish(kSoupId).KolSL = 1;
    AListStolB& line = PutLine(4, 0, kSoupId, 1);
    prompts.textAnswers = {QStringLiteral("+2"), QStringLiteral("+1")};
    EXPECT_FALSE(Correct(0));
    EXPECT_EQ(line.Kol, 1);
    ASSERT_TRUE(Correct(0));
    EXPECT_EQ(line.Kol, 2);
    EXPECT_DOUBLE_EQ(Dish(kSoupId).KolSL, 0);
}

// Row 4 is service while CheckBox_IzmNadbObsluz is on, and "25" sets it and marks it changed. Row
// 2 sets the discount to 20. With that setting off, Enter on row 4 sets the discount instead, to
// 5.
TEST_F(QuantityTest, EnterOnOtherRowsSetsServiceOrDiscount) {
    Settings& s = terminal.settings;
    s.CheckBox_NadbObsluz = true;
    s.CheckBox_IzmNadbObsluz = true;
    PutLine(4, 0, kSoupId, 2);
    Current().Skidka = 10;
    // Rows: line 0, blank 1, discount 2, blank 3, service 4, blank 5, total 6.
    prompts.textAnswers = {QStringLiteral("25"), QStringLiteral("20"), QStringLiteral("5")};
    ASSERT_TRUE(ChangeFocusedRow(terminal, 4, kPoint));
    EXPECT_DOUBLE_EQ(Current().Obsluz, 25);
    EXPECT_TRUE(Current().IzmObsl);
    ASSERT_TRUE(ChangeFocusedRow(terminal, 2, kPoint));
    EXPECT_EQ(Current().Skidka, 20);
    s.CheckBox_IzmNadbObsluz = false;
    ASSERT_TRUE(ChangeFocusedRow(terminal, 4, kPoint));
    EXPECT_EQ(Current().Skidka, 5);
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

}  // namespace
}  // namespace qv
