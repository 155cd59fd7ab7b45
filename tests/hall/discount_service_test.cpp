// Setting the discount and the service charge of the current order by hand: the values typed,
// the amount and percent rules, refusals and passwords, and what a change marks and announces.
#include <gtest/gtest.h>

#include "support/russian_texts.h"

#include <QDir>
#include <QSignalSpy>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "hall/orders/discount_service.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

using test::ScriptedPrompts;
using QuestionKind = ScriptedPrompts::QuestionKind;

// The order's change time starts at kEarlier. The fixed clock returns kNow, which a successful
// command writes into DAT_IZM.
constexpr TDateTime kEarlier = 45000.25;
constexpr TDateTime kNow = 45001.5;
constexpr int kTable = 5;
constexpr int kCheck = 2;
// The separator passed to a command decides how the current service charge is offered (7,50 or
// 7.50). Typed values are read with either separator.
const QChar kComma = QLatin1Char(',');
const QChar kPoint = QLatin1Char('.');

// Passes every question on to the scripted answers and keeps the start values offered.
class PresetRecorder final : public UserPrompts {
  public:
    explicit PresetRecorder(ScriptedPrompts& script) : script_(script) {}

    // The start value of each keypad question, in call order, checked to be the current discount
    // or charge.
    std::vector<double> keypadStarts;
    // The prompt and initial text of each input box, in call order, compared by
    // InputBoxesOfferTheCurrentValues.
    std::vector<QString> textPrompts;
    std::vector<QString> textStarts;

    void ShowMessage(const QString& text, MessageKind kind) override { script_.ShowMessage(text, kind); }
    bool AskYesNo(const QString& text) override { return script_.AskYesNo(text); }
    bool AskOkCancel(const QString& text) override { return script_.AskOkCancel(text); }
    YesNoCancel AskYesNoCancel(const QString& text) override { return script_.AskYesNoCancel(text); }
    std::optional<QString> AskPassword(const QString& caption) override {
        return script_.AskPassword(caption);
    }
    std::optional<QString> AskStaffCard(const QString& caption, CardCodeReader* reader) override {
        return script_.AskStaffCard(caption, reader);
    }
    std::optional<double> AskKeypadNumber(const QString& mode, double initial) override {
        keypadStarts.push_back(initial);
        return script_.AskKeypadNumber(mode, initial);
    }
    std::optional<int> ChooseFromList(const QString& caption, const QStringList& items,
                                      int current) override {
        return script_.ChooseFromList(caption, items, current);
    }
    std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                   const QString& initial) override {
        textPrompts.push_back(prompt);
        textStarts.push_back(initial);
        return script_.AskText(caption, prompt, initial);
    }
    void Beep(MessageKind kind) override { script_.Beep(kind); }

  private:
    ScriptedPrompts& script_;
};

using LogEntry = test::LoggedAction;

using DisplayLines = std::pair<QString, QString>;

// The fields of an order the commands may change.
struct OrderState {
    Byte Skidka;
    Real Obsluz;
    bool IzmObsl;
    TDateTime DAT_IZM;
    bool ZapBD;
    bool BPChek;
    // The defaulted comparison lets a whole snapshot be checked against the state before a refused
    // command.
    bool operator==(const OrderState&) const = default;
};

