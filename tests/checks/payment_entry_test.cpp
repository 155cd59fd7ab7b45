// The payment dialog's rules: how the other amount and the change follow what is typed, the whole
// due by one method, the "Фискальный" box and its password, and what "Оплатить" gives.
#include <gtest/gtest.h>

#include "checks/payment_entry.h"
#include "model/terminal.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// Both separators are used to show that the texts follow whichever one the system uses.
const QChar kPoint = QLatin1Char('.');
const QChar kComma = QLatin1Char(',');
// 850 is the total of the larger bill in payment_figures_test, so both tests work with the same
// due.
constexpr Real kDue = 850;

class PaymentEntryTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(test::PrepareTestTerminal(terminal, script)); }

    // Every entry starts from the same due; only the separator varies.
    PaymentEntry Start(QChar separator = kPoint) { return StartPaymentEntry(terminal, kDue, separator); }

    Terminal terminal;
    ScriptedPrompts script;
};

TEST_F(PaymentEntryTest, TypedAmountSetsTheOtherFieldTheChangeAndWhatPayGives) {
    struct Case {
        const char* what;
        PaymentField field;
        const char* typed;
        const char* cash;  // the texts of the three fields afterwards
        const char* cashless;
        const char* change;
        bool accepted;
        Real paidCash;
        Real paidChange;
        Real paidCashless;
    };
    using enum PaymentField;
    // The edited field keeps the typed text as typed, and the other field gets what is still owed.
    // Typing 500 in cash gives 350 by card, and typing 300 by card gives 550 in cash. Any excess
    // becomes the change, so 1000 in cash gives 150.00. Amounts are rounded as money (999.999 pays
    // as 1000), and a typed minus is ignored (-100 pays as 100). Empty texts mean nothing owed or
    // no change. Text that is not a number, or an emptied field, makes "Оплатить" give nothing.
    const Case cases[] = {
        {"more cash than due", Cash, "1000.00", "1000.00", "", "150.00", true, 1000, 150, 0},
        {"part in cash", Cash, "500.00", "500.00", "350.00", "", true, 500, 0, 350},
        {"exact due", Cash, "850", "850", "", "", true, 850, 0, 0},
        {"comma typed for the point", Cash, "1000,50", "1000,50", "", "150.50", true, 1000.5, 150.5, 0},
        {"rounded as money", Cash, "999.999", "999.999", "", "150.00", true, 1000, 150, 0},
        {"a typed minus is dropped", Cash, "-100", "-100", "750.00", "", true, 100, 0, 750},
        {"part by card", Cashless, "300", "550.00", "300", "", true, 550, 0, 300},
        // The cash field is left empty: no number there counts as 0 cash.
        {"all by card", Cashless, "850.00", "", "850.00", "", true, 0, 0, 850},
        {"card above the due", Cashless, "1000", "", "1000", "150.00", true, 0, 150, 850},
        {"letters", Cash, "abc", "abc", "", "", false, 0, 0, 0},
        {"emptied", Cashless, "", "", "", "", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaymentEntry entry = Start();
        EnterAmount(terminal.settings, entry, c.field, QString::fromUtf8(c.typed), kPoint);
        // The entry remembers which field was typed last, since that field's text must not be
        // rewritten.
        EXPECT_EQ(entry.edited, std::optional<PaymentField>(c.field));
        EXPECT_EQ(entry.cashText, QString::fromUtf8(c.cash));
        EXPECT_EQ(entry.cashlessText, QString::fromUtf8(c.cashless));
        EXPECT_EQ(entry.changeText, QString::fromUtf8(c.change));

        // The contact is empty here, and the payment is built from the entry's current texts, not
        // from the last typed value alone.
        const std::optional<PaymentAmounts> paid = AcceptPayment(terminal.settings, entry, QString(), kPoint);
        ASSERT_EQ(paid.has_value(), c.accepted);
        if (paid) {
            EXPECT_DOUBLE_EQ(paid->due, kDue);
            EXPECT_DOUBLE_EQ(paid->cash, c.paidCash);
            EXPECT_DOUBLE_EQ(paid->change, c.paidChange);
            // By card above the due, 1000 typed gives 850 by card and 150 change, so the card is
            // never charged more than the due.
            EXPECT_DOUBLE_EQ(paid->Cashless(), c.paidCashless);
        }
    }
}

TEST_F(PaymentEntryTest, OpensWithTheWholeDueInTheMethodChosenLast) {
    // With no earlier choice, a new entry puts the whole due in cash, shows 0.00 by card and no
    // change, and has the fiscal box ticked.
    PaymentEntry entry = Start();
    EXPECT_EQ(entry.dueText, QStringLiteral("850.00"));
    EXPECT_EQ(entry.cashText, QStringLiteral("850.00"));
    EXPECT_EQ(entry.cashlessText, QStringLiteral("0.00"));
    EXPECT_TRUE(entry.changeText.isEmpty());
    EXPECT_EQ(entry.edited, std::nullopt);
    EXPECT_TRUE(entry.fiscalReceipt);

    EnterAmount(terminal.settings, entry, PaymentField::Cash, QStringLiteral("1000"), kPoint);
    // Paying the whole due by one method clears the typed cash and its change, and records the
    // method in terminal.run, which the next Start reads.
    PayWholeDueBy(terminal, entry, PaymentMethod::Cashless, kPoint);  // F12
    EXPECT_EQ(entry.cashText, QStringLiteral("0.00"));
    EXPECT_EQ(entry.cashlessText, QStringLiteral("850.00"));
    EXPECT_TRUE(entry.changeText.isEmpty()) << "the change of the typed cash is gone";
    EXPECT_EQ(terminal.run.LastPaymentMethod, PaymentMethod::Cashless);
    const std::optional<PaymentAmounts> paid = AcceptPayment(terminal.settings, entry, QString(), kPoint);
    ASSERT_TRUE(paid.has_value());
    EXPECT_DOUBLE_EQ(paid->cash, 0);
    EXPECT_DOUBLE_EQ(paid->Cashless(), kDue);

    // This entry opens with the whole due by card because card was the method chosen last.
    const PaymentEntry next = Start();
    EXPECT_EQ(next.cashText, QStringLiteral("0.00"));
    EXPECT_EQ(next.cashlessText, QStringLiteral("850.00"));

    PaymentEntry back = Start();
    // Choosing cash again records cash as the last method for later entries.
    PayWholeDueBy(terminal, back, PaymentMethod::Cash, kPoint);  // F11
    EXPECT_EQ(back.cashText, QStringLiteral("850.00"));
    EXPECT_EQ(back.cashlessText, QStringLiteral("0.00"));
    EXPECT_EQ(terminal.run.LastPaymentMethod, PaymentMethod::Cash);
}

TEST_F(PaymentEntryTest, TextsFollowTheDecimalSeparatorOfTheSystem) {
    PaymentEntry entry = Start(kComma);
    EXPECT_EQ(entry.dueText, QStringLiteral("850,00"));
    // A point typed while the system uses a comma is still read as a decimal point, and the change
    // is written back with the comma.
    EnterAmount(terminal.settings, entry, PaymentField::Cash, QStringLiteral("1000.5"), kComma);
    EXPECT_EQ(entry.changeText, QStringLiteral("150,50"));
    const std::optional<PaymentAmounts> paid = AcceptPayment(terminal.settings, entry, QString(), kComma);
    ASSERT_TRUE(paid.has_value());
    EXPECT_DOUBLE_EQ(paid->cash, 1000.5);
    EXPECT_DOUBLE_EQ(paid->change, 150.5);

    // With rounding to tens, 1004 typed counts as 1000, so the change is 150 and is written
    // without decimals.
    terminal.settings.PriceRounding = kRoundToTen;
    PaymentEntry tens = StartPaymentEntry(terminal, 850, kComma);
    EnterAmount(terminal.settings, tens, PaymentField::Cash, QStringLiteral("1004"), kComma);
    EXPECT_EQ(tens.changeText, QStringLiteral("150")) << "1004 is paid as 1000";
}

TEST_F(PaymentEntryTest, ContactAndFiscalBoxReachThePayment) {
    // Both the contact text passed to AcceptPayment and the cleared fiscal box are copied into the
    // payment, with the cash left at the whole due.
    PaymentEntry entry = Start();
    entry.fiscalReceipt = false;
    const std::optional<PaymentAmounts> paid =
        AcceptPayment(terminal.settings, entry, QStringLiteral("guest@example.org"), kPoint);
    ASSERT_TRUE(paid.has_value());
    EXPECT_FALSE(paid->fiscalReceipt);
    EXPECT_EQ(paid->contact, QStringLiteral("guest@example.org"));
    EXPECT_DOUBLE_EQ(paid->cash, kDue);
}

// Check_IgnorFisReg decides whether clearing the box asks for a password. Either of the two stored
// passwords lets the box be cleared, while a wrong answer or a cancellation (nullopt) leaves it
// ticked. The returned value is the box's state afterwards.
TEST_F(PaymentEntryTest, ClearingTheFiscalBoxAsksItsPasswordWhenSwitchedOn) {
    terminal.settings.Password_IgnorFisReg = QStringLiteral("123");
    terminal.settings.Password_IgnorFisReg2 = QStringLiteral("456");
    struct Case {
        const char* what;
        bool passwordOn;
        std::optional<QString> answer;
        bool boxAfter;
        int questions;
    };
    const Case cases[] = {
        {"no password asked", false, std::nullopt, false, 0},
        {"first password", true, QStringLiteral("123"), false, 1},
        {"second password", true, QStringLiteral("456"), false, 1},
        {"wrong password", true, QStringLiteral("9"), true, 1},
        {"cancelled", true, std::nullopt, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.questions.clear();
        script.passwordAnswers.clear();
        // An answer is queued only when a question is expected, so an unexpected password prompt
        // would find no scripted answer.
        if (c.passwordOn) {
            script.passwordAnswers.push_back(c.answer);
        }
        terminal.settings.Check_IgnorFisReg = c.passwordOn;
        PaymentEntry entry = Start();
        EXPECT_EQ(SwitchFiscalReceipt(terminal, entry, false), c.boxAfter);
        EXPECT_EQ(entry.fiscalReceipt, c.boxAfter);
        EXPECT_EQ(script.QuestionsOfKind(ScriptedPrompts::QuestionKind::Password), c.questions);
    }

    terminal.settings.Check_IgnorFisReg = true;
    script.questions.clear();
    PaymentEntry entry = Start();
    entry.fiscalReceipt = false;
    // Only clearing the box is guarded; ticking it again succeeds without a question even with the
    // password switched on.
    EXPECT_TRUE(SwitchFiscalReceipt(terminal, entry, true));
    EXPECT_TRUE(script.questions.empty()) << "ticking the box again asks nothing";
}

TEST_F(PaymentEntryTest, ContactFieldAndFiscalBoxGoWithTheRegistrarSettings) {
    struct Case {
        bool registrar;
        bool mayIgnore;
        bool contact;
        bool box;
        int height;
    };
    // The contact field follows the registrar setting alone, and the fiscal box needs the
    // registrar and the permission together. Showing the contact field makes the dialog 75 taller
    // (415 to 490).
    const Case cases[] = {
        {false, false, false, false, 415},
        {false, true, false, false, 415},
        {true, false, true, false, 490},
        {true, true, true, true, 490},
    };
    for (const Case& c : cases) {
        // The two flags are printed to tell the four rows apart when one fails.
        SCOPED_TRACE(testing::Message() << c.registrar << c.mayIgnore);
        terminal.settings.Check_IspFisReg = c.registrar;
        terminal.settings.Check_RazrIgnorFisReg = c.mayIgnore;
        const PaymentDialogShape shape = PaymentDialogShapeFor(terminal.settings);
        EXPECT_EQ(shape.contactShown, c.contact);
        EXPECT_EQ(shape.fiscalBoxShown, c.box);
        EXPECT_EQ(shape.height, c.height);
    }
}

}  // namespace
}  // namespace qv
