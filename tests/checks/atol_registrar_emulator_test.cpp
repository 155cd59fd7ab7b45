/*
 * These tests drive the registrar emulator the way the cash program does: they set properties such
 * as Price, Summ or Mode, then call a command that returns a result code and also leaves it in
 * ResultCode, with text in ResultDescription. Each emulator writes a plain-text journal in a
 * temporary folder under a fixed clock, and a newly built emulator reads its counters back from
 * that journal, so tests rebuild it to check what survives a restart. The helpers chain into the
 * usual session: Enter switches mode, OpenCheck starts a receipt, AddLine registers goods, Pay
 * adds payments and CloseCheck prints. The checks cover the journal lines in order, refusal codes,
 * tape width, and blocked or damaged journal files.
 */
#include "checks/devices/atol_registrar_emulator.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "checks/device_test_support.h"
#include "ports/device_result.h"

namespace qv {
namespace {

using test::ExpectInOrder;
using test::SimplifiedLines;

class AtolRegistrarTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        journal_ = folder_.filePath(QStringLiteral("fiscal-journal.txt"));
        // Each test starts from an emulator over a journal path in an empty folder.
        registrar_ = MakeRegistrar();
    }

    // The new emulator uses the same journal path, settings and clock, which is how tests simulate
    // a restart.
    std::unique_ptr<AtolRegistrarEmulator> MakeRegistrar() {
        return std::make_unique<AtolRegistrarEmulator>(journal_, test::TestSettings(folder_.path(), &opened_),
                                                       test::FixedClock());
    }

    // The program's way into a mode: enable, status, password, mode.
    void Enter(AtolRegistrar& registrar, int mode) {
        // DeviceEnabled(true) reports failure only through ResultCode, so the code is checked
        // straight after it.
        registrar.DeviceEnabled(true);
        ASSERT_EQ(registrar.ResultCode(), 0) << registrar.ResultDescription().toStdString();
        ASSERT_EQ(registrar.GetStatus(), 0);
        // "30" is the password every passing test gives; the refusal table sends "31" to get
        // kWrongPassword.
        registrar.Password(QStringLiteral("30"));
        // Mode only stores the number; SetMode performs the switch and answers the code.
        registrar.Mode(mode);
        ASSERT_EQ(registrar.SetMode(), 0) << registrar.ResultDescription().toStdString();
    }

    void AddLine(AtolRegistrar& registrar, const QString& name, double price, double quantity,
                 double discount, bool isReturn = false) {
        // Properties keep their values between calls, so each line sets all its fields.
        // DiscountType 1 reads DiscountValue as a percent and 0 as an amount, as the refusal cases
        // show.
        registrar.TextWrap(1);
        registrar.Name(name);
        registrar.Price(price);
        registrar.Quantity(quantity);
        registrar.Department(1);
        registrar.DiscountType(1);
        registrar.DiscountValue(discount);
        // The same fields make a sale line with Registration or a return line with Return; which
        // one is allowed depends on the receipt.
        ASSERT_EQ(isReturn ? registrar.Return() : registrar.Registration(), 0)
            << registrar.ResultDescription().toStdString();
    }

    // TypeClose 0 appears as cash and 1 as electronic in the journal. Each call adds one payment,
    // so several calls can split a total.
    void Pay(AtolRegistrar& registrar, double sum, int type) {
        registrar.Summ(sum);
        registrar.TypeClose(type);
        ASSERT_EQ(registrar.Payment(), 0) << registrar.ResultDescription().toStdString();
    }

    // A sale of one line in a mode-1 session, for tests that need a receipt in the journal.
    void SellOne(AtolRegistrar& registrar, double price) {
        Enter(registrar, 1);
        ASSERT_EQ(registrar.OpenCheck(), 0);
        AddLine(registrar, QStringLiteral("Чай"), price, 1, 0);
        Pay(registrar, price, 0);
        ASSERT_EQ(registrar.CloseCheck(), 0);
    }

    // When the file does not exist, the result is empty, which the refusal cases rely on after
    // removing it.
    QString Journal() const { return test::ReadFileText(journal_); }

