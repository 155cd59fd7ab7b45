// The device host on a terminal in a temporary program folder with the emulated devices: what
// the window's first show creates, how the rules reach the devices, and what release undoes.
#include "app/device_host.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "checks/device_test_support.h"
#include "checks/devices/device_properties.h"
#include "checks/devices/emulator_device_factory.h"
#include "checks/recording_device_factory.h"
#include "hall/devices/card_code_reader.h"
#include "hall/devices/customer_display_lines.h"
#include "model/terminal.h"
#include "support/files.h"
#include "support/russian_texts.h"
#include "support/scripted_prompts.h"
#include "ui/devices/customer_display_window.h"

namespace qv {
namespace {

// Chooses the radio values UseDevicesOf writes: Atol sets 1, Shtrih sets 0, for both registrar and
// display.
enum class Vendor { Atol, Shtrih };

// A terminal starting in its own program folder, with the person's messages recorded.
struct Program {
    // The constructor body may use home.path() because home is declared, and so constructed,
    // before terminal and prompts.
    Program() {
        terminal.Paths = ProgramPaths::FromFolder(home.path());
        EXPECT_TRUE(test::UseRussianTexts(terminal));
        terminal.SetPrompts(&prompts);
        terminal.settings.IspolZvuk = false;
    }
    // Members are destroyed in reverse order, prompts before terminal, so the terminal's pointer
    // to them is cleared here first.
    ~Program() { terminal.SetPrompts(nullptr); }

    // Every device on, of one vendor.
    void UseDevicesOf(Vendor vendor) {
        Settings& s = terminal.settings;
        s.Check_IspFisReg = true;
        // Fiscal registrar, customer display, payment methods and card terminal are all switched
        // on; only the vendor choice varies.
        s.Radio_VibFisReg0 = vendor == Vendor::Atol ? 1 : 0;
        s.Check_IspDispPok = true;
        s.Radio_VibDispPok0 = vendor == Vendor::Atol ? 1 : 0;
        s.CheckBox_IspSposOpl = true;
        s.Check_IspPayCARD = true;
    }
    QStringList FiscalJournal() const {
        // Reads the journal file from the program folder as simplified lines, for ExpectInOrder to
        // check.
        return test::SimplifiedLines(test::ReadFileText(home.filePath(QStringLiteral("fiscal-journal.txt"))));
    }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& shown : prompts.messages) {
            texts.append(shown.text.trimmed());
        }
        return texts;
    }

    QTemporaryDir home;
    Terminal terminal;
    test::ScriptedPrompts prompts;
};

// A receipt of one line of 150 x 2, paid by cash and card, through the terminal's registrar.
DeviceResult SellThroughTheTerminal(Terminal& terminal) {
    // Runs the steps in order and stops at the first that fails, cancelling the open receipt and
    // returning that failure; on success it returns kOk. The line totals 150 x 2 = 300, paid as
    // 200 cash plus 100 electronic.
    FiscalRegistrar& fr = terminal.services.fiscalRegistrar();
    FiscalLine line;
    line.name = QStringLiteral("Борщ");
    line.price = 150;
    line.quantity = 2;
    const std::function<DeviceResult()> steps[] = {
        [&] { return fr.OpenReceipt(ReceiptKind::Sale, QStringLiteral("guest@example.com")); },
        [&] { return fr.Sell(line); },
        [&] { return fr.Pay(FiscalPayment::Cash, 200); },
        [&] { return fr.Pay(FiscalPayment::Electronic, 100); },
        [&] { return fr.CloseReceipt(0); },
    };
    for (const auto& step : steps) {
        if (DeviceResult result = step(); !result.Ok()) {
            fr.CancelReceipt();
            return result;
        }
    }
    return MakeDeviceResult(device_code::kOk);
}

