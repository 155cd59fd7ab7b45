/*
 * Drives the emulated card terminal through the same calls the program makes: set the operation
 * type, prepare, set currency and sum, then authorise. The fixture gives each test a fresh
 * temporary folder and journal path, and collects in opened_ every file the emulator asks to open,
 * so ShowProperties can be checked. Outcomes are read both from the returned code and from
 * ResultCode and ResultDescription. A request that reaches the approve-or-decline decision adds
 * one journal line, while a malformed or unprepared request leaves the journal untouched.
 */
#include "checks/devices/payment_card_terminal_emulator.h"

#include <gtest/gtest.h>

#include <limits>

#include "checks/device_test_support.h"
#include "ports/device_result.h"

namespace qv {
namespace {

class CardTerminalTest : public ::testing::Test {
  protected:
    // Without a valid temporary folder, every journal path below would point nowhere, so the test
    // stops here instead.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        journal_ = folder_.filePath(QStringLiteral("card-terminal-journal.txt"));
    }

    // Passing &opened_ lets the emulator's file opener be observed; the fixed clock makes every
    // journal line carry the same timestamp.
    PaymentCardTerminalEmulator Make(CardTerminalDecision decision) {
        return PaymentCardTerminalEmulator(journal_, test::TestSettings(folder_.path(), &opened_, decision),
                                           test::FixedClock());
    }

    // The program's authorisation of a cashless part.
    static int Authorise(PaymentCardTerminal& terminal, double sum,
                         const QString& currency = QStringLiteral("643")) {
        // Operation 0 is the payment, which the journal writes as "оплата"; it is set each time
        // because the terminal keeps whatever type was set last.
        terminal.OperationType(0);
        // A failed preparation ends the sequence with the device's own result code, so currency
        // and sum are never sent.
        if (terminal.PrepareOnLineAuthorization() != 0) {
            return terminal.ResultCode();
        }
        terminal.Currency(currency);
        terminal.Sum(sum);
        return terminal.OnLineAuthorization();
    }

    QTemporaryDir folder_;
    QString journal_;
    QStringList opened_;
};

TEST_F(CardTerminalTest, ApprovesOrDeclinesAsSetAndJournalsEachRequest) {
    PaymentCardTerminalEmulator approving = Make(CardTerminalDecision::ApproveAll);
    EXPECT_EQ(Authorise(approving, 117.47), 0);
    EXPECT_EQ(approving.ResultDescription(), QStringLiteral("Ошибок нет"));

    PaymentCardTerminalEmulator declining = Make(CardTerminalDecision::DeclineAll);
    EXPECT_EQ(Authorise(declining, 50), device_code::kDeclined);
    // A decline is reported as a negative code, unlike the 0 of an approval.
    EXPECT_LT(declining.ResultCode(), 0);
    EXPECT_EQ(declining.ResultDescription(), QStringLiteral("Операция отклонена: отказ банка"));

    // Both emulators share one journal file, so the declined request's line follows the approved
    // one; 50 is written with two decimals.
    EXPECT_EQ(test::SimplifiedLines(test::ReadFileText(journal_)),
              (QStringList{QStringLiteral("12.05.2024 14:03:22 оплата 117.47 валюта 643 ОДОБРЕНО"),
                           QStringLiteral("12.05.2024 14:03:22 оплата 50.00 валюта 643 ОТКЛОНЕНО")}));
}

TEST_F(CardTerminalTest, MalformedRequestsAreRefusedWithoutReachingTheBank) {
    // A NaN sum must be refused like zero and negative sums, since it would not fail a plain
    // "greater than zero" comparison in the usual way.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double sum;
        QString currency;
        int operation;
    };
    const Case cases[] = {
        {"zero sum", 0, QStringLiteral("643"), 0},
        {"negative sum", -10, QStringLiteral("643"), 0},
        {"sum not a number", nan, QStringLiteral("643"), 0},
        {"letters as currency", 10, QStringLiteral("RUB"), 0},
        {"empty currency", 10, QString(), 0},
        {"unknown operation", 10, QStringLiteral("643"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentCardTerminalEmulator terminal = Make(CardTerminalDecision::ApproveAll);
        terminal.OperationType(c.operation);
        // Preparation succeeds even for operation 5; the refusal only comes when authorising, once
        // all values are known.
        ASSERT_EQ(terminal.PrepareOnLineAuthorization(), 0);
        terminal.Currency(c.currency);
        terminal.Sum(c.sum);
        EXPECT_EQ(terminal.OnLineAuthorization(), device_code::kInvalidValue);
    }
    // No case reached the decision, so the journal file was never even created.
    EXPECT_FALSE(QFile::exists(journal_));
}

// Preparation is spent by one authorisation; the values set on the terminal do not carry over to
// the next request.
TEST_F(CardTerminalTest, EveryAuthorisationNeedsItsOwnPreparation) {
    PaymentCardTerminalEmulator terminal = Make(CardTerminalDecision::ApproveAll);
    terminal.Currency(QStringLiteral("643"));
    terminal.Sum(10);
    // Currency and sum alone are not enough: without PrepareOnLineAuthorization the request is
    // refused as not prepared.
    EXPECT_EQ(terminal.OnLineAuthorization(), device_code::kNotPrepared);

    ASSERT_EQ(Authorise(terminal, 10), 0);
    // The authorisation just done consumed the preparation, so repeating it is refused.
    EXPECT_EQ(terminal.OnLineAuthorization(), device_code::kNotPrepared);

    // A new request does not inherit the sum of the last one.
    ASSERT_EQ(terminal.PrepareOnLineAuthorization(), 0);
    terminal.Currency(QStringLiteral("643"));
    // Only the currency was set after the new preparation, so the missing sum is refused as
    // invalid rather than reusing 10.
    EXPECT_EQ(terminal.OnLineAuthorization(), device_code::kInvalidValue);
    // Only the one approved authorisation reached the journal, so it holds exactly one line break.
    EXPECT_EQ(test::ReadFileText(journal_).count(QLatin1Char('\n')), 1);
}

TEST_F(CardTerminalTest, UnwritableJournalApprovesNothing) {
    // The journal is blocked before the emulator exists, so the first write fails; the failure is
    // reported as an unavailable port, not as an approval.
    test::BlockFile(journal_);
    PaymentCardTerminalEmulator terminal = Make(CardTerminalDecision::ApproveAll);
    EXPECT_EQ(Authorise(terminal, 10), device_code::kPortUnavailable);
    // The description names the journal path, which tells the operator which file could not be
    // written.
    EXPECT_TRUE(terminal.ResultDescription().contains(journal_));
}

TEST_F(CardTerminalTest, ShowPropertiesOpensTheDeviceProperties) {
    PaymentCardTerminalEmulator terminal = Make(CardTerminalDecision::DeclineAll);
    // ShowProperties writes the device properties to a file and opens it through the settings'
    // opener; reading that file back gives the decision the emulator was made with.
    ASSERT_EQ(terminal.ShowProperties(), 0);
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(LoadDeviceProperties(opened_.front()).properties.cardDecision,
              CardTerminalDecision::DeclineAll);

    EmulatorSettings noOpener = test::TestSettings(folder_.path());
    // An opener that reports failure makes ShowProperties return kPropertiesUnavailable instead of
    // 0.
    noOpener.openFile = [](const QString&) { return false; };
    PaymentCardTerminalEmulator unopenable(journal_, noOpener, test::FixedClock());
    EXPECT_EQ(unopenable.ShowProperties(), device_code::kPropertiesUnavailable);
}

}  // namespace
}  // namespace qv