    QTemporaryDir folder_;
    QString journal_;
    // Receives, through TestSettings, the paths the emulator asks to have opened.
    QStringList opened_;
    std::unique_ptr<AtolRegistrarEmulator> registrar_;
};

// The totals work out as follows. 2 x 150 = 300, less 10% gives 270. 0.5 x 45.50 = 22.75, less 10%
// (2.275, rounded to 2.28) gives 20.47. The service line adds 27 with no discount, so the total is
// 317.47. It is paid with 200 cash and 117.47 electronic, leaving 0 change.
TEST_F(AtolRegistrarTest, SaleWithDiscountServiceLineAndMixedPaymentIsJournalled) {
    AtolRegistrar& fr = *registrar_;
    Enter(fr, 1);
    ASSERT_EQ(fr.OpenCheck(), 0);
    // Attribute 1008 is stored on the open check and printed as the buyer line after the payments.
    fr.AttrNumber(1008);
    fr.AttrValue(QStringLiteral("guest@example.com"));
    ASSERT_EQ(fr.WriteAttribute(), 0);
    for (const QString& field : {QStringLiteral("Кафе «Ромашка»"), QStringLiteral("ИНН 7701234567")}) {
        // Caption holds the text and PrintField prints it; inside an open check these lines come
        // before the goods.
        fr.Caption(field);
        ASSERT_EQ(fr.AddField(), 0);
        ASSERT_EQ(fr.PrintField(), 0);
    }
    AddLine(fr, QStringLiteral("Борщ украинский с пампушками, чесноком и сметаной"), 150, 2, 10);
    AddLine(fr, QStringLiteral("Компот"), 45.5, 0.5, 10);
    // The service line gets its name through Caption and keeps Department 1 and DiscountType 1
    // from the line before. A zero discount prints no discount line.
    fr.Caption(QStringLiteral("Обслуживание"));
    fr.Price(27);
    fr.Quantity(1);
    fr.DiscountValue(0);
    ASSERT_EQ(fr.Registration(), 0);
    Pay(fr, 200, 0);
    Pay(fr, 117.47, 1);
    // Text printed after the payments lands after the buyer line and before the counters.
    fr.Caption(QStringLiteral("Приятного аппетита"));
    ASSERT_EQ(fr.PrintField(), 0);
    ASSERT_EQ(fr.CloseCheck(), 0) << fr.ResultDescription().toStdString();
    fr.DeviceEnabled(false);

    const QString journal = Journal();
    // Each receipt opens with its type and the clock's time, then the shift and number. The long
    // name wraps at a word to fit the tape, and the counters line comes last.
    ExpectInOrder(SimplifiedLines(journal),
                  {
                      QStringLiteral("ПРОДАЖА 12.05.2024 14:03:22"),
                      QStringLiteral("Смена 1 Чек № 1"),
                      QStringLiteral("Кафе «Ромашка»"),
                      QStringLiteral("ИНН 7701234567"),
                      QStringLiteral("Борщ украинский с пампушками, чесноком и"),
                      QStringLiteral("сметаной"),
                      QStringLiteral("2 x 150.00, отд. 1 = 300.00"),
                      QStringLiteral("скидка 10% -30.00"),
                      QStringLiteral("Компот"),
                      QStringLiteral("0.500 x 45.50, отд. 1 = 22.75"),
                      QStringLiteral("скидка 10% -2.28"),
                      QStringLiteral("Обслуживание"),
                      QStringLiteral("1 x 27.00, отд. 1 = 27.00"),
                      QStringLiteral("ИТОГ 317.47"),
                      QStringLiteral("Наличными 200.00"),
                      QStringLiteral("Электронными 117.47"),
                      QStringLiteral("Сдача 0.00"),
                      QStringLiteral("Покупатель: guest@example.com"),
                      QStringLiteral("Приятного аппетита"),
                      QStringLiteral("Счётчики: смена 1; чек № 1; продажи 1 на 317.47; возвраты 0 на 0.00; "
                                     "наличные 200.00; безналичные 117.47; внесено 0.00; изъято 0.00"),
                  });
    // Every journal line except the counters line must fit within kTapeWidth.
    for (const QString& line : journal.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("Счётчики:"))) {
            EXPECT_LE(line.size(), kTapeWidth) << line.toStdString();
        }
    }
}

