// The password prompt and the password switches: digits only, card codes, every switch with both
// of its passwords, the rule that guards order changes, the passwords applied from the settings
// page, and the close-program password.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "hall/access/access.h"
#include "i18n/languages.h"
#include "model/settings.h"
#include "model/settings_table.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/staff.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

using test::ScriptedPrompts;
using QuestionKind = ScriptedPrompts::QuestionKind;

// Sets the setting called `name`, as the settings page and the data file name it.
template <class Value>
void SetByName(Settings& settings, const char* name, const Value& value) {
    // Visits every setting and assigns to the one whose name matches. found stays false for a
    // misspelt name, and the assertion then names it.
    bool found = false;
    VisitSettings(settings, [&](const SettingInfo& info, auto& member) {
        using Member = std::remove_reference_t<decltype(member)>;
        // if constexpr discards the assignment for members of other types; without it the generic
        // lambda would not compile for, say, a bool member given a QString.
        if constexpr (std::is_assignable_v<Member&, Value>) {
            if (QLatin1String(info.name) == QLatin1String(name)) {
                member = value;
                found = true;
            }
        }
    });
    ASSERT_TRUE(found) << name;
}

// The name under which the settings know the member at `address`.
QString NameOfMember(Settings& settings, const void* address) {
    // Finds the member by address, not by value, so two settings with equal values cannot be
    // confused; an unknown address gives an empty name.
    QString name;
    VisitSettings(settings, [&](const SettingInfo& info, auto& member) {
        if (static_cast<const void*>(&member) == address) {
            name = QString::fromLatin1(info.name);
        }
    });
    return name;
}

// The switches of the settings page with their passwords, as the page names them.
struct SwitchNames {
    PasswordSwitch which;
    const char* enabled;
    const char* first;
    const char* second;  // null: one password only
};
// There are fifteen switches, and only Booking has a single password. The names are written out
// here apart from SwitchEntry's table, so the test below can compare the two.
const SwitchNames kSwitchNames[] = {
    {PasswordSwitch::Administrator, "CheckBox_ParolA", "PasEdit_ParolA", "PasEdit_ParolA2"},
    {PasswordSwitch::CashClosing, "CheckBox_ParolZ", "PasEdit_ParolZ", "PasEdit_ParolZ2"},
    {PasswordSwitch::Settings, "CheckBox_ParolN", "PasEdit_ParolN", "PasEdit_ParolN2"},
    {PasswordSwitch::Order, "CheckBox_ParolZakaz", "Password_ParolZakaz", "Password_ParolZakaz2"},
    {PasswordSwitch::RemoveDishes, "CheckBox_ParolUdalBl", "Password_ParolUdalBl", "Password_ParolUdalBl2"},
    {PasswordSwitch::MoveDishes, "CheckBox_ParolPerenosBl", "Password_ParolPerenosBl",
     "Password_ParolPerenosBl2"},
    {PasswordSwitch::DiscountService, "CheckBox_ParolSkidkObsl", "Password_ParolSkidkObsl",
     "Password_ParolSkidkObsl2"},
    {PasswordSwitch::LineNotes, "CheckBox_ParolUstPrim", "Password_ParolUstPrim", "Password_ParolUstPrim2"},
    {PasswordSwitch::PrintCheck, "CheckBox_ParolPetChek", "Password_ParolPetChek", "Password_ParolPetChek2"},
    {PasswordSwitch::Payment, "CheckBox_ParolOpZak", "Password_ParolOpZak", "Password_ParolOpZak2"},
    {PasswordSwitch::IgnoreFiscalRegistrar, "Check_IgnorFisReg", "Password_IgnorFisReg",
     "Password_IgnorFisReg2"},
    {PasswordSwitch::CloseDay, "CheckBox_ParolZakDen", "Password_ParolZakDen", "Password_ParolZakDen2"},
    {PasswordSwitch::Returns, "CheckBox_ParolVozvrBl", "Password_ParolVozvrBl", "Password_ParolVozvrBl2"},
    {PasswordSwitch::CloseProgram, "CheckBox_ParolZakProg", "Password_ParolZakProg",
     "Password_ParolZakProg2"},
    {PasswordSwitch::Booking, "CheckBox_ParolBron", "Password_ParolBron", nullptr},
};

