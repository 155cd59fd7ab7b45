/*
 * Drives ShtrihRegistrarEmulator through the ShtrihRegistrar interface under a fixed clock, and
 * checks what it writes to its fiscal journal, a text file in a temporary folder. Each command
 * reads properties set beforehand. The Sell and Close helpers therefore set every property a sale
 * or a closing needs, issue the one command, and return its result code. The tests cover the lines
 * and counters of sales, returns, cash operations and reports, the codes of refused commands, and
 * a journal that cannot be written.
 */
#include "checks/devices/shtrih_registrar_emulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "checks/device_test_support.h"
#include "ports/device_result.h"

namespace qv {
namespace {

using test::ExpectInOrder;
using test::SimplifiedLines;

class ShtrihRegistrarTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        journal_ = folder_.filePath(QStringLiteral("fiscal-journal.txt"));
        registrar_ = MakeRegistrar();
        // Every command in these tests runs under this operator password, and one refusal case
        // shows "1" rejected with kWrongPassword.
        registrar_->Password(QStringLiteral("30"));
    }

    // This builds a fresh registrar over the same journal path. It does not set the password, so
    // callers must.
    std::unique_ptr<ShtrihRegistrarEmulator> MakeRegistrar() {
        return std::make_unique<ShtrihRegistrarEmulator>(journal_, test::TestSettings(folder_.path()),
                                                         test::FixedClock());
    }

    // All four tax groups are set to 0 on every call. A group of 9 is refused with kInvalidValue.
    static int Sell(ShtrihRegistrar& fr, const QString& name, double price, double quantity, int department,
                    bool isReturn = false) {
        fr.Price(price);
        fr.Quantity(quantity);
        fr.StringForPrinting(name);
        fr.Department(department);
        fr.Tax1(0);
        fr.Tax2(0);
        fr.Tax3(0);
        fr.Tax4(0);
        return isReturn ? fr.ReturnSale() : fr.Sale();
    }

    // Summ1 is cash and Summ2 is cashless, while Summ3 and Summ4 are set to 0. The discount is a
    // percentage of the items' sum: 10 on 345.50 gives 34.55.
    static int Close(ShtrihRegistrar& fr, double cash, double cashless, double discount = 0) {
        fr.Summ1(cash);
        fr.Summ2(cashless);
        fr.Summ3(0);
        fr.Summ4(0);
        fr.DiscountOnCheck(discount);
        return fr.CloseCheck();
    }

    QString Journal() const { return test::ReadFileText(journal_); }

    QTemporaryDir folder_;
    QString journal_;
    std::unique_ptr<ShtrihRegistrarEmulator> registrar_;
};

TEST_F(ShtrihRegistrarTest, ReceiptCarriesHeaderEmailChargeCheckDiscountAndMixedPayment) {
    ShtrihRegistrar& fr = *registrar_;
    // The customer's address is given before the receipt opens, yet it is printed near the end of
    // that receipt, after the change.
    fr.CustomerEmail(QStringLiteral("guest@example.com"));
    ASSERT_EQ(fr.FNSendCustomerEmail(), 0);
    // This string is printed before the first sale, but it still lands inside the receipt, after
    // its head and before the first item.
    fr.StringForPrinting(QStringLiteral("Кафе «Ромашка»"));
    ASSERT_EQ(fr.PrintString(), 0);
    ASSERT_EQ(Sell(fr, QStringLiteral("Борщ"), 150, 2, 7), 0);
    ASSERT_EQ(Sell(fr, QStringLiteral("Компот"), 45.5, 1, 7), 0);
    // Charge takes its amount from Summ1, and Close later overwrites Summ1 with the cash paid.
    fr.Summ1(27);
    ASSERT_EQ(fr.Charge(), 0);
    ASSERT_EQ(Close(fr, 300, 87.95, 10), 0) << fr.ResultCodeDescription().toStdString();

    ExpectInOrder(SimplifiedLines(Journal()),
                  {
                      QStringLiteral("ПРОДАЖА 12.05.2024 14:03:22"),
                      QStringLiteral("Смена 1 Чек № 1"),
                      QStringLiteral("Кафе «Ромашка»"),
                      QStringLiteral("Борщ"),
                      QStringLiteral("2 x 150.00, отд. 7 = 300.00"),
                      QStringLiteral("Компот"),
                      QStringLiteral("1 x 45.50, отд. 7 = 45.50"),
                      QStringLiteral("Надбавка +27.00"),
                      QStringLiteral("Сумма позиций 345.50"),
                      QStringLiteral("Скидка на чек 10% -34.55"),
                      QStringLiteral("Надбавки +27.00"),
                      QStringLiteral("ИТОГ 337.95"),
                      QStringLiteral("Наличными 300.00"),
                      QStringLiteral("Электронными 87.95"),
                      QStringLiteral("Сдача 50.00"),
                      QStringLiteral("Покупатель: guest@example.com"),
                      QStringLiteral("Счётчики: смена 1; чек № 1; продажи 1 на 337.95; возвраты 0 на 0.00; "
                                     "наличные 250.00; безналичные 87.95; внесено 0.00; изъято 0.00"),
                  });
}