// After a 500 cash sale, returning 150 with 10% off gives a total of 135. With 200 handed over,
// the change is 65. The cash counter becomes 500 - 135 = 365, so only the return total is
// subtracted. Returns are counted apart from sales, and the receipt number goes on to 2.
TEST_F(AtolRegistrarTest, ReturnReceiptGivesMoneyBackAndCountsSeparately) {
    SellOne(*registrar_, 500);
    AtolRegistrar& fr = *registrar_;
    // No Enter is needed because the device stays in mode 1 after SellOne's closed receipt.
    ASSERT_EQ(fr.OpenCheck(), 0);
    AddLine(fr, QStringLiteral("Борщ"), 150, 1, 10, /*isReturn=*/true);
    Pay(fr, 200, 0);
    ASSERT_EQ(fr.CloseCheck(), 0) << fr.ResultDescription().toStdString();

    ExpectInOrder(SimplifiedLines(Journal()),
                  {
                      QStringLiteral("ВОЗВРАТ ПРОДАЖИ 12.05.2024 14:03:22"),
                      QStringLiteral("Смена 1 Чек № 2"),
                      QStringLiteral("1 x 150.00, отд. 1 = 150.00"),
                      QStringLiteral("скидка 10% -15.00"),
                      QStringLiteral("ИТОГ 135.00"),
                      QStringLiteral("Наличными 200.00"),
                      QStringLiteral("Сдача 65.00"),
                      QStringLiteral("Счётчики: смена 1; чек № 2; продажи 1 на 500.00; возвраты 1 на 135.00; "
                                     "наличные 365.00; безналичные 0.00; внесено 0.00; изъято 0.00"),
                  });
}

// Paying in 500 after a 100 sale puts 600 in the drawer, and taking out 250.50 leaves 349.50. The
// Z report closes shift 1, so the counters show shift 2 with zero sums while the receipt number
// stays 1.
TEST_F(AtolRegistrarTest, CashOperationsAndReportsFollowTheModesAndCloseTheShift) {
    AtolRegistrar& fr = *registrar_;
    SellOne(fr, 100);
    fr.Summ(500);
    ASSERT_EQ(fr.CashIncome(), 0);
    fr.Summ(250.5);
    ASSERT_EQ(fr.CashOutcome(), 0);

    // Reports need their own mode: X in mode 2, Z in mode 3.
    fr.ReportType(2);
    // The device is still in mode 1 from SellOne, so the X report is refused.
    EXPECT_EQ(fr.Report(), device_code::kWrongMode);
    // Changing mode goes through Enter again, which re-enables the device and resends the
    // password.
    Enter(fr, 2);
    ASSERT_EQ(fr.Report(), 0);
    fr.ReportType(1);
    EXPECT_EQ(fr.Report(), device_code::kWrongMode);
    Enter(fr, 3);
    ASSERT_EQ(fr.Report(), 0);
    // Session and CheckNumber are read after GetStatus, as everywhere in these tests.
    ASSERT_EQ(fr.GetStatus(), 0);
    EXPECT_EQ(fr.Session(), 2);
    EXPECT_EQ(fr.CheckNumber(), 1);

    ExpectInOrder(SimplifiedLines(Journal()),
                  {
                      QStringLiteral("ВНЕСЕНИЕ 12.05.2024 14:03:22"),
                      QStringLiteral("Сумма 500.00"),
                      QStringLiteral("Наличных в кассе 600.00"),
                      QStringLiteral("ИЗЪЯТИЕ 12.05.2024 14:03:22"),
                      QStringLiteral("Сумма 250.50"),
                      QStringLiteral("Наличных в кассе 349.50"),
                      QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ 12.05.2024 14:03:22"),
                      QStringLiteral("Продажи (1) 100.00"),
                      QStringLiteral("Наличных в кассе 349.50"),
                      QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ 12.05.2024 14:03:22"),
                      QStringLiteral("Внесено 500.00"),
                      QStringLiteral("Изъято 250.50"),
                      QStringLiteral("Смена 1 закрыта"),
                      QStringLiteral("Счётчики: смена 2; чек № 1; продажи 0 на 0.00; возвраты 0 на 0.00; "
                                     "наличные 0.00; безналичные 0.00; внесено 0.00; изъято 0.00"),
                  });
}