class HandCommandTest : public testing::Test {
  protected:
    // The current order is table 5, check 2, with 25 % discount and lines of 2 x 100 and 1 x 100,
    // so it is worth 300.00. Its saved flags start true so that a change can be seen clearing
    // them.
    void SetUp() override {
        ASSERT_TRUE(test::UseRussianTexts(terminal));
        terminal.SetPrompts(&recorder);
        terminal.SetClock(std::make_unique<FixedClock>(kNow));
        terminal.hall.CurrentTableIndex = kTable;
        terminal.hall.CurrentCheckIndex = kCheck;

        order = GetOrder(terminal, kTable, kCheck).order;
        order->IDZAK = 321;
        order->Skidka = 25;
        order->DAT_IZM = kEarlier;
        order->ZapBD = true;
        order->BPChek = true;
        AddLine(2, 100);
        AddLine(1, 100);

        // The customer display is switched on, and both spies are made after the order is built,
        // so only the commands' signals are counted.
        terminal.settings.Check_IspDispPok = true;
        viewSpy =
            std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::orderViewChanged);
        tableSpy =
            std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::tableChanged);
    }

    // Appends a line that allows discounts (NotSkid false). The reference returned lets a test
    // change the line further.
    AListStolB& AddLine(double kol, double cena) {
        auto line = std::make_unique<AListStolB>();
        line->ID = 7;
        line->Kol = kol;
        line->Cena = cena;
        line->NotSkid = false;
        order->PLStol.push_back(std::move(line));
        return *order->PLStol.back();
    }

    // Turns on a changeable service charge of 10 %. Both switches are needed, as
    // ServiceOnlyWhenTheSettingsOfferIt shows.
    void EnableService() {
        terminal.settings.CheckBox_NadbObsluz = true;
        terminal.settings.CheckBox_IzmNadbObsluz = true;
        terminal.settings.ServiceChargeKind = kServicePercent;
        terminal.settings.ServiceChargeValue = 10;
    }

    OrderState State() const {
        return {order->Skidka, order->Obsluz, order->IzmObsl, order->DAT_IZM, order->ZapBD, order->BPChek};
    }

    // A refused or cancelled command must leave the order, the log, the display, both signals, the
    // beeps and the messages as they were.
    void ExpectNothingHappened(const OrderState& before) {
        EXPECT_EQ(State(), before);
        EXPECT_TRUE(logged.empty());
        EXPECT_TRUE(displayed.empty());
        EXPECT_EQ(viewSpy->count(), 0);
        EXPECT_EQ(tableSpy->count(), 0);
        EXPECT_TRUE(script.beeps.empty());
        EXPECT_TRUE(script.messages.empty());
    }

    // A successful change sets DAT_IZM to kNow and clears ZapBD and BPChek. It also emits one view
    // change and one table change for table 5, and gives one information beep with no message.
    void ExpectMarkedAndAnnounced() {
        EXPECT_TRUE(terminal.run.TableStateDirty) << "the table-state file is to be written";
        EXPECT_EQ(order->DAT_IZM, kNow);
        EXPECT_FALSE(order->ZapBD);
        EXPECT_FALSE(order->BPChek);
        EXPECT_EQ(viewSpy->count(), 1);
        ASSERT_EQ(tableSpy->count(), 1);
        EXPECT_EQ(tableSpy->at(0).at(0).toInt(), kTable);
        EXPECT_EQ(script.beeps, std::vector<MessageKind>{MessageKind::Information});
        EXPECT_TRUE(script.messages.empty());
    }

    // Resets what the previous run of a command recorded.
    void ForgetRecords() {
        terminal.run.TableStateDirty = false;
        logged.clear();
        displayed.clear();
        viewSpy->clear();
        tableSpy->clear();
        script.beeps.clear();
        script.questions.clear();
    }

    Terminal terminal;
    ScriptedPrompts script;
    PresetRecorder recorder{script};
    AListStol* order = nullptr;
    test::RecordingServices services{terminal};
    // References into the recording services, showing what the commands wrote to the log and to
    // the customer display.
    std::vector<LogEntry>& logged = services.log.entries;
    std::vector<DisplayLines>& displayed = services.display.shown;
    std::unique_ptr<QSignalSpy> viewSpy;
    std::unique_ptr<QSignalSpy> tableSpy;
};

// ---- discount ----

struct DiscountCase {
    std::optional<QString> entry;  // nullopt: cancelled
    std::optional<int> percent;    // nullopt: nothing changes
};

