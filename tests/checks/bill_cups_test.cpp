// The bill of an order through the real printing system: what the guest reads on the client printer
// and its duplicate, and a printer the system does not know.
#include <gtest/gtest.h>

#include "checks/bill_printing.h"
#include "checks/guest_order_fixture.h"
#include "printing/system_report_printer.h"
#include "support/cups_queue.h"

namespace qv {
namespace {

using test::CupsQueue;
using test::Num;

// Table number handed to the fixture; the order these tests print sits on it.
constexpr int kTable = 2;

// The rows of a printed text, blanks squeezed.
QStringList Rows(const QString& text) {
    QStringList rows;
    // simplified() trims and folds every whitespace run into one space, so column padding drops
    // out: "Плов, 250 г   2   150.00" becomes "Плов, 250 г 2 150.00", and rows left empty are
    // dropped.
    for (const QString& row : text.split(u'\n')) {
        if (!row.simplified().isEmpty()) {
            rows << row.simplified();
        }
    }
    return rows;
}

class BillCupsTest : public test::GuestOrderTest {
  protected:
    BillCupsTest() : GuestOrderTest(kTable) {}
    SystemReportPrinter printer{folder.path(), OwnNetworkAddresses};
    // A real print queue; its name becomes the client printer, and the jobs it receives are read
    // back as text.
    CupsQueue client;

    // The order of 2 x 150.00 and 1 x 99.99 with 10 % off and 5 % service of the dish sum.
    void SetUp() override {
        terminal.services.Connect(static_cast<ReportPrinter*>(&printer));
        Settings& s = terminal.settings;
        s.CheckBox_COb = true;
        s.PrinterClient = client.name();
        s.CheckBox_NadbObsluz = true;
        s.ServiceChargeKind = kServicePercent;
        s.ServiceChargeValue = 5;
        s.Radio_MetdRashObs1 = 1;
        // The bill takes the next number, so 6 here prints as "№ 7".
        s.CurrentCheckNumber = 6;
        Order().Skidka = 10;
        AddLine(QStringLiteral("Плов"), 2, 150).Porc = 250;
        AddLine(QStringLiteral("Морс"), 1, 99.99).Porc = 250;
    }
};

TEST_F(BillCupsTest, TheGuestReadsTheLinesAndFiguresOfTheBillOnBothPrinters) {
    CupsQueue duplicate;
    terminal.settings.CheckBox_COb2 = true;
    terminal.settings.PrinterClient2 = duplicate.name();
    ASSERT_TRUE(PrintBill(terminal));
    const QStringList printed = client.WaitForJobs(1);
    const QStringList copied = duplicate.WaitForJobs(1);
    ASSERT_EQ(printed.size(), 1);
    ASSERT_EQ(copied.size(), 1);
    const QStringList rows = Rows(printed[0]);
    // Traced: 2 × 150.00 = 300.00, sum 300.00 + 99.99 = 399.99, 10 % off is 39.999 → 40.00, 5 %
    // service is 19.9995 → 20.00, due 399.99 − 40.00 + 20.00 = 379.99.
    for (const QString& expected :
         {QStringLiteral("Отложенный счёт № 7"), QStringLiteral("Плов, 250 г 2 ") + Num("150.00 300.00"),
          QStringLiteral("Морс, 250 г 1 ") + Num("99.99 99.99"), QStringLiteral("Сумма ") + Num("399.99"),
          QStringLiteral("Скидка (10%) ") + Num("40.00"),
          QStringLiteral("Обслуживание (") + Num("5.00") + QStringLiteral("%) ") + Num("20.00"),
          QStringLiteral("К оплате ") + Num("379.99")}) {
        EXPECT_TRUE(rows.contains(expected)) << expected.toStdString() << "\n" << printed[0].toStdString();
    }
    // Compared after squeezing, so the copy must hold exactly the client's rows in the same order,
    // not just the expected ones.
    EXPECT_EQ(Rows(copied[0]), rows);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(Order().BPChek);
}

TEST_F(BillCupsTest, AnUnknownPrinterIsToldAndTheOrderIsNotMarkedPrinted) {
    // A queue name the system does not have, built from the real one so only the suffix differs.
    terminal.settings.PrinterClient = client.name() + QStringLiteral("_gone");
    EXPECT_FALSE(PrintBill(terminal));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("Принтер не найден: ") +
                                                  terminal.settings.PrinterClient));
    EXPECT_FALSE(Order().BPChek);
    EXPECT_FALSE(Order().BPChekR);
    // No job reached the real queue under its own name either.
    EXPECT_TRUE(client.Jobs().isEmpty());
}

}  // namespace
}  // namespace qv
