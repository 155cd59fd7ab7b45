// "Печать Чека" on an order: the bill password, the waiter and guest rules, the client printers and
// their failures, the database write before the bill, and what the order and the log keep.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>

#include "checks/bill_printing.h"
#include "checks/guest_order_fixture.h"
#include "checks/recording_printer.h"
#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "storage/local_file_storage.h"

namespace qv {
namespace {

constexpr int kTable = 4;

class BillPrintingTest : public test::GuestOrderTest {
  protected:
    BillPrintingTest() : GuestOrderTest(kTable) {}
    // Records each job's printer, title, copies and text; names added to `missing` are reported as
    // absent printers.
    test::RecordingPrinter printer;

    void SetUp() override {
        terminal.services.Connect(static_cast<ReportPrinter*>(&printer));
        Settings& s = terminal.settings;
        s.CheckBox_COb = true;
        s.PrinterClient = QStringLiteral("Hall-Receipt");
        // The bill takes the next number, so 41 gives bill and NChek 42.
        s.CurrentCheckNumber = 41;
        AddLine(QStringLiteral("Плов"), 2, 150);
    }

    // Counts only password questions among those asked, so other questions in a row don't change
    // the count.
    int PasswordQuestions() const {
        int count = 0;
        for (const auto& asked : prompts.questions) {
            count += asked.kind == test::ScriptedPrompts::QuestionKind::Password ? 1 : 0;
        }
        return count;
    }
};

TEST_F(BillPrintingTest, ABillIsPrintedNumberedLoggedMarkedAndSaved) {
    // Spies on tableChanged to check the table is repainted once, with its number as the argument.
    QSignalSpy repainted(&terminal.notifications, &TerminalNotifications::tableChanged);
    ASSERT_TRUE(PrintBill(terminal));

    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].job.printerName, QStringLiteral("Hall-Receipt"));
    EXPECT_EQ(printer.jobs[0].job.title, QStringLiteral("Чек"));
    EXPECT_EQ(printer.jobs[0].job.copies, 1);
    EXPECT_TRUE(printer.jobs[0].text.contains(QStringLiteral("Отложенный счёт № 42")))
        << printer.jobs[0].text.toStdString();
    EXPECT_EQ(Order().NChek, 42);
    EXPECT_EQ(Order().DAT_IZM, test::kTestNow);
    EXPECT_TRUE(Order().BPChek);
    EXPECT_TRUE(Order().BPChekR);
    ASSERT_EQ(services.log.entries.size(), 1u);
    const test::LoggedAction& logged = services.log.entries[0];
    EXPECT_EQ(logged.code, kLogCheckPrinted);
    EXPECT_EQ(logged.text, QStringLiteral("№42"));
    // 300 is the dish sum, 2 × 150; the "5.1 " prefix is what the refusal test below looks for to
    // spot a printed bill.
    EXPECT_TRUE(logged.text2.startsWith(QStringLiteral("5.1 300"))) << logged.text2.toStdString();
    ASSERT_EQ(repainted.size(), 1);
    EXPECT_EQ(repainted[0][0].toInt(), kTable);
    // The list is compared in order, so the write must come before the billing notice.
    EXPECT_EQ(services.storage.told, (QStringList{"WriteBeforeBill", "CheckBilled"}));
    EXPECT_TRUE(prompts.messages.empty());
}

// One row of the password table: the two flags set before printing, the scripted answer (none
// means no answer given), and whether a password question is expected and the bill printed.
struct PasswordCase {
    const char* name;
    bool secondOnly;     // CheckBox_VtorPechParol
    bool printedBefore;  // BPChekR
    std::optional<QString> answer;
    bool asked;
    bool printed;
};

