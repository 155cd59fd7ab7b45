// Moving lines and whole orders to another table and check: reading the target, merging, the
// waiter and sums the target takes, refusals, and the target becoming current.
#include <gtest/gtest.h>

#include "files/action_log_codes.h"
#include "hall/order_editing_fixture.h"
#include "hall/orders/order_moving.h"

namespace qv {
namespace {

using test::kSoupId;
using test::kTeaId;
using test::OrderEditingTest;
// This separator is passed to every parse here; the cases below show that a comma is read as well.
const QChar kPoint = QLatin1Char('.');

// The typed text is one-based and the result is zero-based: "5.2" gives table 4, check 1. "5" and
// "5.0" both mean check 0, "20.1" is the last of 20 tables, and "1.25" lands on check index 1.
// Table 0, a table above the count, text that is not a number, empty text and an overflowing
// number all give nullopt.
TEST(MoveTargetText, TableAndCheckFromTheTypedNumber) {
    struct Case {
        const char* text;
        std::optional<MoveTarget> expected;
    } const cases[] = {
        {"5.2", MoveTarget{4, 1}}, {"5", MoveTarget{4, 0}},     {"5.0", MoveTarget{4, 0}},
        {"5,9", MoveTarget{4, 8}}, {"20.1", MoveTarget{19, 0}}, {"1.25", MoveTarget{0, 1}},
        {"0", std::nullopt},       {"0.3", std::nullopt},       {"21", std::nullopt},
        {"abc", std::nullopt},     {"", std::nullopt},          {"1e300", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 20 is the table count the target is checked against.
        EXPECT_EQ(MoveTargetFromText(QString::fromUtf8(c.text), 20, kPoint), c.expected);
    }
}

// Every moving test starts with table 0, check 0 current, which the log texts show as "1.1".
class MovingTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(0, 0);
    }
    // The typed target is queued before the call, because the command reads it from the scripted
    // prompts. The rows are indices of lines in the current check.
    bool MoveLinesTo(const char* target, std::vector<int> rows) {
        prompts.textAnswers.push_back(QString::fromUtf8(target));
        return MoveLines(terminal, rows, kPoint);
    }
    bool MoveOrderTo(const char* target) {
        prompts.textAnswers.push_back(QString::fromUtf8(target));
        return MoveOrder(terminal, kPoint);
    }
};

// Rows 0 and 1 (soup 1, tea 2) reach table 5's second check in reverse order, and soup 3 stays
// behind. The target gets a check number and the source's waiter, is marked unsaved and stamped
// with kEditNow, and becomes current; the strip then shows checks 0 and 1. Each moved line is
// logged, tea first.
TEST_F(MovingTest, LinesGoToTheTypedCheckWhichBecomesCurrent) {
    PutLine(0, 0, kSoupId, 1);
    PutLine(0, 0, kTeaId, 2);
    PutLine(0, 0, kSoupId, 3);
    Current().ID_OB = 8;
    Current().Naim_OB = QStringLiteral("Анна");
    PutLine(4, 0, kTeaId, 1);  // the target table already has an order on its first check

    ASSERT_TRUE(MoveLinesTo("5.2", {0, 1}));
    EXPECT_EQ(Quantities(Check(0, 0)), std::vector<Real>{3});
    AListStol& target = Check(4, 1);
    EXPECT_EQ(Quantities(target), (std::vector<Real>{2, 1}));  // moved last first
    EXPECT_GE(target.NChek, 1);
    EXPECT_EQ(target.ID_OB, 8);
    EXPECT_EQ(target.Naim_OB, QStringLiteral("Анна"));
    // ZapBD false marks the target as needing to be written again.
    EXPECT_FALSE(target.ZapBD);
    EXPECT_EQ(target.PLStol[0]->DAT_IZM, test::kEditNow);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 4);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 1);
    EXPECT_EQ(strip.checks, (std::vector<int>{0, 1}));
    EXPECT_EQ(LoggedCodes(), (std::vector<int>{kLogDishMoved, kLogDishMoved}));
    EXPECT_EQ(logged[0].text, QStringLiteral("1.1 -> 5.2"));
    EXPECT_EQ(logged[0].objectId, kTeaId);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Перенести блюдо на другой столик"));
}

