// The fiscal registrar adapters of both vendors, driven through the program's steps against the
// emulators and read back from the emulated journal.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "checks/device_adapters.h"
#include "checks/device_test_support.h"
#include "support/files.h"
#include "checks/recording_device_factory.h"

namespace qv {
namespace {

using test::ExpectInOrder;

// Test-local vendor tag; the Registrar constructor maps it onto FiscalRegistrarKind.
enum class Vendor { Atol, Shtrih };

const char* VendorName(Vendor vendor) {
    return vendor == Vendor::Atol ? "ATOL" : "Shtrih";
}

// One vendor's registrar over its emulator, in a temporary program folder, as the program builds
// it: devices created from the options, then adapted.
class Registrar {
  public:
    // Builds the registrar as the program does: options mark only the fiscal registrar as used,
    // devices are created and then adapted. Any creation failure is collected in notCreated
    // instead of being shown.
    explicit Registrar(Vendor vendor, const RegistrarPasswords& passwords = {},
                       const QString& programFolder = QString())
        : factory(programFolder) {
        used.fiscalRegistrarUsed = true;
        used.registrarKind = vendor == Vendor::Atol ? FiscalRegistrarKind::Atol : FiscalRegistrarKind::Shtrih;
        devices = CreateDevices(used, factory);
        DeviceAdapterOptions options;
        options.passwords = passwords;
        options.registrarNotCreated = [this](const DeviceFailure& failure) { notCreated.push_back(failure); };
        adapters = AdaptDevices(devices, factory, used, options);
    }
    Registrar(const Registrar&) = delete;
    Registrar& operator=(const Registrar&) = delete;

    // The adapter is dereferenced unchecked; tests here always mark the registrar as used, so it
    // is expected to exist.
    FiscalRegistrar& fr() { return *adapters.fiscalRegistrar; }
    QString JournalPath() { return factory.emulators().FiscalJournalPath(); }
    QStringList Journal() { return test::SimplifiedLines(test::ReadFileText(JournalPath())); }
    // The journal from the last line that is `title` on: the last document of that kind.
    QStringList LastDocument(const QString& title) {
        const QStringList lines = Journal();
        for (qsizetype at = lines.size() - 1; at >= 0; --at) {
            if (lines[at].startsWith(title)) {
                return lines.mid(at);
            }
        }
        return {};
    }

