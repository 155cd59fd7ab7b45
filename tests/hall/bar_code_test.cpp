// Dishes by bar code: whole and weight codes, the field's processing and its suspension, the report
// of a wrong code and the code typed by hand.
#include <gtest/gtest.h>

#include "hall/menu/bar_codes.h"
#include "menu_test_fixture.h"
#include "support/recording_services.h"

namespace qv::test {
namespace {

// Every test here runs with bar codes on (CheckBox_IspStrih), a weight-code dish part of 7
// characters (SpinEdit_KolCfVK) and a weight power of 3 (SpinEdit_CtepVes), so weight digits are
// divided by 1000. The dishes borsch, tea and cheese come from MenuTest.
class BarCodeTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        terminal.settings.CheckBox_IspStrih = true;
        terminal.settings.SpinEdit_KolCfVK = 7;
        terminal.settings.SpinEdit_CtepVes = 3;
        // The spy is made after the base setup, so each test starts with no alerts counted.
        // WrongCodeIsReportedAsABoxOrAnAlert reads the first alert's text argument.
        alerts = std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::alert);
    }

    std::unique_ptr<QSignalSpy> alerts;
    // One field state is shared by the calls within a test. Processing or typing a code may set or
    // lift its suspended flag, and the tests check which happens.
    BarCodeFieldState field;
};

TEST_F(BarCodeTest, CodesNameDishesWholeOrByWeight) {
    // A whole-code dish that looks like a weight code of an unknown dish part.
    AddDish(*terminal.catalogue.DishTypeList[2], 303, "Двойник", 10, true, "2999999015007");
    struct Case {
        const char* code;
        BarCodeOutcome outcome;
        const AListBl* dish;
        Real quantity;
    };
    // A 13-character code starting with 2 is read only as a weight code. The first 7 characters
    // name the dish part, and the digits between them and the last (check) digit are divided by
    // 10^3: 01500 gives 1.5 and 00025 gives 0.025, while 00000 gives no weight and no dish. Any
    // other code is matched whole with quantity 1.
    const Case cases[] = {
        {"4600", BarCodeOutcome::TooShort, nullptr, 0},
        {"4600001", BarCodeOutcome::Dish, borsch, 1},
        {"4601234567890", BarCodeOutcome::Dish, tea, 1},       // 13 characters, not starting with 2
        {"4600002", BarCodeOutcome::NotADish, nullptr, 0},     // the dish is switched off
        {"4600009", BarCodeOutcome::NotADish, nullptr, 0},     // its type is switched off
        {"2123456015007", BarCodeOutcome::Dish, cheese, 1.5},  // 01500 before the check digit
        {"2123456000257", BarCodeOutcome::Dish, cheese, 0.025},
        {"2123456000007", BarCodeOutcome::NotADish, nullptr, 0},  // no weight
        {"2999999015007", BarCodeOutcome::NotADish, nullptr, 0},  // not tried as a whole code
        {"212345601500", BarCodeOutcome::NotADish, nullptr, 0},   // 12 characters: whole code only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const BarCodeMatch match = FindDishByBarCode(terminal, QString::fromLatin1(c.code));
        EXPECT_EQ(match.outcome, c.outcome);
        // ASSERT ends the test before match.dish is dereferenced when the presence of a dish
        // differs from the case.
        ASSERT_EQ(match.dish.has_value(), c.dish != nullptr);
        if (match.dish) {
            EXPECT_EQ(match.dish->dishId, c.dish->ID);
            EXPECT_DOUBLE_EQ(match.dish->quantity, c.quantity);
            // Every dish found by code is expected with merge set.
            EXPECT_TRUE(match.dish->merge);
        }
    }
}

// With a 5-character dish part and power 0, in 2123400000121 the part 21234 names cheese. The
// digits 0000012 before check digit 1 give 12 units, since 10^0 is 1.
TEST_F(BarCodeTest, WeightSettingsChooseTheDishPartAndThePower) {
    cheese->Strih = QStringLiteral("21234");
    terminal.settings.SpinEdit_KolCfVK = 5;
    terminal.settings.SpinEdit_CtepVes = 0;
    BarCodeMatch match = FindDishByBarCode(terminal, QStringLiteral("2123400000121"));
    ASSERT_TRUE(match.dish.has_value());
    EXPECT_EQ(match.dish->dishId, cheese->ID);
    EXPECT_DOUBLE_EQ(match.dish->quantity, 12);

    // A dish part as long as the code leaves no weight.
    cheese->Strih = QStringLiteral("2123400000121");
    // A 19-character dish part is longer than the 13-character code, so no weight digits remain
    // and nothing matches, even though Strih equals the code.
    terminal.settings.SpinEdit_KolCfVK = 19;
    match = FindDishByBarCode(terminal, QStringLiteral("2123400000121"));
    EXPECT_EQ(match.outcome, BarCodeOutcome::NotADish);
}