// An equal soup line already on the target merges with the moved one: quantities 1+2 give 3, and
// sent amounts 1+2 give 3. With CheckBox_NeSumBlDoZk on, an unsent soup of 2 stays a separate line
// next to the sent 3.
TEST_F(MovingTest, PlainNumberMeansTheFirstCheckAndEqualLinesMerge) {
    PutLine(0, 0, kSoupId, 2, 2);
    PutLine(4, 0, kSoupId, 1, 1);
    ASSERT_TRUE(MoveLinesTo("5", {0}));
    EXPECT_TRUE(Check(0, 0).PLStol.empty());
    ASSERT_EQ(Check(4, 0).PLStol.size(), 1u);
    EXPECT_EQ(Check(4, 0).PLStol[0]->Kol, 3);
    EXPECT_EQ(Check(4, 0).PLStol[0]->BilPet, 3);

    terminal.settings.CheckBox_NeSumBlDoZk = true;
    // The first move made table 4 current, so the source is made current again.
    MakeCurrent(0, 0);
    PutLine(0, 0, kSoupId, 2);
    ASSERT_TRUE(MoveLinesTo("5", {0}));
    EXPECT_EQ(Quantities(Check(4, 0)), (std::vector<Real>{3, 2}));
}

// Table 0, table 21 (beyond 20) and a non-number each bring the same message. A cancelled prompt
// and a delivery check as target also refuse. Afterwards the source line is untouched and still
// saved, and nothing is logged.
TEST_F(MovingTest, WrongTargetsAreReportedAndChangeNothing) {
    PutLine(0, 0, kSoupId, 1);
    for (const char* wrong : {"0", "21", "x"}) {
        SCOPED_TRACE(wrong);
        prompts.messages.clear();
        EXPECT_FALSE(MoveLinesTo(wrong, {0}));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text.trimmed(), QStringLiteral("Неверно введён номер стола."));
    }
    prompts.textAnswers.push_back(std::nullopt);
    EXPECT_FALSE(MoveLines(terminal, {0}, kPoint));
    Check(4, 0).ID_Dost = 3;  // a delivery takes no lines
    EXPECT_FALSE(MoveLinesTo("5", {0}));
    EXPECT_EQ(Quantities(Check(0, 0)), std::vector<Real>{1});
    EXPECT_TRUE(Check(0, 0).ZapBD);
    EXPECT_TRUE(logged.empty());
}

