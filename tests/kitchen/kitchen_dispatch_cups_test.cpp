// Sending orders through the real printing system: every printer gets exactly its lines, a line
// counts as sent only once a printer took it, refusals reach the printers that had the dish, and a
// printer that is missing leaves the lines for the next send with one message.
#include <gtest/gtest.h>

#include <QDir>

#include "files/action_log_codes.h"
#include "kitchen/kitchen_dispatch.h"
#include "kitchen/refusal_checks.h"
#include "kitchen_order_fixture.h"
#include "printing/system_report_printer.h"
#include "report/rendered_report.h"
#include "support/cups_queue.h"

namespace qv {
namespace {

using test::CupsQueue;
using test::kStationA;
using test::kStationNoPrinter;

// The system's printers, with a note of every job offered to them.
class NotingPrinter final : public ReportPrinter {
  public:
    explicit NotingPrinter(const QString& folder) : real_(folder, OwnNetworkAddresses) {}
    PrintOutcome Print(const RenderedReport& report, const PrintJob& job) override {
        jobs << job.printerName + QStringLiteral(" | ") + job.title;
        return real_.Print(report, job);
    }
    QStringList jobs;

  private:
    SystemReportPrinter real_;
};

// The dish lines of a printed check: "name ... quantity" rows of pdftotext, blanks squeezed.
QStringList DishRows(const QString& text) {
    QStringList rows;
    for (const QString& row : text.split(u'\n')) {
        const QString simple = row.simplified();
        if (simple.contains(QStringLiteral(", ")) && !simple.startsWith(QStringLiteral("Наименование"))) {
            rows << simple;
        }
    }
    return rows;
}

class KitchenDispatchCupsTest : public test::KitchenOrderTest {
  protected:
    NotingPrinter printer{folder.path()};
    CupsQueue kitchen, barman, grill;

    void SetUp() override {
        KitchenOrderTest::SetUp();
        terminal.services.Connect(static_cast<ReportPrinter*>(&printer));
        Settings& s = terminal.settings;
        s.Panel_SpisKuh = true;
        s.CheckBox_CK = true;
        s.CheckBox_CB = true;
        s.PrinterKitchen = kitchen.name();
        s.PrinterBarman = barman.name();
        terminal.catalogue.StationList[0]->Printr = grill.name();
    }
    void TearDown() override { terminal.services.Connect(static_cast<ReportPrinter*>(nullptr)); }

    AListStolB& Line(int index) { return *Order().PLStol[static_cast<std::size_t>(index)]; }
};

TEST_F(KitchenDispatchCupsTest, EachPrinterGetsItsLinesOnceAndAdditionsLater) {
    AddLine(QStringLiteral("Стейк"), 2, 0, 0, kStationA);
    AddLine(QStringLiteral("Суп"), 3);
    AddLine(QStringLiteral("Пюре"), 1);
    AddLine(QStringLiteral("Чай"), 1, 0, 1);
    AddLine(QStringLiteral("Мусс"), 1, 0, 0, kStationNoPrinter);

    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_EQ(printer.jobs.size(), 3) << printer.jobs.join(u'\n').toStdString();
    const QStringList grillJobs = grill.WaitForJobs(1);
    const QStringList kitchenJobs = kitchen.WaitForJobs(1);
    const QStringList barmanJobs = barman.WaitForJobs(1);
    ASSERT_EQ(grillJobs.size(), 1);
    ASSERT_EQ(kitchenJobs.size(), 1);
    ASSERT_EQ(barmanJobs.size(), 1);
    EXPECT_EQ(DishRows(grillJobs[0]), QStringList{QStringLiteral("Стейк, 100 г 2")});
    EXPECT_TRUE(grillJobs[0].contains(QStringLiteral("Чек для кухни - Гриль")));
    EXPECT_EQ(DishRows(kitchenJobs[0]),
              (QStringList{QStringLiteral("Суп, 100 г 3"), QStringLiteral("Пюре, 100 г 1")}));
    EXPECT_TRUE(kitchenJobs[0].contains(QStringLiteral("Счёт № 41")));
    EXPECT_EQ(DishRows(barmanJobs[0]), QStringList{QStringLiteral("Чай, 100 г 1")});
    // Everything printed is sent; the dish of a station without a printer went nowhere.
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(Line(i).BilPet, Line(i).Kol) << i;
    }
    EXPECT_DOUBLE_EQ(Line(4).BilPet, 0);
    EXPECT_FALSE(Order().ZapBD);
    EXPECT_EQ(services.log.Codes().back(), kLogServiceCheckPrinted);
    EXPECT_EQ(services.log.entries.back().text, QStringLiteral("№41"));

    // Sent again unchanged: no printer is asked.
    printer.jobs.clear();
    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_TRUE(printer.jobs.isEmpty()) << printer.jobs.join(u'\n').toStdString();

    // Two more soups: a check with 2.
    Line(1).Kol = 5;
    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_EQ(printer.jobs.size(), 1);
    const QStringList later = kitchen.WaitForJobs(2);
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(DishRows(later[1]), QStringList{QStringLiteral("Суп, 100 г 2")});
    EXPECT_DOUBLE_EQ(Line(1).BilPet, 5);

