// The customer display's lines during a payment.
#include "checks/payment_display.h"

#include <gtest/gtest.h>

#include "support/test_terminal.h"

namespace qv {
namespace {

class PaymentDisplayTest : public ::testing::Test {
  protected:
    // PrepareTestTerminal connects the scripted prompts to the terminal; TearDown disconnects them
    // because prompts_, declared after terminal_, is destroyed first.
    void SetUp() override { ASSERT_TRUE(test::PrepareTestTerminal(terminal_, prompts_)); }
    void TearDown() override { terminal_.SetPrompts(nullptr); }

    Terminal terminal_;
    test::ScriptedPrompts prompts_;
};

TEST_F(PaymentDisplayTest, TotalShowsTheNumberOfLinesAndTheTotal) {
    // The decimal separator is passed in, so the total prints as 379.99 whatever the system's
    // locale.
    EXPECT_EQ(PaymentTotalLines(terminal_, 3, 379.99, QLatin1Char('.')),
              (PaymentDisplayLines{QStringLiteral("Кол. блюд: 3"), QStringLiteral("Итого: 379.99")}));
    // A total too wide for the display loses its end, never the row.
    EXPECT_EQ(PaymentTotalLines(terminal_, 12, 12345678901234.5, QLatin1Char('.')).lower,
              QStringLiteral("Итого: 1234567890123"));
}

TEST_F(PaymentDisplayTest, ChangeIsNamedByTheWayOfPayment) {
    struct Case {
        const char* name;
        Real cash;
        Real change;
        PaymentDisplayLines lines;
    };
    // The upper line says "Наличные" whenever cash was given and "Безналичные" when cash is 0. The
    // lower line holds the change only when it is at least a kopeck, so 0.004 prints nothing.
    const Case cases[] = {
        {"cash with change", 1000, 620.01, {QStringLiteral("Сдача - Наличные"), QStringLiteral("620.01")}},
        {"cash without change", 379.99, 0, {QStringLiteral("Сдача - Наличные"), QString()}},
        {"by card", 0, 0, {QStringLiteral("Сдача - Безналичные"), QString()}},
        {"change below a kopeck", 380, 0.004, {QStringLiteral("Сдача - Наличные"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentAmounts amounts;
        amounts.due = 379.99;
        amounts.cash = c.cash;
        amounts.change = c.change;
        const PaymentDisplayLines lines = PaymentChangeLines(terminal_, amounts, QLatin1Char('.'));
        EXPECT_EQ(lines, c.lines);
        // Whatever the method, the upper line must fit the display's width.
        EXPECT_LE(lines.upper.size(), kDisplayColumns);
    }
}

TEST(PaymentDisplay, ClosingTextIsCentredLineByLine) {
    struct Case {
        const char* name;
        QString text;
        PaymentDisplayLines lines;
    };
    // Lines are trimmed, then centred in 20 columns with any odd space going to the right:
    // "Спасибо" (7) gets 6 blanks before and 7 after. "\r", "\r\n" and "\n" all split lines, and
    // only the first two are kept. A longer line is cut at 20 characters, and a missing second
    // line becomes 20 blanks.
    const Case cases[] = {
        {"one line", QStringLiteral("Спасибо!"), {QStringLiteral("      Спасибо!      "), QString(20, u' ')}},
        {"two lines by carriage return",
         QStringLiteral("Спасибо\rЖдём снова"),
         {QStringLiteral("      Спасибо       "), QStringLiteral("     Ждём снова     ")}},
        {"two lines by line break, a third dropped",
         QStringLiteral("Спасибо\r\nЖдём снова\nещё"),
         {QStringLiteral("      Спасибо       "), QStringLiteral("     Ждём снова     ")}},
        {"longer than the display",
         QStringLiteral("Приятного аппетита и до новых встреч"),
         {QStringLiteral("Приятного аппетита и"), QString(20, u' ')}},
        {"blanks around",
         QStringLiteral("  ок  "),
         {QStringLiteral("         ок         "), QString(20, u' ')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaymentClosingLines(c.text), c.lines);
    }
}

}  // namespace
}  // namespace qv