// A source of devices that fails the creations it is told to, over the emulators of the folder.
DeviceHost::SourceMaker FailingSource(std::map<QString, test::Outcome> outcomes) {
    // Each call builds a fresh recording factory over the folder's emulators; the display screen
    // is taken from the factory before it is moved into the source, since the pointer is empty
    // afterwards.
    return [outcomes](const QString& programFolder) {
        auto factory = std::make_unique<test::RecordingFactory>(programFolder);
        factory->outcomes = outcomes;
        DeviceSource source;
        source.displayScreen = factory->emulators().DisplayScreen();
        source.factory = std::move(factory);
        return source;
    };
}

TEST(DeviceHost, DevicesOfEitherVendorServeTheTerminalUntilReleased) {
    for (const Vendor vendor : {Vendor::Atol, Vendor::Shtrih}) {
        SCOPED_TRACE(vendor == Vendor::Atol ? "ATOL" : "Shtrih");
        // A fresh Program per vendor, so no journal, settings or messages carry over between the
        // two runs.
        Program program;
        program.UseDevicesOf(vendor);
        // The program sends the passwords the devices were set up with.
        DeviceProperties properties;
        properties.atolModePasswords = {QString(), QStringLiteral("17"), QStringLiteral("18"),
                                        QStringLiteral("19")};
        properties.shtrihOperatorPassword = QStringLiteral("17");
        QString error;
        // The passwords are written to the properties file before the host exists, so the devices
        // it creates read them.
        ASSERT_TRUE(WriteDeviceProperties(DevicePropertiesPath(program.home.path()), properties, &error))
            << error.toStdString();

        DeviceHost host(program.terminal);
        host.CreateDevicesOnFirstShow();
        ASSERT_NE(host.customerDisplayWindow(), nullptr);
        // The customer display window exists only after the first show has created the devices.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.customerDisplayWindow()));

        ShowOnCustomerDisplay(program.terminal, QStringLiteral("Борщ 2 x 150.00"),
                              QStringLiteral("Итого: 300.00"));
        EXPECT_EQ(host.customerDisplayWindow()->UpperLine().trimmed(), QStringLiteral("Борщ 2 x 150.00"));
        EXPECT_EQ(host.customerDisplayWindow()->LowerLine().trimmed(), QStringLiteral("Итого: 300.00"));

        const DeviceResult sold = SellThroughTheTerminal(program.terminal);
        ASSERT_TRUE(sold.Ok()) << sold.description.toStdString();
        ASSERT_TRUE(program.terminal.services.fiscalRegistrar().InterimReport().Ok());
        // The sale's lines, the customer's address and the interim report's sales total must
        // appear in this order in the journal.
        test::ExpectInOrder(
            program.FiscalJournal(),
            {QStringLiteral("Борщ"), QStringLiteral("ИТОГ 300.00"), QStringLiteral("Наличными 200.00"),
             QStringLiteral("Электронными 100.00"), QStringLiteral("Покупатель: guest@example.com"),
             QStringLiteral("Продажи (1) 300.00")});
        EXPECT_TRUE(program.terminal.services.cardTerminal().Authorise(100, QStringLiteral("643")).Ok());
        // No message was shown across creation, sale, report and authorisation.
        EXPECT_TRUE(program.Messages().isEmpty()) << program.Messages().join(QLatin1Char('\n')).toStdString();

        host.ReleaseDevices();
        EXPECT_EQ(host.customerDisplayWindow(), nullptr);
        // Release empties every device slot of the host.
        EXPECT_FALSE(host.devices().atolRegistrar || host.devices().shtrihRegistrar ||
                     host.devices().atolDisplay || host.devices().shtrihDisplay ||
                     host.devices().cardTerminal);
        // After release the terminal's registrar answers kNotEnabled with "not connected", without
        // a message box.
        const DeviceResult standIn =
            program.terminal.services.fiscalRegistrar().OpenReceipt(ReceiptKind::Sale, QString());
        EXPECT_EQ(standIn.code, device_code::kNotEnabled);
        EXPECT_TRUE(standIn.description.contains(QStringLiteral("not connected")));
        EXPECT_EQ(program.terminal.services.cardTerminal().Authorise(100, QStringLiteral("643")).code,
                  device_code::kNotEnabled);
        // Releasing is not a failure: none of the switched-off flags is raised.
        EXPECT_FALSE(program.terminal.run.DevicesOff.fiscalRegistrar ||
                     program.terminal.run.DevicesOff.customerDisplay ||
                     program.terminal.run.DevicesOff.paymentSystemDriver);
    }
}

