// The card terminal adapter against the emulated payment-card terminal and its journal.
#include "checks/payment_card_terminal_adapter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "checks/device_test_support.h"
#include "support/files.h"
#include "checks/devices/payment_card_terminal_emulator.h"

namespace qv {
namespace {

// Each case builds its own emulator in a fresh temporary folder, so the journal holds only this
// request's line. Invalid requests (a currency of letters, a zero amount) expect kInvalidValue and
// no journal line at all, because they are refused before the terminal decides anything.
TEST(PaymentCardTerminalAdapter, AuthorisesAPaymentAndGivesTheDevicesResult) {
    struct Case {
        const char* name;
        CardTerminalDecision decision;
        double amount;
        QString currency;
        int code;
        QString description;
        QString journalLine;  // the journal's line for the request, empty for none
    };
    const Case cases[] = {
        {"approved", CardTerminalDecision::ApproveAll, 317.47, QStringLiteral("643"), device_code::kOk,
         QStringLiteral("Ошибок нет"),
         QStringLiteral("12.05.2024 14:03:22 оплата 317.47 валюта 643 ОДОБРЕНО")},
        {"declined", CardTerminalDecision::DeclineAll, 150, QStringLiteral("643"), device_code::kDeclined,
         QStringLiteral("Операция отклонена: отказ банка"),
         QStringLiteral("12.05.2024 14:03:22 оплата 150.00 валюта 643 ОТКЛОНЕНО")},
        {"another currency", CardTerminalDecision::ApproveAll, 20, QStringLiteral("978"), device_code::kOk,
         QStringLiteral("Ошибок нет"),
         QStringLiteral("12.05.2024 14:03:22 оплата 20.00 валюта 978 ОДОБРЕНО")},
        {"currency code not of three digits", CardTerminalDecision::ApproveAll, 150, QStringLiteral("RUB"),
         device_code::kInvalidValue, QStringLiteral("Неверное значение параметра: код валюты \"RUB\""),
         QString()},
        {"nothing to charge", CardTerminalDecision::ApproveAll, 0, QStringLiteral("643"),
         device_code::kInvalidValue, QStringLiteral("Неверное значение параметра: сумма 0"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString journal = folder.filePath(QStringLiteral("card-terminal-journal.txt"));
        // The decision given to the test settings is what makes the emulator approve or decline
        // every request.
        PaymentCardTerminalEmulator driver(journal, test::TestSettings(folder.path(), nullptr, c.decision),
                                           test::FixedClock());
        PaymentCardTerminalAdapter terminal(driver);
        // The adapter performs the whole type, prepare, currency, sum and authorise sequence
        // inside Authorise and returns the device's code and text together.
        const DeviceResult result = terminal.Authorise(c.amount, c.currency);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.description, c.description);
        const QStringList lines = test::SimplifiedLines(test::ReadFileText(journal));
        // The empty-string check matters: QStringList{QString()} would expect one empty line
        // rather than no lines.
        EXPECT_EQ(lines, c.journalLine.isEmpty() ? QStringList() : QStringList{c.journalLine});
    }
}

TEST(PaymentCardTerminalAdapter, EachAuthorisationIsARequestOfItsOwn) {
    QTemporaryDir folder;
    const QString journal = folder.filePath(QStringLiteral("card-terminal-journal.txt"));
    PaymentCardTerminalEmulator driver(journal, test::TestSettings(folder.path()), test::FixedClock());
    PaymentCardTerminalAdapter terminal(driver);
    // A refund left behind by someone else does not turn the next payment into one.
    driver.OperationType(1);
    // Both payments are journalled as "оплата" despite the refusal type set above, so the adapter
    // must set the operation type itself before each request.
    ASSERT_TRUE(terminal.Authorise(100, QStringLiteral("643")).Ok());
    ASSERT_TRUE(terminal.Authorise(55.5, QStringLiteral("643")).Ok());
    // The fixed clock gives both lines the same time; 55.5 is written with two decimals as 55.50.
    EXPECT_EQ(test::SimplifiedLines(test::ReadFileText(journal)),
              (QStringList{QStringLiteral("12.05.2024 14:03:22 оплата 100.00 валюта 643 ОДОБРЕНО"),
                           QStringLiteral("12.05.2024 14:03:22 оплата 55.50 валюта 643 ОДОБРЕНО")}));
}

TEST(PaymentCardTerminalAdapter, ClosedPortGivesThePortFailure) {
    QTemporaryDir folder;
    const QString journal = folder.filePath(QStringLiteral("card-terminal-journal.txt"));
    PaymentCardTerminalEmulator driver(journal, test::TestSettings(folder.path()), test::FixedClock());
    PaymentCardTerminalAdapter terminal(driver);
    // Blocking the journal makes the emulator's write fail, which the adapter passes on as a port
    // failure that IsPortFailure recognises.
    test::BlockFile(journal);
    const DeviceResult result = terminal.Authorise(100, QStringLiteral("643"));
    EXPECT_EQ(result.code, device_code::kPortUnavailable);
    EXPECT_TRUE(IsPortFailure(result.code));
    // Only the opening words are compared because the description continues with details such as
    // the journal path.
    EXPECT_TRUE(result.description.startsWith(QStringLiteral("Порт недоступен")))
        << result.description.toStdString();
}

}  // namespace
}  // namespace qv