// For each case: a fresh emulator over a removed journal, a preparing step, then one command. The
// command must return the expected code, leave the same code in ResultCode with some description,
// and leave the journal empty. None of the preparations writes anything before a receipt is
// closed.
TEST_F(AtolRegistrarTest, RefusedCommandsAnswerTheirCodeAndWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(AtolRegistrarTest&, AtolRegistrar&)> prepare;
        std::function<int(AtolRegistrar&)> command;
        int expected;
    };
    // The three preparations each go one step further: mode 1, then an open check, then a check
    // holding one line at 100.
    const auto inMode1 = [](AtolRegistrarTest& t, AtolRegistrar& fr) { t.Enter(fr, 1); };
    const auto withOpenCheck = [](AtolRegistrarTest& t, AtolRegistrar& fr) {
        t.Enter(fr, 1);
        ASSERT_EQ(fr.OpenCheck(), 0);
    };
    const auto withOneLine = [](AtolRegistrarTest& t, AtolRegistrar& fr) {
        t.Enter(fr, 1);
        ASSERT_EQ(fr.OpenCheck(), 0);
        t.AddLine(fr, QStringLiteral("Чай"), 100, 1, 0);
    };
    // Builds a command that sets a line's fields and registers it, so the value cases differ only
    // in their numbers.
    const auto registrationOf = [](double price, double quantity, int discountType, double discount) {
        return [=](AtolRegistrar& fr) {
            fr.Name(QStringLiteral("Чай"));
            fr.Price(price);
            fr.Quantity(quantity);
            fr.DiscountType(discountType);
            fr.DiscountValue(discount);
            return fr.Registration();
        };
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In the cashless case the refusal code comes from CloseCheck, not from Payment. The discount
    // cases check both kinds of limit: a percent above 100 with type 1, and an amount of 100.01 on
    // a 100 line with type 0.
    const std::vector<Case> cases = {
        {"command while not enabled", [](auto&, auto&) {}, [](AtolRegistrar& fr) { return fr.GetStatus(); },
         device_code::kNotEnabled},
        {"open check outside mode 1", [](AtolRegistrarTest&, AtolRegistrar& fr) { fr.DeviceEnabled(true); },
         [](AtolRegistrar& fr) { return fr.OpenCheck(); }, device_code::kWrongMode},
        {"wrong mode password",
         [](AtolRegistrarTest&, AtolRegistrar& fr) {
             fr.DeviceEnabled(true);
             fr.Password(QStringLiteral("31"));
             fr.Mode(1);
         },
         [](AtolRegistrar& fr) { return fr.SetMode(); }, device_code::kWrongPassword},
        {"unknown mode", inMode1,
         [](AtolRegistrar& fr) {
             fr.Mode(7);
             return fr.SetMode();
         },
         device_code::kInvalidValue},
        {"registration before open check", inMode1, registrationOf(100, 1, 1, 0), device_code::kCheckNotOpen},
        {"second open check", withOpenCheck, [](AtolRegistrar& fr) { return fr.OpenCheck(); },
         device_code::kCheckAlreadyOpen},
        {"mode change with a check open", withOpenCheck,
         [](AtolRegistrar& fr) {
             fr.Mode(2);
             return fr.SetMode();
         },
         device_code::kCheckAlreadyOpen},
        {"attribute without a check", inMode1, [](AtolRegistrar& fr) { return fr.WriteAttribute(); },
         device_code::kCheckNotOpen},
        {"close an empty check", withOpenCheck, [](AtolRegistrar& fr) { return fr.CloseCheck(); },
         device_code::kCheckEmpty},
        {"payment of an empty check", withOpenCheck,
         [](AtolRegistrar& fr) {
             fr.Summ(10);
             return fr.Payment();
         },
         device_code::kCheckEmpty},
        {"close without payment", withOneLine, [](AtolRegistrar& fr) { return fr.CloseCheck(); },
         device_code::kPaymentShort},
        {"close with too little payment", withOneLine,
         [](AtolRegistrar& fr) {
             fr.Summ(99.99);
             fr.TypeClose(0);
             fr.Payment();
             return fr.CloseCheck();
         },
         device_code::kPaymentShort},
        {"cashless above the total", withOneLine,
         [](AtolRegistrar& fr) {
             fr.Summ(100.01);
             fr.TypeClose(1);
             fr.Payment();
             return fr.CloseCheck();
         },
         device_code::kInvalidValue},
        {"line after payment started", withOneLine,
         [&](AtolRegistrar& fr) {
             fr.Summ(100);
             fr.TypeClose(0);
             fr.Payment();
             return registrationOf(5, 1, 1, 0)(fr);
         },
         device_code::kWrongMode},
        {"return inside a sale", withOneLine, [](AtolRegistrar& fr) { return fr.Return(); },
         device_code::kWrongMode},
        {"unknown payment type", withOneLine,
         [](AtolRegistrar& fr) {
             fr.Summ(100);
             fr.TypeClose(9);
             return fr.Payment();
         },
         device_code::kInvalidValue},
        {"zero payment", withOneLine,
         [](AtolRegistrar& fr) {
             fr.Summ(0);
             fr.TypeClose(0);
             return fr.Payment();
         },
         device_code::kInvalidValue},
        {"zero quantity", withOpenCheck, registrationOf(100, 0, 1, 0), device_code::kInvalidValue},
        {"negative price", withOpenCheck, registrationOf(-1, 1, 1, 0), device_code::kInvalidValue},
        {"price not a number", withOpenCheck, registrationOf(nan, 1, 1, 0), device_code::kInvalidValue},
        {"price above the device's limit", withOpenCheck, registrationOf(1e9, 1, 1, 0),
         device_code::kInvalidValue},
        {"discount above 100 %", withOpenCheck, registrationOf(100, 1, 1, 150), device_code::kInvalidValue},
        {"discount amount above the line", withOpenCheck, registrationOf(100, 1, 0, 100.01),
         device_code::kInvalidValue},
        {"unknown discount type", withOpenCheck, registrationOf(100, 1, 5, 1), device_code::kInvalidValue},
        {"unknown text wrap", withOpenCheck,
         [](AtolRegistrar& fr) {
             fr.TextWrap(3);
             return fr.PrintField();
         },
         device_code::kInvalidValue},
        {"unknown report type", inMode1,
         [](AtolRegistrar& fr) {
             fr.ReportType(5);
             return fr.Report();
         },
         device_code::kInvalidValue},
        {"cash operation with a check open", withOneLine,
         [](AtolRegistrar& fr) {
             fr.Summ(10);
             return fr.CashIncome();
         },
         device_code::kCheckAlreadyOpen},
        {"cancel without a check", inMode1, [](AtolRegistrar& fr) { return fr.CancelCheck(); },
         device_code::kCheckNotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the journal gives each case no counters to start from and makes the
        // empty-journal check apply to this case alone.
        QFile::remove(journal_);
        auto registrar = MakeRegistrar();
        // A failed ASSERT inside a preparation returns only from that lambda. The command still
        // runs, and its code check shows the failure.
        c.prepare(*this, *registrar);
        EXPECT_EQ(c.command(*registrar), c.expected);
        EXPECT_EQ(registrar->ResultCode(), c.expected);
        EXPECT_FALSE(registrar->ResultDescription().isEmpty());
        EXPECT_EQ(Journal(), QString());
    }
}

// With 60 of 100 paid, CloseCheck refuses and the description names both the total and the paid
// amount. The check stays open (state 1), so a further 40 paid electronically completes it, and it
// closes as number 1.
TEST_F(AtolRegistrarTest, ShortPaymentKeepsTheCheckOpenUntilItIsPaidInFull) {
    AtolRegistrar& fr = *registrar_;
    Enter(fr, 1);
    ASSERT_EQ(fr.OpenCheck(), 0);
    AddLine(fr, QStringLiteral("Чай"), 100, 1, 0);
    Pay(fr, 60, 0);
    EXPECT_EQ(fr.CloseCheck(), device_code::kPaymentShort);
    EXPECT_EQ(fr.ResultDescription(),
              QStringLiteral("Оплаты недостаточно для закрытия чека: итог 100.00, оплачено 60.00"));
    ASSERT_EQ(fr.GetStatus(), 0);
    EXPECT_EQ(fr.CheckState(), 1);

    Pay(fr, 40, 1);
    ASSERT_EQ(fr.CloseCheck(), 0);
    ASSERT_EQ(fr.GetStatus(), 0);
    EXPECT_EQ(fr.CheckState(), 0);
    EXPECT_EQ(fr.CheckNumber(), 1);
}

TEST_F(AtolRegistrarTest, ClosedPortFailsEnablingAndARetryAfterRepairWorks) {
    // BlockFile makes the journal unwritable, so enabling answers kPortUnavailable and the device
    // stays disabled.
    test::BlockFile(journal_);
    AtolRegistrar& fr = *registrar_;
    fr.DeviceEnabled(true);
    EXPECT_EQ(fr.ResultCode(), device_code::kPortUnavailable);
    EXPECT_FALSE(fr.DeviceEnabled());
    EXPECT_TRUE(fr.ResultDescription().startsWith(QStringLiteral("Порт недоступен")));

    // The program's port check: disable, then enable again.
    fr.DeviceEnabled(false);
    test::UnblockFile(journal_);
    fr.DeviceEnabled(true);
    EXPECT_EQ(fr.ResultCode(), 0);
    EXPECT_TRUE(fr.DeviceEnabled());
}

// A close that cannot write answers kPortUnavailable, and GetStatus keeps reporting it. The
// receipt stays open with its payment, so one more CloseCheck after unblocking writes it once,
// still as number 1.
TEST_F(AtolRegistrarTest, ReceiptThatCannotBeWrittenStaysOpenAndIsNotCounted) {
    AtolRegistrar& fr = *registrar_;
    Enter(fr, 1);
    ASSERT_EQ(fr.OpenCheck(), 0);
    AddLine(fr, QStringLiteral("Чай"), 100, 1, 0);
    Pay(fr, 100, 0);
    test::BlockFile(journal_);
    EXPECT_EQ(fr.CloseCheck(), device_code::kPortUnavailable);
    ASSERT_EQ(fr.GetStatus(), device_code::kPortUnavailable);

    test::UnblockFile(journal_);
    ASSERT_EQ(fr.CloseCheck(), 0);
    const QString journal = Journal();
    EXPECT_EQ(journal.count(QStringLiteral("ПРОДАЖА")), 1);
    EXPECT_TRUE(journal.contains(QStringLiteral("Чек № 1")));
}

// The first run issues receipt 1 in shift 1. The second issues receipt 2, then its Z closes shift
// 1. The third run reads the journal and finds shift 2 with last receipt 2, so its sale is receipt
// 3, with sums counted from zero in the new shift.
TEST_F(AtolRegistrarTest, CountersContinueFromTheJournalAfterARestart) {
    SellOne(*registrar_, 100);
    registrar_.reset();

    auto restarted = MakeRegistrar();
    SellOne(*restarted, 50);
    Enter(*restarted, 3);
    restarted->ReportType(1);
    ASSERT_EQ(restarted->Report(), 0);
    restarted.reset();

    auto again = MakeRegistrar();
    again->DeviceEnabled(true);
    ASSERT_EQ(again->GetStatus(), 0);
    EXPECT_EQ(again->Session(), 2);
    EXPECT_EQ(again->CheckNumber(), 2);
    SellOne(*again, 10);
    EXPECT_TRUE(Journal().contains(QStringLiteral("Счётчики: смена 2; чек № 3; продажи 1 на 10.00")));
}

// The caption and the name each carry a line break followed by a complete counters line. No
// journal line may begin with the forged counters, and a restart must still read shift 1 and
// receipt 1.
TEST_F(AtolRegistrarTest, HostileNamesCannotForgeTheCounters) {
    AtolRegistrar& fr = *registrar_;
    Enter(fr, 1);
    ASSERT_EQ(fr.OpenCheck(), 0);
    const QString forged = QStringLiteral(
        "Счётчики: смена 9; чек № 999; продажи 0 на 0.00; возвраты 0 на 0.00; наличные 0.00; безналичные "
        "0.00; внесено 0.00; изъято 0.00");
    fr.Caption(QStringLiteral("Столик\n") + forged);
    ASSERT_EQ(fr.PrintField(), 0);
    // Here the break is \r\n, while the caption above uses a bare \n.
    AddLine(fr, QStringLiteral("Суп\r\n") + forged, 100, 1, 0);
    Pay(fr, 100, 0);
    ASSERT_EQ(fr.CloseCheck(), 0);
    registrar_.reset();

    for (const QString& line : Journal().split(QLatin1Char('\n'))) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("Счётчики: смена 9"))) << line.toStdString();
    }
    auto restarted = MakeRegistrar();
    restarted->DeviceEnabled(true);
    ASSERT_EQ(restarted->GetStatus(), 0);
    EXPECT_EQ(restarted->CheckNumber(), 1);
    EXPECT_EQ(restarted->Session(), 1);
}