    // The full list prints every line of every role again, in full.
    terminal.settings.CheckBox_PecPSZ = true;
    printer.jobs.clear();
    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_EQ(printer.jobs.size(), 3);
    const QStringList full = kitchen.WaitForJobs(3);
    ASSERT_EQ(full.size(), 3);
    EXPECT_EQ(DishRows(full[2]),
              (QStringList{QStringLiteral("Суп, 100 г 5"), QStringLiteral("Пюре, 100 г 1")}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(KitchenDispatchCupsTest, TheDuplicatePrinterGetsTheSameLinesAndTheyAreMarkedOnce) {
    CupsQueue duplicate;
    terminal.settings.Panel_SpisKuh = false;
    terminal.settings.CheckBox_CK2 = true;
    terminal.settings.PrinterKitchen2 = duplicate.name();
    AddLine(QStringLiteral("Суп"), 3, 1);
    AddLine(QStringLiteral("Каша"), 1);
    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_EQ(printer.jobs, (QStringList{kitchen.name() + QStringLiteral(" | Чек для кухни"),
                                         duplicate.name() + QStringLiteral(" | Чек для кухни")}));
    const QStringList first = kitchen.WaitForJobs(1);
    const QStringList second = duplicate.WaitForJobs(1);
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    const QStringList expected{QStringLiteral("Суп, 100 г 2"), QStringLiteral("Каша, 100 г 1")};
    EXPECT_EQ(DishRows(first[0]), expected);
    EXPECT_EQ(DishRows(second[0]), expected);
    EXPECT_DOUBLE_EQ(Line(0).BilPet, 3);
    EXPECT_DOUBLE_EQ(Line(1).BilPet, 1);
}

TEST_F(KitchenDispatchCupsTest, AMissingPrinterLeavesItsLinesForTheNextSend) {
    terminal.settings.PrinterKitchen = QStringLiteral("QvMissing_Kitchen");
    terminal.settings.PrinterBarman = QStringLiteral("pdf:/proc/no-such-folder");
    AddLine(QStringLiteral("Суп"), 2);
    AddLine(QStringLiteral("Щи"), 1);
    AddLine(QStringLiteral("Чай"), 1, 0, 1);
    AddLine(QStringLiteral("Стейк"), 1, 0, 0, kStationA);

    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_DOUBLE_EQ(Line(0).BilPet, 0);
    EXPECT_DOUBLE_EQ(Line(1).BilPet, 0);
    EXPECT_DOUBLE_EQ(Line(2).BilPet, 0);
    EXPECT_DOUBLE_EQ(Line(3).BilPet, 1);  // the grill printed its line
    // One message for both printers, naming them.
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString& message = prompts.messages[0].text;
    EXPECT_TRUE(message.contains(QStringLiteral("Принтер не найден: QvMissing_Kitchen")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Ошибка при выводе на принтер. pdf:/proc/no-such-folder")))
        << message.toStdString();
    int failures = 0;
    for (const test::LoggedAction& entry : services.log.entries) {
        failures += entry.text2.contains(QStringLiteral("QvMissing_Kitchen")) ? 1 : 0;
    }
    EXPECT_EQ(failures, 1);

    // The printer is set up: the next send prints what did not reach it.
    terminal.settings.PrinterKitchen = kitchen.name();
    terminal.settings.PrinterBarman = barman.name();
    printer.jobs.clear();
    ASSERT_TRUE(PrintServiceChecks(terminal));
    EXPECT_EQ(printer.jobs.size(), 2);
    const QStringList jobs = kitchen.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(DishRows(jobs[0]),
              (QStringList{QStringLiteral("Суп, 100 г 2"), QStringLiteral("Щи, 100 г 1")}));
    EXPECT_DOUBLE_EQ(Line(0).BilPet, 2);
    EXPECT_DOUBLE_EQ(Line(2).BilPet, 1);
}

TEST_F(KitchenDispatchCupsTest, ATakenBackDishIsRefusedOnThePrintersThatHadIt) {
    terminal.settings.CheckBox_ChekUdlBl = true;
    AddLine(QStringLiteral("Суп"), 3, 3);
    AddLine(QStringLiteral("Стейк"), 2, 2, 0, kStationA);
    AddLine(QStringLiteral("Чай"), 1, 0, 1);  // nothing sent

    // The soup goes back whole, as removing its line asks.
    const RefusalItem soup{Line(0), 3};
    Order().PLStol.erase(Order().PLStol.begin());
    KitchenDispatch dispatch;
    dispatch.PrintRefusal(terminal, {soup});
    EXPECT_EQ(printer.jobs, QStringList{kitchen.name() + QStringLiteral(" | Отказ от блюда")});
    const QStringList refused = kitchen.WaitForJobs(1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("Отказ от блюда")));
    EXPECT_EQ(DishRows(refused[0]), QStringList{QStringLiteral("Суп, 100 г 3")});

    // The whole order: the grill gets the steak back; the unsent tea is refused nowhere.
    printer.jobs.clear();
    dispatch.PrintOrderRefusal(terminal);
    EXPECT_EQ(printer.jobs, QStringList{grill.name() + QStringLiteral(" | Отказ от блюда - Гриль")});
    const QStringList grillJobs = grill.WaitForJobs(1);
    ASSERT_EQ(grillJobs.size(), 1);
    EXPECT_EQ(DishRows(grillJobs[0]), QStringList{QStringLiteral("Стейк, 100 г 2")});

    // Without the switch nothing is refused.
    terminal.settings.CheckBox_ChekUdlBl = false;
    printer.jobs.clear();
    dispatch.PrintRefusal(terminal, {soup});
    dispatch.PrintOrderRefusal(terminal);
    EXPECT_TRUE(printer.jobs.isEmpty());
}

}  // namespace
}  // namespace qv
