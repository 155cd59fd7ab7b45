// The terminal's services: what answers when the program connected nothing, and the small rules
// that decide whether a service is asked at all (refresh cycles, the customer display).
#include <gtest/gtest.h>

#include <QStringList>

#include "hall/devices/customer_display_lines.h"
#include "model/services.h"
#include "model/terminal.h"
#include "platform/mail_message.h"
#include "ports/card_terminal.h"
#include "ports/fiscal_registrar.h"
#include "support/captured_warnings.h"
#include "support/recording_services.h"
#include "support/russian_texts.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

// A fresh Terminal has nothing connected, so every call here goes to its unconnected services. The
// action log is called twice, once with extra arguments and once with only a code, yet one warning
// is expected. That shows the warning is given once per service, not once per call.
TEST(ServicesTest, AnUnconnectedServiceSaysSoInTheLogOnceAndRefusesWhatMatters) {
    Terminal terminal;
    // The capture is created before any call so that it sees every warning line; its counts keep
    // adding up across both terminals in this test.
    test::CapturedWarnings log;
    LogAction(terminal, 50, 3, 7, QStringLiteral("Анна"));
    LogAction(terminal, 51);
    terminal.services.kitchen().SendOrder(terminal, 1, 0);
    terminal.services.kitchen().PrintRefusal(terminal, {});
    terminal.services.ledger().BookRemovedDish(terminal, AListUdalBl{});
    // The fiscal registrar and card terminal answer with a DeviceResult whose Ok() is false, so a
    // caller that checks Ok() treats the sale as not done.
    const DeviceResult receipt =
        terminal.services.fiscalRegistrar().OpenReceipt(ReceiptKind::Sale, QString());
    const DeviceResult card = terminal.services.cardTerminal().Authorise(10, QStringLiteral("643"));

    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: action log")), 1);
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: kitchen output")), 1);
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: sales ledger")), 1);
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: fiscal registrar")), 1);
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: card terminal")), 1);
    // No receipt and no card payment are ever reported as done by a device that is not there.
    EXPECT_FALSE(receipt.Ok());
    EXPECT_FALSE(card.Ok());
    // Saving settings and writing the bill of a check both return false from the unconnected
    // services.
    EXPECT_FALSE(terminal.services.settingsFile().SaveSettings(terminal));
    EXPECT_FALSE(terminal.services.orderBook().WriteBeforeBill(terminal, 0, 0))
        << "no bill of an unkept check";
    EXPECT_FALSE(terminal.services.HasCardReader());

    // Another terminal has its own stand-ins and says so again.
    Terminal other;
    // The count rises to two because the once-only warning is kept per terminal: a second Terminal
    // warns again for the same service.
    LogAction(other, 50);
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: action log")), 2);
}

// Send still calls the callback on every attempt, with sent false and a non-empty error, while the
// mail warning appears only once over both attempts.
TEST(ServicesTest, MailWithoutAConnectedSenderIsNeverReportedAsSent) {
    Terminal terminal;
    test::CapturedWarnings log;
    std::vector<MailResult> results;
    for (int i = 0; i < 2; ++i) {
        terminal.services.mail().Send({}, {QStringLiteral("guest@example.org"), {}, {}, {}},
                                      [&](const MailResult& result) { results.push_back(result); });
    }
    // The size is asserted before the results are indexed, so a missing callback stops the test
    // instead of reading past the vector.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].sent);
    EXPECT_FALSE(results[0].error.isEmpty());
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: mail")), 1);
}

// RecordingServices connects recording services only for the scope it lives in; once it is
// destroyed the terminal goes back to its unconnected services, which the warning after the block
// shows.
TEST(ServicesTest, AConnectedServiceAnswersUntilItIsTakenAway) {
    Terminal terminal;
    {
        test::RecordingServices services(terminal);
        LogAction(terminal, 47, 0, 0, QStringLiteral("a"), QStringLiteral("b"));
        // The one entry keeps the code, both zero numbers and both strings exactly as they were
        // passed.
        ASSERT_EQ(services.log.entries.size(), 1u);
        EXPECT_EQ(services.log.entries[0],
                  (test::LoggedAction{47, 0, 0, QStringLiteral("a"), QStringLiteral("b")}));
    }
    test::CapturedWarnings log;
    LogAction(terminal, 47);
    EXPECT_EQ(log.Count(QStringLiteral("Service not connected: action log")), 1);
}

// RefreshCycle asks the database only in database mode, and SyncOrders adds a further cycle only
// when orders are added at once. Traced: database with add-at-once gives 1 and then 2; database
// with the timer gives 1 and then still 1; file mode gives 0 and 0 whatever the checkbox says.
TEST(ServicesTest, RefreshCyclesRunOnlyAgainstTheDatabase) {
    struct Case {
        const char* name;
        bool databaseMode;
        bool addAtOnce;  // CheckBox_AvtoDobav
        int cycles;      // RefreshCycle, then SyncOrders
        int syncCycles;
    };
    const Case cases[] = {
        {"file mode", false, true, 0, 0},
        {"database, orders added at once", true, true, 1, 1},
        {"database, orders added by the timer", true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Terminal terminal;
        test::RecordingServices services(terminal);
        // Any DataMode other than kDatabaseMode counts as file mode; 0 is used here.
        terminal.settings.DataMode = c.databaseMode ? kDatabaseMode : 0;
        terminal.settings.CheckBox_AvtoDobav = c.addAtOnce;
        RefreshCycle(terminal);
        EXPECT_EQ(services.database.refreshCycles, c.cycles);
        SyncOrders(terminal);
        EXPECT_EQ(services.database.refreshCycles, c.cycles + c.syncCycles);
    }
}

// The display is asked only when Check_IspDispPok is set and the run has not switched it off. A
// failing answer still counts as shown, because the device was asked, and it then produces one
// prompt that contains message 1443.
TEST(ServicesTest, TheCustomerDisplayShowsOnlyWhenInUseAndTellsAFailure) {
    struct Case {
        const char* name;
        bool used;  // Check_IspDispPok
        bool off;   // switched off for this run
        bool fails;
        bool shown;
        bool warned;
    };
    const Case cases[] = {
        {"not used", false, false, false, false, false},
        {"switched off at start", true, true, false, false, false},
        {"in use", true, false, false, true, false},
        {"failing", true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Terminal terminal;
        // Russian texts are loaded so that terminal.Message(1443) has a text to look for in the
        // warning.
        ASSERT_TRUE(test::UseRussianTexts(terminal));
        test::ScriptedPrompts prompts;
        terminal.SetPrompts(&prompts);
        test::RecordingServices services(terminal);
        terminal.settings.Check_IspDispPok = c.used;
        terminal.run.DevicesOff.customerDisplay = c.off;
        if (c.fails) {
            // The failing case replaces the recording display's answer with a port-unavailable
            // result before ShowOnCustomerDisplay is called.
            services.display.result = MakeDeviceResult(device_code::kPortUnavailable);
        }
        ShowOnCustomerDisplay(terminal, QStringLiteral("Чай"), QStringLiteral("Итого: 30"));
        EXPECT_EQ(services.display.shown.size(), c.shown ? 1u : 0u);
        ASSERT_EQ(prompts.messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_TRUE(prompts.messages[0].text.contains(terminal.Message(1443)));
        }
        // The prompts object lives on the loop's stack, so it is detached before it is destroyed
        // at the end of each pass.
        terminal.SetPrompts(nullptr);
    }
}

}  // namespace
}  // namespace qv