TEST_F(BillPrintingTest, TheBillPasswordByCase) {
    // The bill password is "55". With secondOnly the first bill (BPChekR false) prints without
    // asking; once printed before, it asks like the always-asked rows.
    const PasswordCase cases[] = {
        {"always asked, right", false, false, QStringLiteral("55"), true, true},
        {"always asked, wrong", false, false, QStringLiteral("12"), true, false},
        {"always asked, cancelled", false, false, std::nullopt, true, false},
        {"first bill free", true, false, std::nullopt, false, true},
        {"later bill asked, right", true, true, QStringLiteral("55"), true, true},
        {"later bill asked, refused", true, true, std::nullopt, true, false},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings& s = terminal.settings;
        s.CheckBox_ParolPetChek = true;
        s.Password_ParolPetChek = QStringLiteral("55");
        s.CheckBox_VtorPechParol = c.secondOnly;
        // Both flags are reset per row: a row that printed sets BPChek, and BPChekR picks first or
        // later bill.
        Order().BPChek = false;
        Order().BPChekR = c.printedBefore;
        printer.jobs.clear();
        prompts.questions.clear();
        // An answer is queued for every row that expects a question, an empty one for the
        // cancelled rows; the free first bill gets none.
        if (c.answer || c.asked) {
            prompts.passwordAnswers.push_back(c.answer);
        }
        EXPECT_EQ(PrintBill(terminal), c.printed);
        EXPECT_EQ(PasswordQuestions(), c.asked ? 1 : 0);
        EXPECT_EQ(printer.jobs.size(), c.printed ? 1u : 0u);
        EXPECT_EQ(Order().BPChek, c.printed);
        // Drops an answer the row did not use so it cannot feed the next row.
        prompts.passwordAnswers.clear();
    }
}

struct RefusalCase {
    const char* name;
    std::function<void(Terminal&, AListStol&)> arrange;
    int message;  // the catalogue line told, 0 for none
};

TEST_F(BillPrintingTest, NothingIsPrintedWhenTheBillCannotBeMade) {
    // Each row breaks one precondition; every row must leave the order unprinted, and rows with a
    // message must tell exactly that catalogue line.
    const RefusalCase cases[] = {
        {"no waiter chosen", [](Terminal& t, AListStol&) { t.settings.Panel_IspDanBO = true; },
         kMsgChooseWaiter},
        {"no guests chosen",
         [](Terminal& t, AListStol& o) {
             // Guests are required and the order has none.
             t.settings.CheckBox_Klient = true;
             o.Klient = 0;
         },
         kMsgChooseGuests},
        {"no copies", [](Terminal& t, AListStol&) { t.settings.SpinEdit_KolCopChek = 0; }, 0},
        {"an order without lines", [](Terminal&, AListStol& o) { o.PLStol.clear(); }, 0},
        {"the client printer is missing",
         [this](Terminal&, AListStol&) { printer.missing << QStringLiteral("Hall-Receipt"); },
         kMsgPrinterNotFound},
    };
    // Settings are restored per row so one row's change doesn't leak into the next.
    const Settings original = terminal.settings;
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.settings = original;
        // The lines are rebuilt each row because the empty-order row clears them.
        Order().PLStol.clear();
        AddLine(QStringLiteral("Плов"), 2, 150);
        c.arrange(terminal, Order());
        prompts.messages.clear();
        services.log.entries.clear();
        printer.jobs.clear();

        EXPECT_FALSE(PrintBill(terminal));
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_FALSE(Order().BPChek);
        EXPECT_FALSE(Order().BPChekR);
        for (const test::LoggedAction& logged : services.log.entries) {
            // A "5.1 " entry is what a printed bill logs, as in the first test.
            EXPECT_FALSE(logged.text2.startsWith(QStringLiteral("5.1 "))) << "logged as printed";
        }
        if (c.message != 0) {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_TRUE(prompts.messages[0].text.contains(terminal.Message(c.message).trimmed()))
                << prompts.messages[0].text.toStdString();
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
        // Only the missing-printer row adds a name; cleared so it cannot refuse later rows.
        printer.missing.clear();
    }
}