// Only the digits of the field text count: 46-00 001 with a carriage return becomes 4600001,
// borsch's code.
TEST_F(BarCodeTest, FieldGivesTheDishOfItsDigits) {
    const std::optional<DishToAdd> chosen =
        ProcessBarCodeField(terminal, field, QStringLiteral("46-00 001\r"), true);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->dishId, borsch->ID);
    EXPECT_FALSE(field.suspended);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(BarCodeTest, FieldThatMayNotBeHandledIsDroppedAndTheSuspensionLifted) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Each case restores the four conditions that let the field be handled, then breaks one. Every
    // time the text is dropped with no dish, no report and the suspension cleared.
    const Case cases[] = {
        {"suspended", [this] { field.suspended = true; }},
        {"locked", [this] { terminal.hall.OrderEditLocked = true; }},
        {"not the hall", [this] { terminal.run.CurrentMode = kModeCashClosing; }},
        {"bar codes off", [this] { terminal.settings.CheckBox_IspStrih = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.suspended = false;
        terminal.hall.OrderEditLocked = false;
        terminal.run.CurrentMode = kModeHall;
        terminal.settings.CheckBox_IspStrih = true;
        c.arrange();
        EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("99999"), true).has_value());
        EXPECT_FALSE(field.suspended);
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(alerts->count(), 0);
    }
}

// RadioBox_PoluSoob1 picks the report of a wrong code: 1 shows a message box, 2 emits an alert
// wrapped in <br><b> markup. The alert adds no second box.
TEST_F(BarCodeTest, WrongCodeIsReportedAsABoxOrAnAlert) {
    terminal.settings.RadioBox_PoluSoob1 = 1;
    EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("77777"), true).has_value());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.trimmed(), QStringLiteral("77777 - Штрих-код неверен"));

    terminal.settings.RadioBox_PoluSoob1 = 2;
    ProcessBarCodeField(terminal, field, QStringLiteral("77777"), true);
    ASSERT_EQ(alerts->count(), 1);
    EXPECT_EQ(alerts->at(0).at(0).toString(), QStringLiteral("<br><b>77777 - Штрих-код неверен</b>"));
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// A code of fewer than 5 digits is dropped silently, like 4600 being TooShort; a text of letters
// has no digits at all.
TEST_F(BarCodeTest, ShortCodesAreIgnoredWithoutAReport) {
    EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("1234"), true).has_value());
    EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("abcdefgh"), true).has_value());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(alerts->count(), 0);
}

// A code naming no dish goes to the discount-card lookup before any wrong-code report, and a code
// naming a dish is never offered. When the card takes the code nothing is shown; with applies
// false, 55555 is offered and then reported as wrong.
TEST_F(BarCodeTest, CodesNamingNoDishAreOfferedToTheCardLookup) {
    terminal.settings.RadioBox_PoluSoob1 = 1;
    RecordingServices services(terminal);
    const QStringList& offered = services.discountCards.offered;
    EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("2999999015007"), true).has_value());
    EXPECT_TRUE(ProcessBarCodeField(terminal, field, QStringLiteral("4600001"), true).has_value());
    EXPECT_EQ(offered, QStringList({QStringLiteral("2999999015007")})) << "a dish code is not a card's";
    EXPECT_TRUE(prompts.messages.empty()) << "the card took the code";

    services.discountCards.applies = false;
    ProcessBarCodeField(terminal, field, QStringLiteral("55555"), true);
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// The last argument tells whether the order list is enabled. With true the order password is asked
// and the scripted answer 1 refuses the dish; with false no password is asked and the dish is
// given. A delivery order (ID_Dost 2) is refused even then.
TEST_F(BarCodeTest, OrderPasswordOnlyWhileTheOrderListIsEnabled) {
    RequireOrderPassword();
    prompts.passwordAnswers = {QStringLiteral("1")};
    EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("4600001"), true).has_value());
    EXPECT_FALSE(field.suspended);

    const std::optional<DishToAdd> chosen =
        ProcessBarCodeField(terminal, field, QStringLiteral("4600001"), false);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(prompts.questions.size(), 1u) << "no second password";

    CurrentCheck().ID_Dost = 2;
    EXPECT_FALSE(ProcessBarCodeField(terminal, field, QStringLiteral("4600001"), false).has_value());
}

TEST_F(BarCodeTest, CodeTypedByHand) {
    terminal.settings.RadioBox_PoluSoob1 = 1;
    // The answers are used in turn: tea's code, a code too short, an empty text, and a cancel.
    prompts.textAnswers = {QStringLiteral("4601234567890"), QStringLiteral("12"), QString(), std::nullopt};

    const std::optional<DishToAdd> chosen = EnterBarCodeByHand(terminal, field, true);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->dishId, tea->ID);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Штрих-код"));
    // A typed code leaves the field suspended, unlike one processed from the field.
    EXPECT_TRUE(field.suspended) << "the next tick drops what the field collected meanwhile";

    EXPECT_FALSE(EnterBarCodeByHand(terminal, field, true).has_value());
    ASSERT_EQ(prompts.messages.size(), 1u) << "a short typed code is wrong";
    EXPECT_EQ(prompts.messages[0].text.trimmed(), QStringLiteral("12 - Штрих-код неверен"));

    EXPECT_FALSE(EnterBarCodeByHand(terminal, field, true).has_value());
    EXPECT_FALSE(EnterBarCodeByHand(terminal, field, true).has_value());
    EXPECT_EQ(prompts.messages.size(), 1u) << "an empty code or cancel reports nothing";

    // With the order list disabled, or a delivery order, nothing is asked at all, so the cleared
    // question list stays empty.
    prompts.questions.clear();
    EXPECT_FALSE(EnterBarCodeByHand(terminal, field, false).has_value());
    CurrentCheck().ID_Dost = 1;
    EXPECT_FALSE(EnterBarCodeByHand(terminal, field, true).has_value());
    EXPECT_TRUE(prompts.questions.empty());
}

}  // namespace
}  // namespace qv::test