class PasswordTest : public testing::Test {
  protected:
    // PrepareTestTerminal ties the terminal to this script, so each prompt is answered from the
    // script's queues.
    void SetUp() override { ASSERT_TRUE(test::PrepareTestTerminal(terminal, script)); }
    // Members are destroyed in reverse order, script first; detaching the prompts here leaves the
    // terminal nothing that points at it by then.
    void TearDown() override { terminal.SetPrompts(nullptr); }

    // An empty optional stands for a cancelled prompt.
    void Answer(std::optional<QString> answer) { script.passwordAnswers.push_back(std::move(answer)); }
    int PasswordQuestions() const { return script.QuestionsOfKind(QuestionKind::Password); }

    Terminal terminal;
    ScriptedPrompts script;
};

TEST(DigitsOnlyTest, KeepsOnlyTheAsciiDigitsInTheirOrder) {
    // Only ASCII 0 to 9 count. Leading zeros stay, so a password is compared as text, not as a
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"1234", "1234"},
        {"12ab34", "1234"},
        {" 1-2 3\t", "123"},
        {"abc", ""},
        {"\u0661\u0662\u0663", ""},  // other scripts' digits are no password digits
        {"\uff11\uff12", ""},        // nor are full-width ones
        {"\u06637", "7"},
        {"0007", "0007"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(DigitsOnly(QString::fromUtf8(input)), QString::fromLatin1(expected)) << input;
    }
}

TEST(CardCodeTest, TurnsTheFirstSevenBytesIntoDigits) {
    struct Case {
        std::vector<unsigned char> bytes;
        const char* code;
    };
    // Each byte gives its two hexadecimal digits, with A to F turned into 0 to 5: 0x04 gives 04,
    // 0xA2 gives 02, 0x3B gives 31, and so on up to 0x7F, which gives 75.
    const Case cases[] = {
        // The card of the stand-in reader library of the tests.
        {{0x04, 0xA2, 0x3B, 0x1C, 0x5D, 0x80, 0x7F}, "04023112538075"},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "00000000000000"},
        // Letters become their place in the alphabet counted from 0: A 0, B 1, ... F 5.
        {{0xAB, 0xCD, 0xEF, 0xFF, 0x10, 0x09, 0xFA}, "01234555100950"},
        // Only seven bytes count: the eighth and the blanks after it are no part of the code.
        {{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99}, "11223344556677"},
        // A buffer left as handed over (all blanks) gives the blanks' code.
        {{}, "20202020202020"},
    };
    for (const Case& c : cases) {
        // The buffer is filled with blanks first, so the bytes not given stay blanks; the
        // nine-byte case needs a buffer of at least nine.
        CardReader::Buffer buffer;
        buffer.fill(' ');
        std::copy(c.bytes.begin(), c.bytes.end(), buffer.begin());
        EXPECT_EQ(CardCodeFromReader(buffer), QString::fromLatin1(c.code)) << c.code;
    }
}

TEST(PasswordSwitchTableTest, EverySwitchHasItsRowAndItsRowNamesTheMembersItReads) {
    Settings settings;
    std::set<PasswordSwitch> seen;
    for (const PasswordSwitch which : kPasswordSwitches) {
        const PasswordSwitchEntry& entry = SwitchEntry(which);
        EXPECT_EQ(entry.which, which);
        seen.insert(which);
        // Takes each pointer-to-member from the switch table and asks which setting name lives at
        // that address, so a row that reads the wrong member fails.
        EXPECT_EQ(NameOfMember(settings, &(settings.*entry.enabled)), QLatin1String(entry.switchName));
        EXPECT_EQ(NameOfMember(settings, &(settings.*entry.first)), QLatin1String(entry.firstName));
        if (entry.second != nullptr) {
            EXPECT_EQ(NameOfMember(settings, &(settings.*entry.second)), QLatin1String(entry.secondName));
        } else {
            EXPECT_EQ(entry.secondName, nullptr);
        }
    }
    // Every switch was visited once, and there are as many as kSwitchNames has rows: 15.
    EXPECT_EQ(seen.size(), std::size(kSwitchNames));
}