// Up to 100 a value is a percent. Above 100 it is an amount made a whole percent of 300.00 by
// truncation: 150 gives 50, 101 gives 33 (33.67), 300 gives 100, and 400 is refused. The sign is
// dropped, 12,7 and 12.7 both give 12, and text, empty input, overflow and cancel change nothing.
TEST_F(HandCommandTest, DiscountTypedInTheInputBox) {
    // The order is worth 300.00 and has 25 %.
    const std::vector<DiscountCase> cases{
        {"15", 15},
        {"150", 50},  // an amount: 150 of 300
        {"300", 100},
        {"101", 33},
        {"400", std::nullopt},  // more than the order
        {"12,7", 12},
        {"12.7", 12},
        {"-20", 20},
        {"0", 0},
        {"100", 100},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1e30", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    // Every case runs with both separators and expects the same result.
    for (const QChar separator : {kComma, kPoint}) {
        for (const DiscountCase& c : cases) {
            SCOPED_TRACE(c.entry.value_or("<cancel>").toStdString() + " " + QString(separator).toStdString());
            // The order is reset before each case, because a successful case changed it.
            order->Skidka = 25;
            order->DAT_IZM = kEarlier;
            order->ZapBD = true;
            order->BPChek = true;
            ForgetRecords();
            const OrderState before = State();
            script.textAnswers = {c.entry};

            EXPECT_EQ(SetDiscountByHand(terminal, separator), c.percent.has_value());

            ASSERT_EQ(script.questions.size(), 1u);
            EXPECT_EQ(script.questions[0].kind, QuestionKind::Text);
            EXPECT_EQ(script.questions[0].text, "Скидка");
            if (!c.percent) {
                ExpectNothingHappened(before);
                continue;
            }
            EXPECT_EQ(order->Skidka, *c.percent);
            ExpectMarkedAndAnnounced();
            const QString text = QString::number(*c.percent);
            // The log entry carries the new percent as text with zero object fields; the display
            // shows a heading and the percent.
            EXPECT_EQ(logged, (std::vector<LogEntry>{{kLogDiscountSet, 0, 0, text}}));
            EXPECT_EQ(displayed, (std::vector<DisplayLines>{{"Скидка на заказ", "Скидка: " + text}}));
        }
    }
}

// With touch control the keypad replaces the input box, in mode s, starting from the current 25.
// The same rules apply: 12.9 truncates to 12, 150 is 50 % of 300, 450 is more than the order, and
// NaN or infinity is refused.
TEST_F(HandCommandTest, DiscountOnTheKeypadWithTouchControl) {
    terminal.settings.CheckBox_IspSensor = true;
    const std::vector<std::pair<std::optional<double>, std::optional<int>>> cases{
        {30, 30},
        {12.9, 12},
        {150, 50},
        {450, std::nullopt},
        {-10, 10},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [typed, percent] : cases) {
        SCOPED_TRACE(typed.value_or(-999));
        order->Skidka = 25;
        ForgetRecords();
        recorder.keypadStarts.clear();
        script.keypadAnswers = {typed};

        EXPECT_EQ(SetDiscountByHand(terminal, kComma), percent.has_value());

        ASSERT_EQ(script.questions.size(), 1u);
        EXPECT_EQ(script.questions[0].kind, QuestionKind::KeypadNumber);
        EXPECT_EQ(script.questions[0].text, "s");
        EXPECT_EQ(recorder.keypadStarts, std::vector<double>{25});
        EXPECT_EQ(order->Skidka, percent.value_or(25));
    }
}

// An amount needs an order sum above zero: the empty order and an order of -10 both refuse 150. A
// percent of 40 still applies.
TEST_F(HandCommandTest, DiscountAmountNeedsAPositiveOrder) {
    order->PLStol.clear();
    script.textAnswers = {QString("150")};
    EXPECT_FALSE(SetDiscountByHand(terminal, kComma));
    EXPECT_EQ(order->Skidka, 25);

    AddLine(1, -10);
    script.textAnswers = {QString("150")};
    EXPECT_FALSE(SetDiscountByHand(terminal, kComma));
    EXPECT_EQ(order->Skidka, 25);

    // A percent needs no sum.
    script.textAnswers = {QString("40")};
    EXPECT_TRUE(SetDiscountByHand(terminal, kComma));
    EXPECT_EQ(order->Skidka, 40);
}

// With the charge counted after the discount, 50 % leaves 150.00 of 300.00, and 10 % of that is
// 15. Once IzmObsl marks the charge as set by hand, the next discount keeps 4.00.
TEST_F(HandCommandTest, DiscountRecomputesAPercentServiceChargeButNotOneSetByHand) {
    EnableService();
    terminal.settings.Radio_MetdRashObs1 = 0;  // percent of the lines after the discount
    script.textAnswers = {QString("50")};
    ASSERT_TRUE(SetDiscountByHand(terminal, kComma));
    EXPECT_DOUBLE_EQ(order->Obsluz, 15);  // 10 % of 150.00

    order->Obsluz = 4;
    order->IzmObsl = true;
    script.textAnswers = {QString("0")};
    ASSERT_TRUE(SetDiscountByHand(terminal, kComma));
    EXPECT_DOUBLE_EQ(order->Obsluz, 4);
}

// ---- service charge ----

struct ServiceCase {
    std::optional<QString> entry;  // nullopt: cancelled
    int beforeDiscount;            // Radio_MetdRashObs1
    std::optional<double> charge;  // nullopt: nothing changes
    const char* shown;             // the amount on the customer display
};

// Take-away lines are exempt (CheckBox_NadbObslu_NV), and the 1 x 100 line is take away. A percent
// loses its sign, is truncated to whole and capped at 100, then applied to the base less 100: 15 %
// of 200 is 30, 15 % of 170 after the discount is 25.5, 12,5 % becomes 24 and 150 % becomes 200.
// An amount loses its sign and is rounded to cents, with 12,345 read despite the point separator.
TEST_F(HandCommandTest, ServiceTypedAsAmountOrPercent) {
    // 300.00 of which 100.00 take away (exempt), 10 % discount: before 300, after 270, exempt 100.
    EnableService();
    terminal.settings.CheckBox_NadbObslu_NV = true;
    order->Skidka = 10;
    order->PLStol[1]->Prim = kNoteTakeAway;
    const std::vector<ServiceCase> cases{
        {"15%", 1, 30, "30.00"},     // 15 % of 300 - 100
        {"15%", 0, 25.5, "25.50"},   // 15 % of 270 - 100
        {" 15 % ", 1, 30, "30.00"},  // trimmed
        {"12,5%", 1, 24, "24.00"},   // a whole percent
        {"150%", 1, 200, "200.00"},  // at most 100 %
        {"-15%", 1, 30, "30.00"},
        {"15", 1, 15, "15.00"},
        {"12,345", 1, 12.35, "12.35"},
        {"-5", 1, 5, "5.00"},
        {"0", 1, 0, "0.00"},
        {"abc%", 1, std::nullopt, ""},
        {"%", 1, std::nullopt, ""},
        {"abc", 1, std::nullopt, ""},
        {"", 1, std::nullopt, ""},
        {"1e30", 1, std::nullopt, ""},
        {std::nullopt, 1, std::nullopt, ""},
    };
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(c.entry.value_or("<cancel>").toStdString() + " base " +
                     std::to_string(c.beforeDiscount));
        terminal.settings.Radio_MetdRashObs1 = static_cast<std::uint8_t>(c.beforeDiscount);
        order->Obsluz = 7.5;
        order->IzmObsl = false;
        order->DAT_IZM = kEarlier;
        order->ZapBD = true;
        order->BPChek = true;
        ForgetRecords();
        const OrderState before = State();
        script.textAnswers = {c.entry};

        EXPECT_EQ(SetServiceByHand(terminal, kPoint), c.charge.has_value());

        ASSERT_EQ(script.questions.size(), 1u);
        EXPECT_EQ(script.questions[0].kind, QuestionKind::Text);
        EXPECT_EQ(script.questions[0].text, "Обслуживание");
        if (!c.charge) {
            ExpectNothingHappened(before);
            continue;
        }
        EXPECT_DOUBLE_EQ(order->Obsluz, *c.charge);
        // A charge set here always marks IzmObsl, which keeps later discounts from recomputing it.
        EXPECT_TRUE(order->IzmObsl);
        ExpectMarkedAndAnnounced();
        // The service entry names the order object by its IDZAK, 321, and carries no text.
        EXPECT_EQ(logged,
                  (std::vector<LogEntry>{{kLogServiceChargeChanged, kLogObjectOrder, 321, QString()}}));
        // The display shows the charge with two decimals and the point separator passed in.
        EXPECT_EQ(displayed, (std::vector<DisplayLines>{
                                 {"Обслуживание заказа", "Обслуживание: " + QString::fromLatin1(c.shown)}}));
        // The charge set by hand is what the totals carry from now on.
        EXPECT_DOUBLE_EQ(OrderTotals(terminal.settings, *order, kPoint).serviceAmount, *c.charge);
    }
}