TEST_F(ShtrihRegistrarTest, RefusedClosingKeepsNoneOfItsPayments) {
    ShtrihRegistrar& fr = *registrar_;
    ASSERT_EQ(Sell(fr, QStringLiteral("Чай"), 120, 1, 1), 0);
    // The short payment is refused with the total and the amount paid in its description, and the
    // receipt stays open.
    EXPECT_EQ(Close(fr, 100, 0), device_code::kPaymentShort);
    EXPECT_EQ(fr.ResultCodeDescription(),
              QStringLiteral("Оплаты недостаточно для закрытия чека: итог 120.00, оплачено 100.00"));
    // The same receipt then closes on 150.00, and 150.00 − 120.00 gives 30.00 change.
    ASSERT_EQ(Close(fr, 150, 0), 0);
    ExpectInOrder(
        SimplifiedLines(Journal()),
        {QStringLiteral("ИТОГ 120.00"), QStringLiteral("Наличными 150.00"), QStringLiteral("Сдача 30.00")});
}

// The sale is 3 × 100.00 in cash, the return pays 100.00 back cashless, then 1000.00 goes in and
// 300.00 comes out. Cash in the till is 300.00 + 1000.00 − 300.00 = 1000.00, and the cashless
// column shows −100.00.
TEST_F(ShtrihRegistrarTest, ReturnSaleCashOperationsAndReports) {
    ShtrihRegistrar& fr = *registrar_;
    ASSERT_EQ(Sell(fr, QStringLiteral("Чай"), 100, 3, 1), 0);
    ASSERT_EQ(Close(fr, 300, 0), 0);
    // The return is a receipt of its own, number 2.
    ASSERT_EQ(Sell(fr, QStringLiteral("Чай"), 100, 1, 1, /*isReturn=*/true), 0);
    ASSERT_EQ(Close(fr, 0, 100), 0);
    fr.Summ1(1000);
    ASSERT_EQ(fr.CashIncome(), 0);
    fr.Summ1(300);
    ASSERT_EQ(fr.CashOutcome(), 0);
    fr.StringForPrinting(QStringLiteral("Конец смены"));
    ASSERT_EQ(fr.PrintString(), 0);
    ASSERT_EQ(fr.PrintReportWithoutCleaning(), 0);
    // The report with clearing closes shift 1. Its counters then show shift 2, with the receipt
    // number kept at 2 and every sum back to 0.00.
    ASSERT_EQ(fr.PrintReportWithCleaning(), 0);

    ExpectInOrder(SimplifiedLines(Journal()),
                  {
                      QStringLiteral("ВОЗВРАТ ПРОДАЖИ 12.05.2024 14:03:22"),
                      QStringLiteral("Смена 1 Чек № 2"),
                      QStringLiteral("Электронными 100.00"),
                      QStringLiteral("ВНЕСЕНИЕ 12.05.2024 14:03:22"),
                      QStringLiteral("ИЗЪЯТИЕ 12.05.2024 14:03:22"),
                      QStringLiteral("ТЕКСТ 12.05.2024 14:03:22"),
                      QStringLiteral("Конец смены"),
                      QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ 12.05.2024 14:03:22"),
                      QStringLiteral("Продажи (1) 300.00"),
                      QStringLiteral("Возвраты (1) 100.00"),
                      QStringLiteral("Наличными 300.00"),
                      QStringLiteral("Безналичными -100.00"),
                      QStringLiteral("Наличных в кассе 1000.00"),
                      QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ 12.05.2024 14:03:22"),
                      QStringLiteral("Смена 1 закрыта"),
                      QStringLiteral("Счётчики: смена 2; чек № 2; продажи 0 на 0.00; возвраты 0 на 0.00; "
                                     "наличные 0.00; безналичные 0.00; внесено 0.00; изъято 0.00"),
                  });
}