TEST_F(PasswordTest, EverySwitchOpensWithEitherOfItsPasswordsAndNothingElse) {
    for (const SwitchNames& names : kSwitchNames) {
        SCOPED_TRACE(names.enabled);
        Settings& settings = terminal.settings;
        // Fresh settings for each switch, so the switch enabled in the previous round is off
        // again.
        settings = Settings();
        SetByName(settings, names.first, QStringLiteral("1111"));
        if (names.second != nullptr) {
            SetByName(settings, names.second, QStringLiteral("2222"));
        }

        // Off: allowed without a question, and the last code stays as it was.
        terminal.hall.LastEnteredCode = QStringLiteral("55");
        // CheckPassword returns true when the action is denied, so false here means allowed.
        EXPECT_FALSE(CheckPassword(terminal, names.which));
        EXPECT_EQ(terminal.hall.LastEnteredCode, QStringLiteral("55"));
        EXPECT_EQ(PasswordQuestions(), 0);

        SetByName(settings, names.enabled, true);
        struct Try {
            std::optional<QString> typed;
            bool denied;
        };
        // 1-1 1x1 reduces to 1111 and opens; a wrong, empty or cancelled answer denies.
        std::vector<Try> tries = {{QStringLiteral("1111"), false},
                                  {QStringLiteral("1-1 1x1"), false},
                                  {QStringLiteral("3333"), true},
                                  {QStringLiteral(""), true},
                                  {std::nullopt, true}};
        // The second password opens only where the switch has one; for Booking, 2222 is just a
        // wrong password.
        if (names.second != nullptr) {
            tries.push_back({QStringLiteral("2222"), false});
        } else {
            tries.push_back({QStringLiteral("2222"), true});
        }
        for (const Try& attempt : tries) {
            Answer(attempt.typed);
            EXPECT_EQ(CheckPassword(terminal, names.which), attempt.denied)
                << (attempt.typed ? attempt.typed->toStdString() : "cancel");
            // Each answer leaves its digits as the last entered code, and a cancel leaves the code
            // empty.
            EXPECT_EQ(terminal.hall.LastEnteredCode, attempt.typed ? DigitsOnly(*attempt.typed) : QString());
        }
        EXPECT_TRUE(script.AllAnswersUsed());
        // Clears the recorded questions so the count of 0 above holds again for the next switch.
        script.questions.clear();
    }
}

TEST_F(PasswordTest, ThePromptIsCaptionedAndAnEmptyPasswordNeverOpens) {
    Answer(QString());
    // This overload takes the switch state and both passwords directly; an empty answer against an
    // empty password is still denied.
    EXPECT_TRUE(CheckPassword(terminal, true, QString(), QString()));
    ASSERT_EQ(script.questions.size(), 1U);
    EXPECT_EQ(script.questions[0].text, QStringLiteral("Введите пароль"));

    // A password kept with letters (an old data file) is compared upper-cased, as stored.
    Answer(QStringLiteral("12ab"));
    // The typed 12ab becomes 12, while the stored password counts as 12AB, so the answer is
    // denied.
    EXPECT_TRUE(CheckPassword(terminal, true, QStringLiteral("12ab"), QString()));
}

TEST_F(PasswordTest, CardsAreReadThroughTheStaffCardPrompt) {
    terminal.settings.CheckBox_IspPaswPK = true;
    script.staffCardAnswers.push_back(QStringLiteral("04023112538075"));
    // false means allowed: the staff card answer matched the first password.
    EXPECT_FALSE(CheckPassword(terminal, true, QStringLiteral("04023112538075"), QString()));
    ASSERT_EQ(script.questions.size(), 1U);
    EXPECT_EQ(script.questions[0].kind, QuestionKind::StaffCard);
    EXPECT_EQ(script.questions[0].text, QStringLiteral("Идентификация персонала"));
    EXPECT_EQ(PasswordQuestions(), 0) << "a card is not typed";

    script.staffCardAnswers.push_back(std::nullopt);  // the person gave up
    // Giving up denies the action and leaves the last entered code empty.
    EXPECT_TRUE(CheckPassword(terminal, true, QStringLiteral("04023112538075"), QString()));
    EXPECT_TRUE(terminal.hall.LastEnteredCode.isEmpty());

    // A code typed in the card's place counts by its digits.
    script.staffCardAnswers.push_back(QStringLiteral("0402 3112 5380 75"));
    EXPECT_FALSE(CheckPassword(terminal, true, QStringLiteral("04023112538075"), QString()));

    // With touch control the keypad is used, cards or not.
    terminal.settings.CheckBox_IspSensor = true;
    Answer(QStringLiteral("04023112538075"));
    EXPECT_FALSE(CheckPassword(terminal, true, QStringLiteral("04023112538075"), QString()));
    // This counts as one typed password, even though cards for staff are switched on.
    EXPECT_EQ(PasswordQuestions(), 1);

    // Without cards for staff the password box asks.
    terminal.settings.CheckBox_IspSensor = false;
    terminal.settings.CheckBox_IspPaswPK = false;
    Answer(QStringLiteral("1"));
    EXPECT_FALSE(CheckPassword(terminal, true, QStringLiteral("1"), QString()));
    // Two typed passwords in all: the touch-keypad one and this one.
    EXPECT_EQ(PasswordQuestions(), 2);
    EXPECT_TRUE(script.AllAnswersUsed());
}