TEST_F(BillPrintingTest, TheDuplicatePrinterGetsTheSameBillAndOneTakingItIsEnough) {
    Settings& s = terminal.settings;
    s.CheckBox_COb2 = true;
    s.PrinterClient2 = QStringLiteral("Office-Copy");
    s.SpinEdit_KolCopChek = 2;
    ASSERT_TRUE(PrintBill(terminal));
    // Both printers get a job, the client printer first.
    ASSERT_EQ(printer.Printers(),
              (QStringList{QStringLiteral("Hall-Receipt"), QStringLiteral("Office-Copy")}));
    EXPECT_EQ(printer.jobs[0].text, printer.jobs[1].text);
    // The copies setting shows on the duplicate's job.
    EXPECT_EQ(printer.jobs[1].job.copies, 2);

    // The client printer is gone: the duplicate still takes the bill, the missing one is told once.
    printer.jobs.clear();
    printer.missing << QStringLiteral("Hall-Receipt");
    // Reset so the second print must set BPChek again.
    Order().BPChek = false;
    ASSERT_TRUE(PrintBill(terminal));
    EXPECT_EQ(printer.Printers(), QStringList{QStringLiteral("Office-Copy")});
    EXPECT_TRUE(Order().BPChek);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("Принтер не найден: Hall-Receipt")));
}

TEST_F(BillPrintingTest, ThePauseAfterTheBillPassesOnTheTerminalsClock) {
    const struct {
        int pause;
        double passedMs;
    } cases[] = {{50, 0}, {51, 51}, {400, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        terminal.settings.SpinEdit_PausMChek = c.pause;
        const TDateTime before = CurrentTime(terminal);
        ASSERT_TRUE(PrintBill(terminal));
        // TDateTime counts days, so the difference times 86,400,000 gives milliseconds; 0.01 ms
        // absorbs floating error.
        EXPECT_NEAR((CurrentTime(terminal) - before) * 86400000.0, c.passedMs, 0.01);
    }
}

// A shared database whose refresh cycle stores (or fails to store) the terminal's unsaved orders.
class StoringDatabase final : public SharedDatabase {
  public:
    // When false, a cycle only counts itself and leaves every check unsaved.
    bool stores = true;
    int cycles = 0;
    void RunRefreshCycle(Terminal& terminal) override {
        ++cycles;
        if (!stores) {
            return;
        }
        // Marks every check on every table as written, the state the bill waits for.
        for (const auto& table : terminal.hall.TableList) {
            for (const auto& check : table->PLStol) {
                check->ZapBD = true;
            }
        }
    }
};

TEST_F(BillPrintingTest, TheBillPrintsOnlyWhatTheOrderBookHolds) {
    // The write before the bill fails, so the bill is refused after only that step is reported.
    services.storage.storesBeforeBill = false;
    EXPECT_FALSE(PrintBill(terminal));
    EXPECT_EQ(services.storage.told, QStringList{"WriteBeforeBill"});
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(Order().BPChek);
    EXPECT_FALSE(Order().ZapBD) << "the check is still to be written";

    services.storage.told.clear();
    services.storage.storesBeforeBill = true;
    EXPECT_TRUE(PrintBill(terminal));
    EXPECT_EQ(services.storage.told, (QStringList{"WriteBeforeBill", "CheckBilled"}));
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(Order().BPChek);
    // Printing changes the check again, so it is left unwritten even though the write before the
    // bill succeeded.
    EXPECT_FALSE(Order().ZapBD) << "the printed state is still to be written";
}

// A terminal set to database mode still keeps its files: its refresh cycle writes the check before
// the bill, and the bill waits for it.
TEST_F(BillPrintingTest, InDatabaseModeTheFilesWriteTheCheckThroughTheRefreshCycle) {
    StoringDatabase database;
    LocalFileStorage storage;
    terminal.services.ConnectStorage(&storage);
    terminal.services.Connect(static_cast<SharedDatabase*>(&database));
    terminal.settings.DataMode = kDatabaseMode;

    // The refresh cycle runs but stores nothing, so the bill is refused after one cycle.
    database.stores = false;
    EXPECT_FALSE(PrintBill(terminal));
    EXPECT_EQ(database.cycles, 1);
    EXPECT_TRUE(printer.jobs.empty());

    database.stores = true;
    EXPECT_TRUE(PrintBill(terminal));
    EXPECT_EQ(database.cycles, 2);
    EXPECT_EQ(printer.jobs.size(), 1u);
    // database and storage are locals of this test, so the fixture's connections are restored
    // before they go out of scope.
    terminal.services.Connect(static_cast<SharedDatabase*>(nullptr));
    terminal.services.ConnectStorage(&services.storage);
}

}  // namespace
}  // namespace qv