TEST(DeviceHost, DeviceThatCannotBeCreatedIsSwitchedOffAndTold) {
    struct Case {
        const char* name;
        Vendor vendor;
        QString device;
        // Pointer to the switched-off flag the failure must raise, read through .* below.
        bool RunState::SwitchedOffDevices::*switchedOff;
        int message;
        QString suffix;
    };
    // Each case pairs the device name whose creation throws with the flag and message number it
    // must produce; only the Shtrih display adds a driver suffix to the message.
    const Case cases[] = {
        {"ATOL registrar", Vendor::Atol, QStringLiteral("atol registrar"),
         &RunState::SwitchedOffDevices::fiscalRegistrar, 1060, QString()},
        {"card terminal", Vendor::Atol, QStringLiteral("card terminal"),
         &RunState::SwitchedOffDevices::paymentSystemDriver, 1188, QString()},
        {"ATOL display", Vendor::Atol, QStringLiteral("atol display"),
         &RunState::SwitchedOffDevices::customerDisplay, 1444, QString()},
        {"Shtrih display", Vendor::Shtrih, QStringLiteral("shtrih display"),
         &RunState::SwitchedOffDevices::customerDisplay, 1445, QStringLiteral(" DrvDspl.v1_2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        program.UseDevicesOf(c.vendor);
        // Only the named device's creation throws; the others come from the emulators.
        DeviceHost host(program.terminal, FailingSource({{c.device, test::Outcome::Throw}}));
        host.CreateDevicesOnFirstShow();
        EXPECT_TRUE(program.terminal.run.DevicesOff.*c.switchedOff);
        // Exactly one message, the terminal's text for the case's number plus its suffix.
        EXPECT_EQ(program.Messages(), QStringList{program.terminal.Message(c.message) + c.suffix});

        // The rest works; the device that failed answers as not connected.
        const bool displayFailed = c.switchedOff == &RunState::SwitchedOffDevices::customerDisplay;
        EXPECT_EQ(host.customerDisplayWindow() == nullptr, displayFailed);
        const bool registrarFailed = c.switchedOff == &RunState::SwitchedOffDevices::fiscalRegistrar;
        EXPECT_EQ(SellThroughTheTerminal(program.terminal).Ok(), !registrarFailed);
        const bool cardFailed = c.switchedOff == &RunState::SwitchedOffDevices::paymentSystemDriver;
        EXPECT_EQ(program.terminal.services.cardTerminal().Authorise(10, QStringLiteral("643")).Ok(),
                  !cardFailed);
        // Using the failed device does not tell the person a second time.
        EXPECT_EQ(program.Messages().size(), 1);
    }
}

TEST(DeviceHost, ShtrihRegistrarThatCannotBeCreatedOnFirstUseIsSwitchedOffAndToldOnce) {
    Program program;
    program.UseDevicesOf(Vendor::Shtrih);
    DeviceHost host(program.terminal,
                    FailingSource({{QStringLiteral("shtrih registrar"), test::Outcome::Throw}}));
    host.CreateDevicesOnFirstShow();
    // The Shtrih registrar is not created on first show, so its failure cannot show yet.
    EXPECT_FALSE(program.terminal.run.DevicesOff.fiscalRegistrar) << "not before its first use";
    EXPECT_TRUE(program.Messages().isEmpty());

    // The first sale creates it, fails with kNotEnabled, raises the flag and shows message 1060.
    EXPECT_EQ(SellThroughTheTerminal(program.terminal).code, device_code::kNotEnabled);
    EXPECT_TRUE(program.terminal.run.DevicesOff.fiscalRegistrar);
    EXPECT_EQ(program.Messages(), QStringList{program.terminal.Message(1060)});
    EXPECT_EQ(program.terminal.services.fiscalRegistrar().ClosingReport().code, device_code::kNotEnabled);
    // A later use, the closing report here, answers kNotEnabled without another message.
    EXPECT_EQ(program.Messages().size(), 1);
}

TEST(DeviceHost, DevicesAreCreatedOnlyWhileTheTerminalStarts) {
    Program program;
    program.UseDevicesOf(Vendor::Atol);
    int sources = 0;
    // Counts how many times the host asks for a device source, each time returning the emulated
    // devices of the folder.
    const auto counted = [&sources](const QString& folder) {
        ++sources;
        return EmulatedDevices(folder);
    };
    {
        DeviceHost host(program.terminal, counted);
        // With StartupFlag false the first show asks for no source and creates nothing.
        program.terminal.run.StartupFlag = false;
        host.CreateDevicesOnFirstShow();
        EXPECT_EQ(sources, 0);
        EXPECT_FALSE(host.devices().atolRegistrar);
    }
    program.terminal.run.StartupFlag = true;
    DeviceHost host(program.terminal, counted);
    host.CreateDevicesOnFirstShow();
    // A second first-show call on the same host asks for no second source, so the count stays 1.
    host.CreateDevicesOnFirstShow();
    EXPECT_EQ(sources, 1);
    EXPECT_TRUE(host.devices().atolRegistrar);
}

TEST(DeviceHost, CardReaderOfTheDeviceSetReadsTheCardsAndTheHostIsTheReaderService) {
    Program program;
    Settings& s = program.terminal.settings;
    s.Check_IspRFID_BL = true;
    s.CardReaderLibrary = QStringLiteral(QV_FAKE_CARD_READER);
    {
        DeviceHost host(program.terminal);
        // The host is the terminal's card reader service from construction on, before any device
        // exists.
        EXPECT_TRUE(program.terminal.services.HasCardReader());
        EXPECT_EQ(&program.terminal.services.cardReader(), &host.cardCodes());
        host.CreateDevicesOnFirstShow();
        ASSERT_TRUE(host.devices().cardReader);
        // The device set's reader is used; the one named by the settings is not loaded.
        s.CardReaderLibrary = QStringLiteral("/nonexistent/function.so");
        EXPECT_EQ(program.terminal.services.cardReader().ReadCardCode(), QStringLiteral("04023112538075"));
        host.ReleaseDevices();
        // After release the reader service reads no code.
        EXPECT_EQ(program.terminal.services.cardReader().ReadCardCode(), std::nullopt);
    }
    // Destroying the host removes it as the terminal's card reader.
    EXPECT_FALSE(program.terminal.services.HasCardReader());
}

TEST(DeviceHost, DestroyingTheHostPutsTheStandInsBack) {
    Program program;
    program.UseDevicesOf(Vendor::Atol);
    {
        DeviceHost host(program.terminal);
        host.CreateDevicesOnFirstShow();
        ASSERT_TRUE(SellThroughTheTerminal(program.terminal).Ok());
    }
    // The host's destructor leaves the terminal with services that answer kNotEnabled, as after
    // release.
    EXPECT_EQ(program.terminal.services.fiscalRegistrar().InterimReport().code, device_code::kNotEnabled);
    EXPECT_EQ(program.terminal.services.cardTerminal().Authorise(1, QStringLiteral("643")).code,
              device_code::kNotEnabled);
    // The display stand-in shows nothing and tells nothing.
    ShowOnCustomerDisplay(program.terminal, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_TRUE(program.Messages().isEmpty());
    // Showing on the display neither fails nor tells anything, and no card reader remains.
    EXPECT_FALSE(program.terminal.services.HasCardReader());
}

}  // namespace
}  // namespace qv