// Under touch control the target comes from the keypad as a number: 33 means table 3, check 3,
// that is indices 2 and 2. The wrong password "30" refuses the first call. Only one keypad answer
// is queued and all answers get used, so the password is asked before the keypad.
TEST_F(MovingTest, KeypadAndMovingPassword) {
    Settings& s = terminal.settings;
    s.CheckBox_IspSensor = true;
    SetPasswords(&Settings::CheckBox_ParolPerenosBl, &Settings::Password_ParolPerenosBl,
                 QStringLiteral("31"));
    PutLine(0, 0, kSoupId, 1, 1);
    prompts.passwordAnswers = {QStringLiteral("30"), QStringLiteral("31")};
    prompts.keypadAnswers = {33};  // "3.3" on the table keypad
    EXPECT_FALSE(MoveLines(terminal, {0}, kPoint));
    ASSERT_TRUE(MoveLines(terminal, {0}, kPoint));
    EXPECT_EQ(Check(2, 2).PLStol.size(), 1u);
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// Source: soup 2 (1 sent) and tea 1, moved onto table 7, check 2, which holds soup 1 (1 sent). A
// "no" to the confirmation refuses; a "yes" merges into soup 3 (2 sent) and tea 1. Discount,
// client card and service come from the source, guests add 3+2=5 and advances 100+50=150, while
// the target keeps its check number 600. The source is emptied and its discount and number reset;
// the target becomes current and PozZak follows to 1.
TEST_F(MovingTest, OrderOntoANonEmptyTableIsConfirmedAndAddsUp) {
    AListStol& source = Current();
    PutLine(0, 0, kSoupId, 2, 1);
    PutLine(0, 0, kTeaId, 1);
    source.Skidka = 20;
    source.IDKL = 77;
    source.Kod = QStringLiteral("0077");
    source.Klient = 3;
    source.Avans = 100;
    source.Obsluz = 10.5;
    source.NChek = 500;
    PutLine(6, 1, kSoupId, 1, 1);
    AListStol& target = Check(6, 1);
    target.Skidka = 5;
    target.Klient = 2;
    target.Avans = 50;
    target.NChek = 600;
    Table(6).PozZak = 0;

    prompts.yesNoAnswers = {false, true};
    EXPECT_FALSE(MoveOrderTo("7.2"));
    EXPECT_EQ(source.PLStol.size(), 2u);
    ASSERT_TRUE(MoveOrderTo("7.2"));
    // questions[0] is the first call's target prompt, so [1] is the confirmation that got the
    // first answer.
    EXPECT_TRUE(prompts.questions[1].text.contains(QStringLiteral("не пуст. Продолжить?")));

    EXPECT_EQ(Quantities(target), (std::vector<Real>{3, 1}));
    EXPECT_EQ(target.PLStol[0]->BilPet, 2);
    EXPECT_EQ(target.Skidka, 20);
    EXPECT_EQ(target.IDKL, 77);
    EXPECT_EQ(target.Kod, QStringLiteral("0077"));
    EXPECT_EQ(target.Klient, 5);
    EXPECT_DOUBLE_EQ(target.Avans, 150);
    EXPECT_DOUBLE_EQ(target.Obsluz, 10.5);
    EXPECT_EQ(target.NChek, 600);
    EXPECT_FALSE(target.ZapBD);
    EXPECT_TRUE(source.PLStol.empty());
    EXPECT_EQ(source.Skidka, 0);
    EXPECT_EQ(source.NChek, 0);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 6);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 1);
    EXPECT_EQ(Table(6).PozZak, 1);
    EXPECT_EQ(LoggedCodes(), std::vector<int>{kLogOrderMovedToTable});
    EXPECT_EQ(logged[0].text, QStringLiteral("1.1 -> 7.2"));
}

// An empty target check takes the order whole, its check number 500, guest count and waiter
// included, and no confirmation is asked.
TEST_F(MovingTest, OrderOntoAnEmptyCheckTakesItWhole) {
    AListStol& source = Current();
    PutLine(0, 0, kSoupId, 2);
    source.NChek = 500;
    source.Klient = 3;
    source.ID_OB = 8;
    source.Naim_OB = QStringLiteral("Анна");
    ASSERT_TRUE(MoveOrderTo("9"));
    const AListStol& target = Check(8, 0);
    EXPECT_EQ(Quantities(target), std::vector<Real>{2});
    EXPECT_EQ(target.NChek, 500);
    EXPECT_EQ(target.Klient, 3);
    EXPECT_EQ(target.Naim_OB, QStringLiteral("Анна"));
    EXPECT_TRUE(source.PLStol.empty());
    EXPECT_TRUE(prompts.AllAnswersUsed());  // nothing to confirm
}

// "1.1" names the source itself and is reported as a wrong number; a delivery on table 2 also
// refuses. The source keeps its line, saved state and number 100 (PutLine gives 100 + 10·table +
// check). An empty check refuses before the target is read, so the queued "3" is left over.
TEST_F(MovingTest, OrderOntoItsOwnPlaceOrADeliveryIsRefused) {
    PutLine(0, 0, kSoupId, 2);
    EXPECT_FALSE(MoveOrderTo("1.1"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.trimmed(), QStringLiteral("Неверно введён номер стола."));
    Check(1, 0).ID_Dost = 2;
    EXPECT_FALSE(MoveOrderTo("2"));
    EXPECT_EQ(Quantities(Current()), std::vector<Real>{2});
    EXPECT_TRUE(Current().ZapBD);
    EXPECT_EQ(Current().NChek, 100);
    EXPECT_TRUE(logged.empty());
    Current().PLStol.clear();
    EXPECT_FALSE(MoveOrderTo("3"));  // nothing to move: not even asked
    EXPECT_EQ(prompts.textAnswers.size(), 1u);
}

}  // namespace
}  // namespace qv