    test::RecordingFactory factory;
    DeviceOptions used;
    DeviceSet devices;
    DeviceAdapters adapters;
    std::vector<DeviceFailure> notCreated;
};

// Department defaults to 7; the ATOL receipt lines show department 1 for these same items, as the
// journal expectations above show.
FiscalLine Line(const QString& name, double price, double quantity, int department = 7,
                double discountPercent = 0) {
    FiscalLine line;
    line.name = name;
    line.price = price;
    line.quantity = quantity;
    line.department = department;
    line.discountPercent = discountPercent;
    return line;
}

// Runs the steps in order and gives the first failure, or success.
DeviceResult RunSteps(const std::vector<std::function<DeviceResult()>>& steps) {
    for (const auto& step : steps) {
        if (DeviceResult result = step(); !result.Ok()) {
            return result;
        }
    }
    // An empty list of steps also gives success.
    return MakeDeviceResult(device_code::kOk);
}

// Opens a receipt of one line of 150 x 2 and pays `cash` of it.
DeviceResult StartReceipt(FiscalRegistrar& fr, double cash, ReceiptKind kind = ReceiptKind::Sale) {
    return RunSteps({
        [&] { return fr.OpenReceipt(kind, QString()); },
        [&] { return fr.Sell(Line(QStringLiteral("Борщ"), 150, 2)); },
        [&] { return fr.Pay(FiscalPayment::Cash, cash); },
    });
}

// A sale of one line of 150 x 2 paid in cash.
DeviceResult SellSimpleReceipt(FiscalRegistrar& fr, ReceiptKind kind = ReceiptKind::Sale) {
    // Paying 300 against the 300.00 line closes with no change.
    return RunSteps({
        [&] { return StartReceipt(fr, 300, kind); },
        [&] { return fr.CloseReceipt(0); },
    });
}

constexpr Vendor kVendors[] = {Vendor::Atol, Vendor::Shtrih};

// One sale through every receipt step on both vendors: contact, header text, discounted lines, a
// 27.00 charge, and cash and electronic payments. 300 + 45.50 = 345.50, less 10 % (34.55), plus
// 27.00 gives 337.95, which the two payments cover exactly.
TEST(FiscalRegistrarAdapters, SaleCarriesContactHeaderDiscountChargeAndBothPayments) {
    struct Case {
        Vendor vendor;
        // How this vendor registers the sections, discount and charge, and where the text printed
        // after the payments stands: ATOL takes payments as they come, Shtrih with the closing.
        QStringList vendorLines;
    };
    // ATOL prints the text after the payments where it was sent and applies the discount per line
    // (30.00 and 4.55). Shtrih prints it before its receipt summary and takes the 10 % off the
    // receipt sum.
    const Case cases[] = {
        {Vendor::Atol,
         {QStringLiteral("2 x 150.00, отд. 1 = 300.00"), QStringLiteral("скидка 10% -30.00"),
          QStringLiteral("1 x 45.50, отд. 1 = 45.50"), QStringLiteral("скидка 10% -4.55"),
          QStringLiteral("Обслуживание 10%"), QStringLiteral("1 x 27.00, отд. 1 = 27.00"),
          QStringLiteral("ИТОГ 337.95"), QStringLiteral("Приятного аппетита")}},
        {Vendor::Shtrih,
         {QStringLiteral("2 x 150.00, отд. 7 = 300.00"), QStringLiteral("1 x 45.50, отд. 7 = 45.50"),
          QStringLiteral("Надбавка +27.00"), QStringLiteral("Приятного аппетита"),
          QStringLiteral("Сумма позиций 345.50"), QStringLiteral("Скидка на чек 10% -34.55"),
          QStringLiteral("Надбавки +27.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(VendorName(c.vendor));
        Registrar registrar(c.vendor);
        FiscalRegistrar& fr = registrar.fr();
        const DeviceResult done = RunSteps({
            [&] { return fr.OpenReceipt(ReceiptKind::Sale, QStringLiteral("guest@example.com")); },
            [&] { return fr.PrintText(QStringLiteral("Кафе «Ромашка»")); },
            [&] { return fr.Sell(Line(QStringLiteral("Борщ"), 150, 2, 7, 10)); },
            [&] { return fr.Sell(Line(QStringLiteral("Компот"), 45.5, 1, 7, 10)); },
            [&] { return fr.Charge(QStringLiteral("Обслуживание 10%"), 27); },
            [&] { return fr.Pay(FiscalPayment::Cash, 300); },
            [&] { return fr.Pay(FiscalPayment::Electronic, 37.95); },
            [&] { return fr.PrintText(QStringLiteral("Приятного аппетита")); },
            [&] { return fr.CloseReceipt(10); },
        });
        ASSERT_TRUE(done.Ok()) << done.code << " " << done.description.toStdString();

        const QStringList journal = registrar.Journal();
        ExpectInOrder(journal,
                      {QStringLiteral("ПРОДАЖА 12.05.2024 14:03:22"), QStringLiteral("Смена 1 Чек № 1"),
                       QStringLiteral("Кафе «Ромашка»"), QStringLiteral("Борщ"), QStringLiteral("Компот"),
                       QStringLiteral("ИТОГ 337.95"), QStringLiteral("Наличными 300.00"),
                       QStringLiteral("Электронными 37.95"), QStringLiteral("Сдача 0.00"),
                       QStringLiteral("Покупатель: guest@example.com")});
        ExpectInOrder(journal, c.vendorLines);
    }
}

TEST(FiscalRegistrarAdapters, PaymentsBelowAKopeckAreLeftOut) {
    for (const Vendor vendor : kVendors) {
        SCOPED_TRACE(VendorName(vendor));
        Registrar registrar(vendor);
        FiscalRegistrar& fr = registrar.fr();
        // The electronic rest of a cash payment rounds to nothing: the cash covers the receipt.
        const DeviceResult done = RunSteps({
            [&] { return fr.OpenReceipt(ReceiptKind::Sale, QString()); },
            [&] { return fr.Sell(Line(QStringLiteral("Чай"), 50, 1)); },
            [&] { return fr.Pay(FiscalPayment::Cash, 100); },
            [&] { return fr.Pay(FiscalPayment::Electronic, 0.004); },
            [&] { return fr.CloseReceipt(0); },
        });
        ASSERT_TRUE(done.Ok()) << done.description.toStdString();
        const QStringList journal = registrar.Journal();
        ExpectInOrder(journal, {QStringLiteral("ИТОГ 50.00"), QStringLiteral("Наличными 100.00"),
                                QStringLiteral("Сдача 50.00")});
        EXPECT_FALSE(journal.join(QLatin1Char('\n')).contains(QStringLiteral("Электронными")));
    }
}

// A return receipt is counted apart from sales. After one return and one sale, the interim report
// shows one of each at 300.00.
TEST(FiscalRegistrarAdapters, ReturnReceiptRegistersItsLinesAsReturned) {
    for (const Vendor vendor : kVendors) {
        SCOPED_TRACE(VendorName(vendor));
        Registrar registrar(vendor);
        ASSERT_TRUE(SellSimpleReceipt(registrar.fr(), ReceiptKind::Return).Ok());
        ExpectInOrder(registrar.Journal(), {QStringLiteral("ВОЗВРАТ ПРОДАЖИ 12.05.2024 14:03:22"),
                                            QStringLiteral("Борщ"), QStringLiteral("ИТОГ 300.00")});
        // The next receipt is a sale again.
        ASSERT_TRUE(SellSimpleReceipt(registrar.fr()).Ok());
        ASSERT_TRUE(registrar.fr().InterimReport().Ok());
        ExpectInOrder(registrar.LastDocument(QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ")),
                      {QStringLiteral("Продажи (1) 300.00"), QStringLiteral("Возвраты (1) 300.00")});
    }
}

// Cash-in and cash-out amounts join the sales in the cash count: 300 + 1000 − 250 = 1050.00. The
// closing report zeroes the count and opens shift 2, while receipt numbers keep counting from the
// previous shift.
TEST(FiscalRegistrarAdapters, CashInOutAndReportsAndTheClosingReportStartsANewShift) {
    for (const Vendor vendor : kVendors) {
        SCOPED_TRACE(VendorName(vendor));
        Registrar registrar(vendor);
        FiscalRegistrar& fr = registrar.fr();
        ASSERT_TRUE(SellSimpleReceipt(fr).Ok());
        ASSERT_TRUE(fr.CashIn(1000).Ok());
        ASSERT_TRUE(fr.CashOut(250).Ok());
        ASSERT_TRUE(fr.InterimReport().Ok());
        ExpectInOrder(registrar.Journal(),
                      {QStringLiteral("ВНЕСЕНИЕ 12.05.2024 14:03:22"), QStringLiteral("Сумма 1000.00"),
                       QStringLiteral("ИЗЪЯТИЕ 12.05.2024 14:03:22"), QStringLiteral("Сумма 250.00")});
        ExpectInOrder(registrar.LastDocument(QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ")),
                      {QStringLiteral("Смена 1"), QStringLiteral("Продажи (1) 300.00"),
                       QStringLiteral("Внесено 1000.00"), QStringLiteral("Изъято 250.00"),
                       QStringLiteral("Наличных в кассе 1050.00")});

        ASSERT_TRUE(fr.ClosingReport().Ok());
        ExpectInOrder(registrar.LastDocument(QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ")),
                      {QStringLiteral("Продажи (1) 300.00"), QStringLiteral("Наличных в кассе 1050.00"),
                       QStringLiteral("Смена 1 закрыта")});

        ASSERT_TRUE(fr.InterimReport().Ok());
        ExpectInOrder(
            registrar.LastDocument(QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ")),
            {QStringLiteral("Смена 2"), QStringLiteral("Продажи (0) 0.00"), QStringLiteral("Внесено 0.00"),
             QStringLiteral("Изъято 0.00"), QStringLiteral("Наличных в кассе 0.00")});
        // Receipt numbers go on across shifts.
        ASSERT_TRUE(SellSimpleReceipt(fr).Ok());
        ExpectInOrder(registrar.LastDocument(QStringLiteral("ПРОДАЖА")), {QStringLiteral("Смена 2 Чек № 2")});
    }
}

// The contact is trimmed before its length is checked, so "  12  " counts as 2 characters and is
// dropped, while the padded phone number is printed without the spaces.
TEST(FiscalRegistrarAdapters, OnlyAContactOfFiveCharactersOrMoreGoesToTheBuyer) {
    struct Case {
        const char* contact;
        const char* sent;  // the buyer's line on the receipt, or null for none
    };
    const Case cases[] = {
        {"", nullptr},
        {"1234", nullptr},
        {"  12  ", nullptr},
        {"12345", "Покупатель: 12345"},
        {"  +79991234567 ", "Покупатель: +79991234567"},
    };
    for (const Vendor vendor : kVendors) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(VendorName(vendor)) + " contact '" + c.contact + "'");
            Registrar registrar(vendor);
            FiscalRegistrar& fr = registrar.fr();
            const DeviceResult done = RunSteps({
                [&] { return fr.OpenReceipt(ReceiptKind::Sale, QString::fromUtf8(c.contact)); },
                [&] { return fr.Sell(Line(QStringLiteral("Чай"), 50, 1)); },
                [&] { return fr.Pay(FiscalPayment::Electronic, 50); },
                [&] { return fr.CloseReceipt(0); },
            });
            ASSERT_TRUE(done.Ok()) << done.description.toStdString();
            const QString journal = registrar.Journal().join(QLatin1Char('\n'));
            if (c.sent == nullptr) {
                EXPECT_FALSE(journal.contains(QStringLiteral("Покупатель"))) << journal.toStdString();
            } else {
                EXPECT_TRUE(journal.contains(QString::fromUtf8(c.sent))) << journal.toStdString();
            }
        }
    }
}

// Each operation, when its password is wrong, gives the device's kWrongPassword and description
// and leaves the journal empty. On ATOL the mode whose password matters is 1 for receipts and
// cash, 2 for the X report and 3 for the Z report. On Shtrih one operator password covers all
// operations.
TEST(FiscalRegistrarAdapters, WrongPasswordGivesTheDevicesResultAndIssuesNothing) {
    using Operation = std::function<DeviceResult(FiscalRegistrar&)>;
    const Operation sale = [](FiscalRegistrar& fr) { return SellSimpleReceipt(fr); };
    const Operation cashIn = [](FiscalRegistrar& fr) { return fr.CashIn(100); };
    const Operation cashOut = [](FiscalRegistrar& fr) { return fr.CashOut(100); };
    const Operation interim = [](FiscalRegistrar& fr) { return fr.InterimReport(); };
    const Operation closing = [](FiscalRegistrar& fr) { return fr.ClosingReport(); };
    struct Case {
        const char* name;
        Vendor vendor;
        std::function<void(RegistrarPasswords&)> wrong;
        Operation operation;
        QString description;
    };
    // Returns a setter that replaces only the given mode's password, leaving the others at their
    // defaults.
    const auto atolMode = [](int mode) {
        return [mode](RegistrarPasswords& p) { p.atolModePasswords[mode] = QStringLiteral("31"); };
    };
    const auto shtrihOperator = [](RegistrarPasswords& p) {
        p.shtrihOperatorPassword = QStringLiteral("31");
    };
    const QString atolText = QStringLiteral("Неверный пароль: пароль режима %1");
    const QString shtrihText = QStringLiteral("Неверный пароль: пароль оператора");
    const Case cases[] = {
        {"ATOL receipt, mode 1", Vendor::Atol, atolMode(1), sale, atolText.arg(1)},
        {"ATOL cash in, mode 1", Vendor::Atol, atolMode(1), cashIn, atolText.arg(1)},
        {"ATOL cash out, mode 1", Vendor::Atol, atolMode(1), cashOut, atolText.arg(1)},
        {"ATOL X report, mode 2", Vendor::Atol, atolMode(2), interim, atolText.arg(2)},
        {"ATOL Z report, mode 3", Vendor::Atol, atolMode(3), closing, atolText.arg(3)},
        {"Shtrih receipt", Vendor::Shtrih, shtrihOperator, sale, shtrihText},
        {"Shtrih cash in", Vendor::Shtrih, shtrihOperator, cashIn, shtrihText},
        {"Shtrih cash out", Vendor::Shtrih, shtrihOperator, cashOut, shtrihText},
        {"Shtrih X report", Vendor::Shtrih, shtrihOperator, interim, shtrihText},
        {"Shtrih Z report", Vendor::Shtrih, shtrihOperator, closing, shtrihText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrarPasswords passwords;
        c.wrong(passwords);
        Registrar registrar(c.vendor, passwords);
        const DeviceResult refused = c.operation(registrar.fr());
        EXPECT_EQ(refused.code, device_code::kWrongPassword);
        EXPECT_EQ(refused.description, c.description);
        EXPECT_TRUE(registrar.Journal().isEmpty())
            << registrar.Journal().join(QLatin1Char('\n')).toStdString();
        // The refused operation must not leave a receipt open: a cancel afterwards still succeeds.
        EXPECT_TRUE(registrar.fr().CancelReceipt().Ok()) << "nothing is open, nothing to cancel";
    }
    // The other modes keep their own passwords: with only the Z password wrong, the X report prints.
    RegistrarPasswords passwords;
    // Only mode 3 is wrong, so the mode-2 X report and the mode-1 sale below must both still go
    // through.
    atolMode(3)(passwords);
    Registrar registrar(Vendor::Atol, passwords);
    EXPECT_TRUE(registrar.fr().InterimReport().Ok());
    EXPECT_TRUE(SellSimpleReceipt(registrar.fr()).Ok());
}

// A blocked journal fails the closing step as an unavailable port, and cancelling fails too until
// the port is back. The receipt then cancels cleanly, and the next sale is still receipt № 1.
TEST(FiscalRegistrarAdapters, ClosedPortFailsTheStepAndTheReceiptIsCancelledOnceItIsBack) {
    for (const Vendor vendor : kVendors) {
        SCOPED_TRACE(VendorName(vendor));
        Registrar registrar(vendor);
        FiscalRegistrar& fr = registrar.fr();
        ASSERT_TRUE(StartReceipt(fr, 300).Ok());
        test::BlockFile(registrar.JournalPath());

        const DeviceResult closed = fr.CloseReceipt(0);
        EXPECT_EQ(closed.code, device_code::kPortUnavailable);
        EXPECT_TRUE(closed.description.startsWith(QStringLiteral("Порт недоступен: журнал")))
            << closed.description.toStdString();
        EXPECT_TRUE(IsPortFailure(closed.code));
        EXPECT_EQ(fr.CancelReceipt().code, device_code::kPortUnavailable);
        // On ATOL any call fails on the port while it is blocked. Shtrih refuses a second open
        // with kCheckAlreadyOpen because the first receipt is still open.
        EXPECT_EQ(fr.OpenReceipt(ReceiptKind::Sale, QString()).code,
                  vendor == Vendor::Atol ? device_code::kPortUnavailable : device_code::kCheckAlreadyOpen)
            << "no second receipt while the first is open";

        test::UnblockFile(registrar.JournalPath());
        ASSERT_TRUE(fr.CancelReceipt().Ok());
        ExpectInOrder(registrar.Journal(),
                      {QStringLiteral("ЧЕК АННУЛИРОВАН 12.05.2024 14:03:22"), QStringLiteral("Борщ")});
        ASSERT_TRUE(SellSimpleReceipt(fr).Ok());
        ExpectInOrder(registrar.LastDocument(QStringLiteral("ПРОДАЖА")),
                      {QStringLiteral("Смена 1 Чек № 1"), QStringLiteral("ИТОГ 300.00")});
    }
}

// The ATOL driver is enabled only while a document is in progress. It is released after each
// closed document and also after an attempt that found the port blocked, so the next call enables
// it afresh.
TEST(FiscalRegistrarAdapters, AtolDeviceIsReleasedAfterEachDocumentAndAfterAPortThatDoesNotAnswer) {
    Registrar registrar(Vendor::Atol);
    AtolRegistrar& driver = *registrar.devices.atolRegistrar;
    test::BlockFile(registrar.JournalPath());
    const DeviceResult refused = registrar.fr().OpenReceipt(ReceiptKind::Sale, QString());
    EXPECT_EQ(refused.code, device_code::kPortUnavailable);
    EXPECT_FALSE(driver.DeviceEnabled()) << "the next attempt enables it afresh";

    test::UnblockFile(registrar.JournalPath());
    ASSERT_TRUE(registrar.fr().OpenReceipt(ReceiptKind::Sale, QString()).Ok());
    EXPECT_TRUE(driver.DeviceEnabled());
    ASSERT_TRUE(registrar.fr().Sell(Line(QStringLiteral("Борщ"), 150, 1)).Ok());
    ASSERT_TRUE(registrar.fr().Pay(FiscalPayment::Cash, 150).Ok());
    ASSERT_TRUE(registrar.fr().CloseReceipt(0).Ok());
    EXPECT_FALSE(driver.DeviceEnabled());
    // A cash-in, an interim report and a cancel with nothing open each leave the driver disabled
    // once done.
    for (const auto& document : std::vector<std::function<DeviceResult()>>{
             [&] { return registrar.fr().CashIn(10); }, [&] { return registrar.fr().InterimReport(); },
             [&] { return registrar.fr().CancelReceipt(); }}) {
        ASSERT_TRUE(document().Ok());
        EXPECT_FALSE(driver.DeviceEnabled());
    }
}

// A closing that is short of payment fails with kPaymentShort and both amounts, and leaves the
// receipt open. The next step is refused until the receipt is cancelled.
TEST(FiscalRegistrarAdapters, FailedStepEndsTheReceiptAndTheCancelLeavesTheNextOneClean) {
    for (const Vendor vendor : kVendors) {
        SCOPED_TRACE(VendorName(vendor));
        Registrar registrar(vendor);
        FiscalRegistrar& fr = registrar.fr();
        ASSERT_TRUE(StartReceipt(fr, 100).Ok());
        const DeviceResult refused = fr.CloseReceipt(0);
        EXPECT_EQ(refused.code, device_code::kPaymentShort);
        EXPECT_EQ(refused.description,
                  QStringLiteral("Оплаты недостаточно для закрытия чека: итог 300.00, оплачено 100.00"));
        // Zero quantity makes this line fail as well, so the open receipt is still not usable.
        const DeviceResult badLine = fr.Sell(Line(QStringLiteral("Компот"), 45, 0));
        EXPECT_FALSE(badLine.Ok());

        ASSERT_TRUE(fr.CancelReceipt().Ok());
        EXPECT_TRUE(fr.CancelReceipt().Ok()) << "a second cancel finds nothing open";
        ExpectInOrder(registrar.Journal(),
                      {QStringLiteral("ЧЕК АННУЛИРОВАН 12.05.2024 14:03:22"), QStringLiteral("Борщ")});
        // The payment of the cancelled receipt does not count for the next one.
        ASSERT_TRUE(SellSimpleReceipt(fr).Ok());
        // The next sale is still receipt № 1 and is paid only by its own 300.00: the cancelled
        // receipt's 100 does not carry over.
        ExpectInOrder(registrar.LastDocument(QStringLiteral("ПРОДАЖА")),
                      {QStringLiteral("Смена 1 Чек № 1"), QStringLiteral("ИТОГ 300.00"),
                       QStringLiteral("Наличными 300.00"), QStringLiteral("Сдача 0.00")});
    }
}

// The Shtrih device object is created only on first use, and only once. When creating it throws,
// the adapter still exists: every call then answers kNotEnabled, and the failure is reported
// through registrarNotCreated once, with no second attempt.
TEST(FiscalRegistrarAdapters, ShtrihRegistrarIsCreatedOnFirstUseAndAFailureIsToldOnce) {
    Registrar registrar(Vendor::Shtrih);
    EXPECT_FALSE(registrar.devices.shtrihRegistrar) << "not before its first use";
    ASSERT_TRUE(SellSimpleReceipt(registrar.fr()).Ok());
    EXPECT_TRUE(registrar.devices.shtrihRegistrar);
    EXPECT_EQ(registrar.factory.calls.count(QStringLiteral("shtrih registrar")), 1);

    QTemporaryDir folder;
    test::RecordingFactory failing(folder.path());
    // Makes the recording factory throw when asked for the Shtrih registrar, so the lazy creation
    // fails.
    failing.outcomes[QStringLiteral("shtrih registrar")] = test::Outcome::Throw;
    DeviceOptions used;
    used.fiscalRegistrarUsed = true;
    used.registrarKind = FiscalRegistrarKind::Shtrih;
    DeviceSet devices = CreateDevices(used, failing);
    std::vector<DeviceFailure> told;
    DeviceAdapterOptions options;
    options.registrarNotCreated = [&](const DeviceFailure& failure) { told.push_back(failure); };
    const DeviceAdapters adapters = AdaptDevices(devices, failing, used, options);
    ASSERT_TRUE(adapters.fiscalRegistrar);

    const DeviceResult first = adapters.fiscalRegistrar->OpenReceipt(ReceiptKind::Sale, QString());
    EXPECT_EQ(first.code, device_code::kNotEnabled);
    EXPECT_EQ(first.description, QStringLiteral("Устройство не включено: class not registered"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().switchOff, DeviceOption::FiscalRegistrar);
    // The message value is checked as it is given, without interpretation.
    EXPECT_EQ(told.front().message, 1060);
    EXPECT_EQ(adapters.fiscalRegistrar->CashIn(10).code, device_code::kNotEnabled);
    EXPECT_EQ(adapters.fiscalRegistrar->ClosingReport().code, device_code::kNotEnabled);
    EXPECT_EQ(told.size(), 1u) << "told once";
    // The calls counter shows that the later CashIn and ClosingReport did not try to create the
    // device again.
    EXPECT_EQ(failing.calls.count(QStringLiteral("shtrih registrar")), 1) << "not tried again";
}

}  // namespace
}  // namespace qv