// The keypad works in mode o and starts from the current charge. 3.456 is rounded to 3.46 and -4
// loses its sign, while NaN and 1e30 are refused.
TEST_F(HandCommandTest, ServiceOnTheKeypadWithTouchControl) {
    EnableService();
    terminal.settings.CheckBox_IspSensor = true;
    order->Obsluz = 7.5;
    const std::vector<std::pair<std::optional<double>, std::optional<double>>> cases{
        {12.5, 12.5},
        {3.456, 3.46},
        {-4, 4},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {1e30, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [typed, charge] : cases) {
        SCOPED_TRACE(typed.value_or(-999));
        const Real start = order->Obsluz;
        recorder.keypadStarts.clear();
        ForgetRecords();
        script.keypadAnswers = {typed};

        EXPECT_EQ(SetServiceByHand(terminal, kComma), charge.has_value());

        ASSERT_EQ(script.questions.size(), 1u);
        EXPECT_EQ(script.questions[0].kind, QuestionKind::KeypadNumber);
        EXPECT_EQ(script.questions[0].text, "o");
        EXPECT_EQ(recorder.keypadStarts, std::vector<double>{start});
        EXPECT_DOUBLE_EQ(order->Obsluz, charge.value_or(start));
    }
}

// CheckBox_NadbObsluz and CheckBox_IzmNadbObsluz must both be on; with either off, the command
// returns false before asking anything.
TEST_F(HandCommandTest, ServiceOnlyWhenTheSettingsOfferIt) {
    for (const auto& [chargeOn, changeAllowed] : {std::pair{false, true}, std::pair{true, false}}) {
        EnableService();
        terminal.settings.CheckBox_NadbObsluz = chargeOn;
        terminal.settings.CheckBox_IzmNadbObsluz = changeAllowed;
        const OrderState before = State();
        script.textAnswers = {QString("15")};
        EXPECT_FALSE(SetServiceByHand(terminal, kComma));
        EXPECT_TRUE(script.questions.empty());
        ExpectNothingHappened(before);
        script.textAnswers.clear();
    }
}

// Each cancelled box still recorded its prompt and start value: the discount as a whole number,
// and the charge with two decimals and the separator passed in.
TEST_F(HandCommandTest, InputBoxesOfferTheCurrentValues) {
    EnableService();
    order->Obsluz = 7.5;
    script.textAnswers = {std::nullopt, std::nullopt, std::nullopt};
    SetDiscountByHand(terminal, kComma);
    SetServiceByHand(terminal, kComma);
    SetServiceByHand(terminal, kPoint);
    EXPECT_EQ(recorder.textPrompts,
              (std::vector<QString>{"Введите скидку:", "Введите сумму или процент (со знаком %):",
                                    "Введите сумму или процент (со знаком %):"}));
    EXPECT_EQ(recorder.textStarts, (std::vector<QString>{"25", "7,50", "7.50"}));
}

// ---- refusals and passwords ----

TEST_F(HandCommandTest, LockedOrDeliveryRefusesWithoutAsking) {
    EnableService();
    // A locked order editor, or a delivery order (ID_Dost 4 here), makes both commands refuse
    // before any question and leaves the order untouched.
    for (const bool delivery : {false, true}) {
        terminal.hall.OrderEditLocked = !delivery;
        order->ID_Dost = delivery ? 4 : 0;
        const OrderState before = State();
        script.textAnswers = {QString("15"), QString("15")};
        EXPECT_FALSE(SetDiscountByHand(terminal, kComma));
        EXPECT_FALSE(SetServiceByHand(terminal, kComma));
        EXPECT_TRUE(script.questions.empty());
        ExpectNothingHappened(before);
        script.textAnswers.clear();
    }
}

// The discount-and-service password accepts either of its two passwords and is asked even of a
// signed-in user. The order password accepts only 1111 and is skipped when staff sign in with
// personal passwords. LastEnteredCode keeps only the answer's digits; a cancel leaves it empty,
// and with no question it stays old.
TEST_F(HandCommandTest, PasswordRules) {
    struct Case {
        const char* name;
        bool ownSwitch;       // CheckBox_ParolSkidkObsl
        bool orderSwitch;     // CheckBox_ParolZakaz
        bool personalSignIn;  // staff recorded and personal passwords on
        std::optional<QString> answer;
        bool asked;
        bool allowed;
        const char* code;  // LastEnteredCode afterwards
    };
    const std::vector<Case> cases{
        {"own password", true, true, false, "1234", true, true, "1234"},
        {"second own password, letters dropped", true, false, false, "56-x78", true, true, "5678"},
        {"order password does not open it", true, true, false, "1111", true, false, "1111"},
        {"wrong", true, false, false, "9999", true, false, "9999"},
        {"empty", true, false, false, "", true, false, ""},
        {"cancelled", true, false, false, std::nullopt, true, false, ""},
        {"own password asked even when signed in", true, true, true, "1234", true, true, "1234"},
        {"order password", false, true, false, "1111", true, true, "1111"},
        {"own password does not open the order rule", false, true, false, "1234", true, false, "1234"},
        {"signed-in user is trusted", false, true, true, std::nullopt, false, true, "old"},
        {"no switch", false, false, false, std::nullopt, false, true, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings& settings = terminal.settings;
        settings.CheckBox_ParolSkidkObsl = c.ownSwitch;
        settings.Password_ParolSkidkObsl = "1234";
        settings.Password_ParolSkidkObsl2 = "5678";
        settings.CheckBox_ParolZakaz = c.orderSwitch;
        settings.Password_ParolZakaz = "1111";
        // Personal sign-in counts only with both settings on, so the cases set them together.
        settings.Panel_IspDanBO = c.personalSignIn;
        settings.CheckBox_IspCvOfPar = c.personalSignIn;
        terminal.hall.LastEnteredCode = "old";
        order->Skidka = 25;
        ForgetRecords();
        const OrderState before = State();
        // Answers are scripted only where a password question is expected, and the check at the
        // end shows that each one was used.
        if (c.asked) {
            script.passwordAnswers = {c.answer};
        }
        script.textAnswers = {QString("60")};

        EXPECT_EQ(SetDiscountByHand(terminal, kComma), c.allowed);

        EXPECT_EQ(terminal.hall.LastEnteredCode, QString::fromLatin1(c.code));
        if (c.asked) {
            ASSERT_FALSE(script.questions.empty());
            EXPECT_EQ(script.questions[0].kind, QuestionKind::Password);
            EXPECT_EQ(script.questions[0].text, "Введите пароль");
        }
        if (c.allowed) {
            EXPECT_EQ(order->Skidka, 60);
        } else {
            // A refusal asks for nothing more and changes nothing.
            EXPECT_EQ(script.questions.size(), 1u);
            ExpectNothingHappened(before);
            script.textAnswers.clear();
        }
        EXPECT_TRUE(script.passwordAnswers.empty());
    }
}

// A wrong password stops the service command after the password question, so the charge 15 is
// never asked for.
TEST_F(HandCommandTest, RefusedPasswordLeavesTheServiceChargeAlone) {
    EnableService();
    terminal.settings.CheckBox_ParolSkidkObsl = true;
    terminal.settings.Password_ParolSkidkObsl = "1234";
    order->Obsluz = 7.5;
    const OrderState before = State();
    script.passwordAnswers = {QString("4321")};
    script.textAnswers = {QString("15")};
    EXPECT_FALSE(SetServiceByHand(terminal, kComma));
    ASSERT_EQ(script.questions.size(), 1u);
    EXPECT_EQ(script.questions[0].kind, QuestionKind::Password);
    ExpectNothingHappened(before);
}

// With IspolZvuk off the discount still applies and the view is announced, but no beep sounds.
TEST_F(HandCommandTest, SilentWithoutSound) {
    terminal.settings.IspolZvuk = false;
    script.textAnswers = {QString("20")};
    EXPECT_TRUE(SetDiscountByHand(terminal, kComma));
    EXPECT_EQ(order->Skidka, 20);
    EXPECT_TRUE(script.beeps.empty());
    EXPECT_EQ(viewSpy->count(), 1);
}

}  // namespace
}  // namespace qv
