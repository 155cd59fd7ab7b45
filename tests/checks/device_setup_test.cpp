/*
 * Checks CreateDevices, which builds the devices the options ask for through a DeviceFactory and
 * returns them in a DeviceSet with a list of failures. It also checks the emulator factory, which
 * backs that interface with files in a program folder. RecordingFactory records the name of each
 * creation call and can be told, per device, to return null or throw; the tests use it to observe
 * order, selection and failure handling. A failure names the option to switch off, a message
 * number, an optional suffix and a detail text, and the remaining devices are still created. The
 * Shtrih registrar is made by ShtrihRegistrarOnFirstUse rather than by CreateDevices.
 */
#include "checks/devices/device_setup.h"

#include <gtest/gtest.h>

#include <QFile>

#include "checks/device_test_support.h"
#include "checks/devices/customer_display_emulator.h"
#include "checks/devices/emulator_device_factory.h"
#include "checks/recording_device_factory.h"

namespace qv {
namespace {

using test::Outcome;
using test::RecordingFactory;

// Every device option is on, while registrarKind and displayKind keep their defaults, which lead
// to the Atol registrar and display. The reader library is the one named by the
// QV_FAKE_CARD_READER macro.
DeviceOptions EverythingOn() {
    DeviceOptions options;
    options.fiscalRegistrarUsed = true;
    options.paymentMethodsUsed = true;
    options.paymentSystemDriverUsed = true;
    options.customerDisplayUsed = true;
    options.discountCardsUsed = true;
    options.rfidForDishes = true;
    options.rfidForDiscountCards = true;
    options.readerLibrary = QStringLiteral(QV_FAKE_CARD_READER);
    return options;
}

TEST(CreateDevicesTest, CreatesTheUsedDevicesInStartUpOrder) {
    RecordingFactory factory;
    const DeviceSet devices = CreateDevices(EverythingOn(), factory);
    // The expected order is registrar, card terminal, display, reader. The display comes back
    // enabled while the registrar is left disabled, and the Shtrih members stay empty.
    EXPECT_EQ(factory.calls, (QStringList{QStringLiteral("atol registrar"), QStringLiteral("card terminal"),
                                          QStringLiteral("atol display"), QStringLiteral("card reader")}));
    EXPECT_TRUE(devices.failures.empty());
    ASSERT_TRUE(devices.atolRegistrar);
    ASSERT_TRUE(devices.cardTerminal);
    ASSERT_TRUE(devices.atolDisplay);
    EXPECT_TRUE(devices.atolDisplay->DeviceEnabled());
    EXPECT_FALSE(devices.atolRegistrar->DeviceEnabled());
    ASSERT_TRUE(devices.cardReader);
    EXPECT_TRUE(devices.cardReader->IsReady());
    EXPECT_FALSE(devices.shtrihRegistrar);
    EXPECT_FALSE(devices.shtrihDisplay);
}

TEST(CreateDevicesTest, EachOptionDecidesItsDevice) {
    struct Case {
        const char* name;
        std::function<void(DeviceOptions&)> change;
        QStringList calls;
    };
    const QString registrar = QStringLiteral("atol registrar");
    const QString terminal = QStringLiteral("card terminal");
    const QString atolDisplay = QStringLiteral("atol display");
    const QString shtrihDisplay = QStringLiteral("shtrih display");
    const QString reader = QStringLiteral("card reader");
    // Each case changes EverythingOn in one way. The card terminal needs both paymentMethodsUsed
    // and paymentSystemDriverUsed. The reader is created for rfidForDishes alone, or for
    // rfidForDiscountCards only while discountCardsUsed is set.
    const std::vector<Case> cases = {
        {"nothing used", [](DeviceOptions& o) { o = DeviceOptions{}; }, {}},
        {"Shtrih registrar waits for its first use",
         [](DeviceOptions& o) { o.registrarKind = FiscalRegistrarKind::Shtrih; },
         {terminal, atolDisplay, reader}},
        {"card driver without payment methods",
         [](DeviceOptions& o) { o.paymentMethodsUsed = false; },
         {registrar, atolDisplay, reader}},
        {"payment methods without the card driver",
         [](DeviceOptions& o) { o.paymentSystemDriverUsed = false; },
         {registrar, atolDisplay, reader}},
        {"Shtrih display",
         [](DeviceOptions& o) { o.displayKind = CustomerDisplayKind::Shtrih; },
         {registrar, terminal, shtrihDisplay, reader}},
        {"RFID for cards only",
         [](DeviceOptions& o) { o.rfidForDishes = false; },
         {registrar, terminal, atolDisplay, reader}},
        {"RFID for cards while cards are not used",
         [](DeviceOptions& o) {
             o.rfidForDishes = false;
             o.discountCardsUsed = false;
         },
         {registrar, terminal, atolDisplay}},
        {"RFID for dishes while cards are not used",
         [](DeviceOptions& o) {
             o.rfidForDiscountCards = false;
             o.discountCardsUsed = false;
         },
         {registrar, terminal, atolDisplay, reader}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceOptions options = EverythingOn();
        c.change(options);
        RecordingFactory factory;
        const DeviceSet devices = CreateDevices(options, factory);
        EXPECT_EQ(factory.calls, c.calls);
        EXPECT_TRUE(devices.failures.empty());
    }
}

TEST(CreateDevicesTest, FailuresNameTheOptionAndMessageAndTheRestIsStillCreated) {
    struct Case {
        const char* name;
        QString device;
        Outcome outcome;
        CustomerDisplayKind display;
        DeviceOption option;
        int message;
        QString suffix;
    };
    // Each case makes exactly one device fail by a null return or a throw. The message number
    // depends on the device and display kind, and only the Shtrih display failure carries a
    // suffix.
    const Case cases[] = {
        {"registrar not created", QStringLiteral("atol registrar"), Outcome::ReturnNull,
         CustomerDisplayKind::Atol, DeviceOption::FiscalRegistrar, 1060, QString()},
        {"registrar throws", QStringLiteral("atol registrar"), Outcome::Throw, CustomerDisplayKind::Atol,
         DeviceOption::FiscalRegistrar, 1060, QString()},
        {"card driver throws", QStringLiteral("card terminal"), Outcome::Throw, CustomerDisplayKind::Atol,
         DeviceOption::PaymentSystemDriver, 1188, QString()},
        {"ATOL display not created", QStringLiteral("atol display"), Outcome::ReturnNull,
         CustomerDisplayKind::Atol, DeviceOption::CustomerDisplay, 1444, QString()},
        {"Shtrih display throws", QStringLiteral("shtrih display"), Outcome::Throw,
         CustomerDisplayKind::Shtrih, DeviceOption::CustomerDisplay, 1445, QStringLiteral(" DrvDspl.v1_2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceOptions options = EverythingOn();
        options.displayKind = c.display;
        RecordingFactory factory;
        factory.outcomes[c.device] = c.outcome;
        const DeviceSet devices = CreateDevices(options, factory);
        // One failure only, yet all four creation calls are still made. The failed device's member
        // is empty, and the others are filled.
        ASSERT_EQ(devices.failures.size(), 1u);
        const DeviceFailure& failure = devices.failures.front();
        EXPECT_EQ(failure.switchOff, c.option);
        EXPECT_EQ(failure.message, c.message);
        EXPECT_EQ(failure.suffix, c.suffix);
        EXPECT_FALSE(failure.detail.isEmpty());
        // A thrown exception's text becomes the detail. A null return still gets some non-empty
        // detail.
        if (c.outcome == Outcome::Throw) {
            EXPECT_EQ(failure.detail, QStringLiteral("class not registered"));
        }
        EXPECT_EQ(factory.calls.size(), 4);
        EXPECT_EQ(devices.atolRegistrar != nullptr, c.option != DeviceOption::FiscalRegistrar);
        EXPECT_EQ(devices.cardTerminal != nullptr, c.option != DeviceOption::PaymentSystemDriver);
        EXPECT_EQ(devices.atolDisplay != nullptr || devices.shtrihDisplay != nullptr,
                  c.option != DeviceOption::CustomerDisplay);
        EXPECT_TRUE(devices.cardReader);
    }
}

// A display driver that is created but does not come up when enabled.
class DeadDisplay final : public AtolCustomerDisplay {
  public:
    // Enabling is ignored, so the display reports itself disabled, and every command fails with
    // -1. Its description is the text CreateDevices must carry into the failure detail.
    void DeviceEnabled(bool) override {}
    bool DeviceEnabled() const override { return false; }
    int ResultCode() const override { return -1; }
    QString ResultDescription() const override { return QStringLiteral("нет связи"); }
    int ClearText() override { return -1; }
    int DisplayTextAt(int, int, const QString&, int) override { return -1; }
    int ShowProperties() override { return -1; }
};

TEST(CreateDevicesTest, DisplayThatCannotBeEnabledCountsAsNotCreated) {
    // Only the Atol display is created, and the options below ask for nothing else.
    class Factory final : public DeviceFactory {
      public:
        std::unique_ptr<AtolRegistrar> CreateAtolRegistrar() override { return nullptr; }
        std::unique_ptr<ShtrihRegistrar> CreateShtrihRegistrar() override { return nullptr; }
        std::unique_ptr<PaymentCardTerminal> CreateCardTerminal() override { return nullptr; }
        std::unique_ptr<AtolCustomerDisplay> CreateAtolDisplay() override {
            return std::make_unique<DeadDisplay>();
        }
        std::unique_ptr<ShtrihCustomerDisplay> CreateShtrihDisplay() override { return nullptr; }
        std::unique_ptr<CardReader> LoadCardReader(const QString&) override { return nullptr; }
    } factory;
    DeviceOptions options;
    options.customerDisplayUsed = true;
    // A display that stays disabled after creation is dropped. The failure is message 1444, and
    // its detail includes the device's own description.
    const DeviceSet devices = CreateDevices(options, factory);
    EXPECT_FALSE(devices.atolDisplay);
    ASSERT_EQ(devices.failures.size(), 1u);
    EXPECT_EQ(devices.failures.front().message, 1444);
    EXPECT_TRUE(devices.failures.front().detail.contains(QStringLiteral("нет связи")));
}

TEST(CreateDevicesTest, ReaderThatCannotBeLoadedIsLeftOutWithTheReason) {
    struct Case {
        const char* name;
        QString library;
        Outcome outcome;
        QString reasonPart;
    };
    // Three ways loading can fail: a path that does not exist, the standard C math library (which
    // lacks the expected entry symbol), and a factory that throws.
    const Case cases[] = {
        {"missing file", QStringLiteral("/nonexistent/function.so"), Outcome::Create,
         QStringLiteral("cannot be loaded")},
        {"no entry", QStringLiteral("libm.so.6"), Outcome::Create, QStringLiteral("symbol missing")},
        {"loader throws", QStringLiteral(QV_FAKE_CARD_READER), Outcome::Throw,
         QStringLiteral("class not registered")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceOptions options;
        options.rfidForDishes = true;
        options.readerLibrary = c.library;
        RecordingFactory factory;
        factory.outcomes[QStringLiteral("card reader")] = c.outcome;
        const DeviceSet devices = CreateDevices(options, factory);
        EXPECT_FALSE(devices.cardReader);
        EXPECT_TRUE(devices.cardReaderNote.contains(c.reasonPart)) << devices.cardReaderNote.toStdString();
        // Reader problems go only to cardReaderNote and are not counted as device failures.
        EXPECT_TRUE(devices.failures.empty());
    }
}

TEST(CreateDevicesTest, ShtrihRegistrarIsCreatedOnceOnFirstUse) {
    DeviceOptions options = EverythingOn();
    options.registrarKind = FiscalRegistrarKind::Shtrih;
    RecordingFactory factory;
    DeviceSet devices = CreateDevices(options, factory);
    // CreateDevices never asks for the Shtrih registrar, even when it is the chosen kind.
    EXPECT_FALSE(factory.calls.contains(QStringLiteral("shtrih registrar")));

    std::optional<DeviceFailure> failure;
    // The first call creates the registrar and stores it in the DeviceSet. The second returns the
    // same pointer without a new creation call, and failure stays empty.
    ShtrihRegistrar* first = ShtrihRegistrarOnFirstUse(devices, factory, &failure);
    ShtrihRegistrar* second = ShtrihRegistrarOnFirstUse(devices, factory, &failure);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(failure);
    EXPECT_EQ(factory.calls.count(QStringLiteral("shtrih registrar")), 1);

    // A throwing factory and an empty set give null. The failure switches off FiscalRegistrar with
    // message 1060, the same as an Atol registrar failure.
    RecordingFactory failing;
    failing.outcomes[QStringLiteral("shtrih registrar")] = Outcome::Throw;
    DeviceSet other;
    EXPECT_EQ(ShtrihRegistrarOnFirstUse(other, failing, &failure), nullptr);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->switchOff, DeviceOption::FiscalRegistrar);
    EXPECT_EQ(failure->message, 1060);
}

TEST(EmulatorDeviceFactoryTest, DevicesWorkTogetherInTheProgramFolder) {
    QTemporaryDir folder;
    // The fake reader is copied under a bare file name, so readerLibrary "function.so" must be
    // resolved against the program folder, as LibraryPath shows.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QV_FAKE_CARD_READER), folder.filePath(QStringLiteral("function.so"))));
    // The factory gets the folder, a fixed clock, and a file opener that always reports success.
    EmulatorDeviceFactory factory(folder.path(), test::FixedClock(), [](const QString&) { return true; });
    DeviceOptions options = EverythingOn();
    options.readerLibrary = QStringLiteral("function.so");
    const DeviceSet devices = CreateDevices(options, factory);
    ASSERT_TRUE(devices.failures.empty());
    ASSERT_TRUE(devices.cardReader);
    EXPECT_EQ(devices.cardReader->LibraryPath(), folder.filePath(QStringLiteral("function.so")));

    AtolRegistrar& fr = *devices.atolRegistrar;
    // The registrar needs enabling, then the mode 1 password from the loaded properties, then Mode
    // before SetMode. Only after that does CashIncome succeed and write "ВНЕСЕНИЕ" into the
    // folder's fiscal journal.
    fr.DeviceEnabled(true);
    fr.Password(factory.Properties().atolModePasswords[1]);
    fr.Mode(1);
    ASSERT_EQ(fr.SetMode(), 0);
    fr.Summ(100);
    ASSERT_EQ(fr.CashIncome(), 0);
    EXPECT_TRUE(test::ReadFileText(factory.FiscalJournalPath()).contains(QStringLiteral("ВНЕСЕНИЕ")));

    PaymentCardTerminal& terminal = *devices.cardTerminal;
    // With the default ApproveAll decision the authorization returns 0, and the terminal's journal
    // file appears in the folder.
    terminal.OperationType(0);
    terminal.PrepareOnLineAuthorization();
    terminal.Currency(QStringLiteral("643"));
    terminal.Sum(10);
    EXPECT_EQ(terminal.OnLineAuthorization(), 0);
    EXPECT_TRUE(QFile::exists(factory.CardTerminalJournalPath()));

    // The created display writes to the factory's own DisplayScreen, where the row reads back
    // padded to its full width.
    ASSERT_EQ(devices.atolDisplay->DisplayTextAt(0, 0, QStringLiteral("Добро пожаловать"), 0), 0);
    EXPECT_EQ(factory.DisplayScreen()->Line(0), QStringLiteral("Добро пожаловать    "));
}

TEST(EmulatorDeviceFactoryTest, PropertiesFileDecidesTheCardTerminalAndItsProblemsAreKept) {
    QTemporaryDir folder;
    test::WriteFileBytes(DevicePropertiesPath(folder.path()),
                         "[CardTerminal]\nDecision=decline\n[FiscalRegistrar]\nModePassword1=1,2\n");
    EmulatorDeviceFactory factory(folder.path(), test::FixedClock(), [](const QString&) { return true; });
    EXPECT_EQ(factory.Properties().cardDecision, CardTerminalDecision::DeclineAll);
    EXPECT_EQ(factory.PropertyProblems().size(), 1);
    auto terminal = factory.CreateCardTerminal();
    terminal->PrepareOnLineAuthorization();
    terminal->Currency(QStringLiteral("643"));
    terminal->Sum(10);
    EXPECT_EQ(terminal->OnLineAuthorization(), device_code::kDeclined);
}

}  // namespace
}  // namespace qv