TEST_F(ShtrihRegistrarTest, RefusedCommandsAnswerTheirCodeAndLeaveNoReceiptOpen) {
    struct Case {
        const char* name;
        std::function<void(ShtrihRegistrar&)> prepare;
        std::function<int(ShtrihRegistrar&)> command;
        int expected;
    };
    // This is for cases that need no receipt open.
    const auto nothing = [](ShtrihRegistrar&) {};
    // This opens a receipt with one line. A failed ASSERT inside the lambda ends only the lambda.
    const auto withLine = [](ShtrihRegistrar& fr) {
        ASSERT_EQ(Sell(fr, QStringLiteral("Чай"), 100, 1, 1), 0);
    };
    const std::vector<Case> cases = {
        {"wrong operator password", [](ShtrihRegistrar& fr) { fr.Password(QStringLiteral("1")); },
         [](ShtrihRegistrar& fr) { return Sell(fr, QStringLiteral("Чай"), 100, 1, 1); },
         device_code::kWrongPassword},
        {"zero quantity as first line", nothing,
         [](ShtrihRegistrar& fr) { return Sell(fr, QStringLiteral("Чай"), 100, 0, 1); },
         device_code::kInvalidValue},
        {"negative department", nothing,
         [](ShtrihRegistrar& fr) { return Sell(fr, QStringLiteral("Чай"), 100, 1, -1); },
         device_code::kInvalidValue},
        {"unknown tax group", nothing,
         [](ShtrihRegistrar& fr) {
             fr.Price(10);
             fr.Quantity(1);
             fr.Department(1);
             fr.Tax1(9);
             return fr.Sale();
         },
         device_code::kInvalidValue},
        {"charge without a receipt", nothing,
         [](ShtrihRegistrar& fr) {
             fr.Summ1(10);
             return fr.Charge();
         },
         device_code::kCheckNotOpen},
        {"close without a receipt", nothing, [](ShtrihRegistrar& fr) { return Close(fr, 10, 0); },
         device_code::kCheckNotOpen},
        {"return inside a sale", withLine,
         [](ShtrihRegistrar& fr) { return Sell(fr, QStringLiteral("Чай"), 100, 1, 1, true); },
         device_code::kWrongMode},
        {"negative payment", withLine, [](ShtrihRegistrar& fr) { return Close(fr, -5, 200); },
         device_code::kInvalidValue},
        {"discount on check above 100 %", withLine,
         [](ShtrihRegistrar& fr) { return Close(fr, 100, 0, 101); }, device_code::kInvalidValue},
        {"report with a receipt open", withLine,
         [](ShtrihRegistrar& fr) { return fr.PrintReportWithCleaning(); }, device_code::kCheckAlreadyOpen},
        {"cash out of nothing", nothing,
         [](ShtrihRegistrar& fr) {
             fr.Summ1(0);
             return fr.CashOutcome();
         },
         device_code::kInvalidValue},
    };
    // Each case gets a new registrar on an empty journal, so an open receipt or a refusal in one
    // case cannot affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file lets the check below see an empty journal.
        QFile::remove(journal_);
        auto registrar = MakeRegistrar();
        registrar->Password(QStringLiteral("30"));
        c.prepare(*registrar);
        EXPECT_EQ(c.command(*registrar), c.expected);
        // The code returned and the code kept in ResultCode must agree.
        EXPECT_EQ(registrar->ResultCode(), c.expected);
        // A refused command writes nothing. A receipt left open by withLine is not written either,
        // because it never closes.
        EXPECT_EQ(Journal(), QString());
    }

    // A first line the device refuses opens no receipt: a cash operation goes through at once.
    ShtrihRegistrar& fr = *registrar_;
    QFile::remove(journal_);
    // This uses the fixture's own registrar, which the loop never touched, starting from an empty
    // journal.
    ASSERT_EQ(Sell(fr, QStringLiteral("Чай"), 100, 0, 1), device_code::kInvalidValue);
    fr.Summ1(10);
    EXPECT_EQ(fr.CashIncome(), 0);
}

TEST_F(ShtrihRegistrarTest, UnwritableJournalIsAClosedPort) {
    ShtrihRegistrar& fr = *registrar_;
    // With the journal blocked, commands that write to it answer kPortUnavailable, while adding a
    // sale line still succeeds.
    test::BlockFile(journal_);
    fr.Summ1(10);
    EXPECT_EQ(fr.CashIncome(), device_code::kPortUnavailable);
    ASSERT_EQ(Sell(fr, QStringLiteral("Чай"), 100, 1, 1), 0);
    EXPECT_EQ(Close(fr, 100, 0), device_code::kPortUnavailable);
    test::UnblockFile(journal_);
    // The receipt stayed open across the refusal, so once the file is unblocked the same Close
    // goes through.
    EXPECT_EQ(Close(fr, 100, 0), 0);
    // The refused 10.00 cash income was not counted, so the counters show 0.00 deposited.
    EXPECT_TRUE(Journal().contains(QStringLiteral("внесено 0.00")));
}

}  // namespace
}  // namespace qv