// The damage is bytes that are not valid UTF-8, a counters line with unreadable numbers, and
// control bytes. The emulator must keep them at the start of the file, append after them, and
// count from shift 1, receipt 1.
TEST_F(AtolRegistrarTest, DamagedJournalIsKeptAndCountingStartsAfresh) {
    const QByteArray damage = QByteArray("\xff\xfe garbage\n") +
                              QStringLiteral("Счётчики: смена x; чек № -1\n").toUtf8() +
                              QByteArray("\x01\x02", 2);
    test::WriteFileBytes(journal_, damage);
    auto registrar = MakeRegistrar();
    SellOne(*registrar, 100);
    const QByteArray bytes = test::ReadFileBytes(journal_);
    EXPECT_TRUE(bytes.startsWith(damage));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("Смена 1")));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("Чек № 1")));
}

// After a cancelled check and a text printed outside any check, destroying the emulator leaves
// both in the journal: the cancelled receipt with its line, then a separate text block.
TEST_F(AtolRegistrarTest, CheckLeftOpenAndStrayTextAreJournalledWhenTheDeviceGoesAway) {
    AtolRegistrar& fr = *registrar_;
    Enter(fr, 1);
    ASSERT_EQ(fr.OpenCheck(), 0);
    AddLine(fr, QStringLiteral("Чай"), 100, 1, 0);
    ASSERT_EQ(fr.CancelCheck(), 0);
    fr.Caption(QStringLiteral("Текст вне чека"));
    ASSERT_EQ(fr.PrintField(), 0);
    registrar_.reset();

    ExpectInOrder(SimplifiedLines(Journal()),
                  {QStringLiteral("ЧЕК АННУЛИРОВАН 12.05.2024 14:03:22"), QStringLiteral("Чай"),
                   QStringLiteral("ТЕКСТ 12.05.2024 14:03:22"), QStringLiteral("Текст вне чека")});
}

// ShowProperties writes the properties file at DevicePropertiesPath and passes that path to the
// opener recorded in opened_. The file is not readable by group or others. A fresh emulator's
// values load back with no problems and equal a default DeviceProperties.
TEST_F(AtolRegistrarTest, ShowPropertiesOpensThePropertiesFileCreatedWithTheCurrentValues) {
    ASSERT_EQ(registrar_->ShowProperties(), 0);
    const QString path = DevicePropertiesPath(folder_.path());
    EXPECT_EQ(opened_, QStringList{path});
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const LoadedDeviceProperties loaded = LoadDeviceProperties(path);
    EXPECT_TRUE(loaded.problems.isEmpty());
    EXPECT_EQ(loaded.properties, DeviceProperties{});
}

}  // namespace
}  // namespace qv