TEST_F(PasswordTest, OrderRuleAsksTheOwnSwitchThenTheOrderPasswordUnlessSomeoneIsSignedIn) {
    struct Case {
        const char* name;
        bool ownOn;
        bool ownCondition;
        bool orderOn;
        bool staffData;
        bool personalPasswords;
        const char* typed;     // null: no question expected
        const char* askedFor;  // which password the answer must be: "own" or "order"
    };
    // With the own switch on and its condition holding, the own password 700 is asked, even when
    // someone is signed in. Otherwise the order password 800 is asked, unless the order switch is
    // off or staff data and personal passwords are both on.
    const Case cases[] = {
        {"own switch, condition holds", true, true, true, false, false, "700", "own"},
        {"own switch, signed in", true, true, false, true, true, "700", "own"},
        {"own switch, condition fails", true, false, true, false, false, "800", "order"},
        {"own switch off", false, true, true, false, false, "800", "order"},
        {"staff data without passwords", false, true, true, true, false, "800", "order"},
        {"passwords without staff data", false, true, true, false, true, "800", "order"},
        {"personal sign-in in force", false, true, true, true, true, nullptr, nullptr},
        {"nothing switched on", false, true, false, false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings& s = terminal.settings;
        s = Settings();
        s.CheckBox_ParolUdalBl = c.ownOn;
        s.Password_ParolUdalBl = QStringLiteral("700");
        s.CheckBox_ParolZakaz = c.orderOn;
        s.Password_ParolZakaz = QStringLiteral("800");
        s.Panel_IspDanBO = c.staffData;
        s.CheckBox_IspCvOfPar = c.personalPasswords;
        // Cleared for each case, so PasswordQuestions counts only this case's two prompts.
        script.questions.clear();
        if (c.typed == nullptr) {
            EXPECT_FALSE(OrderRuleDenied(terminal, PasswordSwitch::RemoveDishes, c.ownCondition));
            EXPECT_EQ(PasswordQuestions(), 0);
            continue;
        }
        // The right password opens, the other one does not.
        Answer(QString::fromLatin1(c.typed));
        EXPECT_FALSE(OrderRuleDenied(terminal, PasswordSwitch::RemoveDishes, c.ownCondition));
        // The password of the other kind must be refused, so each case proves which of the two
        // passwords was asked.
        Answer(QLatin1String(c.askedFor) == QLatin1String("own") ? QStringLiteral("800")
                                                                 : QStringLiteral("700"));
        EXPECT_TRUE(OrderRuleDenied(terminal, PasswordSwitch::RemoveDishes, c.ownCondition));
        EXPECT_EQ(PasswordQuestions(), 2);
    }
}

TEST_F(PasswordTest, AStaffPasswordIsNoOrderPassword) {
    // A staff member whose own password is 555.
    test::AddStaffMember(terminal, 4, QStringLiteral("Борис"), kResponsibleBarman, QStringLiteral("555"));
    terminal.settings.Panel_IspDanBO = true;
    terminal.settings.CheckBox_ParolZakaz = true;
    terminal.settings.Password_ParolZakaz = QStringLiteral("800");
    Answer(QStringLiteral("555"));
    // Staff data is on, but 555 is only the member's password, not an order password, so it is
    // refused.
    EXPECT_TRUE(OrderRuleDenied(terminal));
    terminal.settings.Password_ParolZakaz2 = QStringLiteral("555");
    Answer(QStringLiteral("555"));
    // Once 555 is also the second order password, it opens.
    EXPECT_FALSE(OrderRuleDenied(terminal));
}

TEST_F(PasswordTest, ApplyingSwitchesOffEveryGuardWithoutPasswordsAndKeepsOnlyDigits) {
    Settings& s = terminal.settings;
    for (const SwitchNames& names : kSwitchNames) {
        SetByName(s, names.enabled, true);
    }
    // Only the second password of RemoveDishes is set, and it is kept as its digits.
    s.Password_ParolUdalBl2 = QStringLiteral("12-34 ab");  // only the second password is set
    s.Password_ParolBron = QStringLiteral(" 9 ");
    s.ServiceCode = QStringLiteral("1234-5678-90123");

    // Switches without any password are turned off, and the passwords and the service code are cut
    // to their digits.
    const PasswordApplyResult result = ValidatePasswordsOnApply(s, terminal.texts);
    EXPECT_TRUE(result.accepted);
    EXPECT_TRUE(result.messages.isEmpty());
    // All 15 switches minus the two that have a password: 13 are turned off.
    EXPECT_EQ(result.switchedOff.size(), std::size(kSwitchNames) - 2);
    EXPECT_TRUE(s.CheckBox_ParolUdalBl);
    EXPECT_EQ(s.Password_ParolUdalBl2, QStringLiteral("1234"));
    EXPECT_TRUE(s.CheckBox_ParolBron);
    EXPECT_EQ(s.Password_ParolBron, QStringLiteral("9"));
    // Dashes are dropped from the service code too.
    EXPECT_EQ(s.ServiceCode, QStringLiteral("1234567890123"));

    // A switch stored as off opens its action without a question.
    EXPECT_FALSE(s.CheckBox_ParolA);
    EXPECT_FALSE(CheckPassword(terminal, PasswordSwitch::Administrator));
    EXPECT_EQ(PasswordQuestions(), 0);
}

TEST_F(PasswordTest, APasswordWithoutAnyDigitIsRefusedAndNothingIsApplied) {
    Settings& s = terminal.settings;
    s.CheckBox_ParolUdalBl = true;
    // This password has no digit at all, so it is refused; 12ab below has digits and would pass.
    s.Password_ParolUdalBl = QStringLiteral("secret");
    s.CheckBox_ParolA = true;
    s.PasEdit_ParolA = QStringLiteral("12ab");
    s.CheckBox_ParolZ = true;  // no passwords: would be switched off if anything were applied
    // A copy taken to show that the refusal leaves every setting as it was.
    const Settings before = s;

    const PasswordApplyResult result = ValidatePasswordsOnApply(s, terminal.texts);
    EXPECT_FALSE(result.accepted);
    // Only RemoveDishes is refused, and the message starts with its switch caption.
    EXPECT_EQ(result.refused, std::vector<PasswordSwitch>{PasswordSwitch::RemoveDishes});
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_TRUE(
        result.messages[0].startsWith(QStringLiteral("Использовать пароль для удаления блюд из заказа")))
        << result.messages[0].toStdString();
    EXPECT_TRUE(result.messages[0].contains(QStringLiteral("Неверный пароль.")));
    EXPECT_FALSE(result.messages[0].contains(QStringLiteral("secret"))) << "a password is never shown";
    // The whole settings are compared, so no password was cut to digits and no switch was turned
    // off.
    EXPECT_TRUE(s == before);

    // The service code is refused the same way.
    s = Settings();
    s.ServiceCode = QStringLiteral("service");
    const PasswordApplyResult service = ValidatePasswordsOnApply(s, terminal.texts);
    EXPECT_FALSE(service.accepted);
    // A service code without digits is refused through its own flag and is left unchanged.
    EXPECT_TRUE(service.serviceCodeRefused);
    EXPECT_EQ(s.ServiceCode, QStringLiteral("service"));
}

TEST_F(PasswordTest, ClosingAsksItsPasswordUnlessTheSystemAsks) {
    Settings& s = terminal.settings;
    // With the switch off, closing is allowed without a question.
    EXPECT_TRUE(CloseProgramAllowed(terminal, false));
    EXPECT_EQ(PasswordQuestions(), 0);

    s.CheckBox_ParolZakProg = true;
    s.Password_ParolZakProg = QStringLiteral("77");
    s.Password_ParolZakProg2 = QStringLiteral("78");
    Answer(QStringLiteral("00"));
    // A wrong password and a cancel both keep the program open; the second password then lets it
    // close.
    EXPECT_FALSE(CloseProgramAllowed(terminal, false));
    Answer(std::nullopt);
    EXPECT_FALSE(CloseProgramAllowed(terminal, false));
    Answer(QStringLiteral("78"));
    EXPECT_TRUE(CloseProgramAllowed(terminal, false));
    EXPECT_EQ(PasswordQuestions(), 3);

    EXPECT_TRUE(CloseProgramAllowed(terminal, true));
    EXPECT_EQ(PasswordQuestions(), 3) << "a signal closes without a question";
}

}  // namespace
}  // namespace qv
