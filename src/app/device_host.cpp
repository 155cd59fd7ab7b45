/*
 * Maps the settings to device options, builds the emulator device source and owns the devices of a
 * running terminal. From construction on, DeviceHost registers its ReaderCardCodes as the
 * terminal's card code reader. CreateDevicesOnFirstShow builds the devices through the source
 * maker, gives the created card reader to the card codes, adapts the devices to the terminal's
 * services and opens the customer display window. ReleaseDevices undoes these steps, and the
 * destructor calls it before unregistering the card code reader.
 */
#include "app/device_host.h"

#include <utility>

#include "checks/devices/emulator_device_factory.h"
#include "hall/devices/card_code_reader.h"
#include "model/terminal.h"
#include "ui/devices/customer_display_window.h"

namespace qv {

DeviceOptions DeviceOptionsFromSettings(const Settings& s) {
    DeviceOptions options;
    options.fiscalRegistrarUsed = s.Check_IspFisReg;
    // A radio value of 1 selects Atol; any other value, 0 or otherwise, selects Shtrih. The
    // display kind below follows the same rule.
    options.registrarKind = s.Radio_VibFisReg0 == 1 ? FiscalRegistrarKind::Atol : FiscalRegistrarKind::Shtrih;
    options.paymentMethodsUsed = s.CheckBox_IspSposOpl;
    options.paymentSystemDriverUsed = s.Check_IspPayCARD;
    options.customerDisplayUsed = s.Check_IspDispPok;
    options.displayKind = s.Radio_VibDispPok0 == 1 ? CustomerDisplayKind::Atol : CustomerDisplayKind::Shtrih;
    options.discountCardsUsed = s.CheckBox_IspDK;
    options.rfidForDishes = s.Check_IspRFID_BL;
    options.rfidForDiscountCards = s.Check_IspRFID_DK;
    options.readerLibrary = s.CardReaderLibrary;
    return options;
}

DeviceSource EmulatedDevices(const QString& programFolder) {
    auto factory = std::make_unique<EmulatorDeviceFactory>(programFolder);
    // Problems with the emulator properties are only logged; the source is still built from the
    // properties that were read.
    for (const QString& problem : factory->PropertyProblems()) {
        qWarning("Device emulator settings: %s", qPrintable(problem));
    }
    DeviceSource source;
    // The program sends the passwords the emulated devices were set up with.
    source.passwords.atolModePasswords = factory->Properties().atolModePasswords;
    source.passwords.shtrihOperatorPassword = factory->Properties().shtrihOperatorPassword;
    source.displayScreen = factory->DisplayScreen();
    // The factory is moved in last because the lines above still read through it.
    source.factory = std::move(factory);
    return source;
}

DeviceHost::DeviceHost(Terminal& terminal, SourceMaker makeSource)
    : terminal_(terminal),
      makeSource_(std::move(makeSource)),
      cardCodes_(std::make_unique<ReaderCardCodes>(terminal.settings, terminal.Paths.ProgramFolder)) {
    terminal_.services.Connect(static_cast<CardCodeReader*>(cardCodes_.get()));
}

DeviceHost::~DeviceHost() {
    ReleaseDevices();
    terminal_.services.Connect(static_cast<CardCodeReader*>(nullptr));
}

void DeviceHost::CreateDevicesOnFirstShow() {
    Terminal& t = terminal_;
    // Creation runs only while StartupFlag is set and only once: a factory in source_ marks the
    // devices as created. ReleaseDevices clears source_, so a later call during startup would
    // create them again.
    if (!t.run.StartupFlag || source_.factory) {
        return;
    }
    const DeviceOptions used = DeviceOptionsFromSettings(t.settings);
    source_ = makeSource_(t.Paths.ProgramFolder);
    devices_ = CreateDevices(used, *source_.factory);
    cardCodes_->UseDeviceReader(devices_.cardReader.get());
    if (!devices_.cardReaderNote.isEmpty()) {
        qWarning("Card reader is off: %s", qPrintable(devices_.cardReaderNote));
    }
    // Creation failures switch their devices off here. A registrar that fails while adapting
    // reaches SwitchOff later through the registrarNotCreated callback.
    for (const DeviceFailure& failure : devices_.failures) {
        SwitchOff(failure);
    }

    DeviceAdapterOptions options;
    options.passwords = source_.passwords;
    options.registrarNotCreated = [this](const DeviceFailure& failure) { SwitchOff(failure); };
    adapters_ = AdaptDevices(devices_, *source_.factory, used, options);
    ConnectDeviceAdapters(t.services, adapters_);

    // The window opens only when a display was created and the source provides a screen. A source
    // with no screen means the display is a device of its own.
    if ((devices_.atolDisplay || devices_.shtrihDisplay) && source_.displayScreen) {
        // The customer display of this platform is a small window of its own.
        displayWindow_ = std::make_unique<CustomerDisplayWindow>(*source_.displayScreen);
        displayWindow_->show();
    }
}

void DeviceHost::SwitchOff(const DeviceFailure& failure) {
    Terminal& t = terminal_;
    // Each failure sets the flag in run.DevicesOff for the device option it names, which keeps
    // that device off for the rest of the run.
    switch (failure.switchOff) {
        case DeviceOption::FiscalRegistrar:
            t.run.DevicesOff.fiscalRegistrar = true;
            break;
        case DeviceOption::PaymentSystemDriver:
            t.run.DevicesOff.paymentSystemDriver = true;
            break;
        case DeviceOption::CustomerDisplay:
            t.run.DevicesOff.customerDisplay = true;
            break;
    }
    qWarning("Device not created: %s", qPrintable(failure.detail));
    // The person sees the translated message with the failure's suffix appended; the technical
    // detail goes only to the log.
    ShowWarning(t, t.Message(failure.message) + failure.suffix);
}

void DeviceHost::ReleaseDevices() {
    // Adapters are disconnected from the services and the card codes stop using the device reader
    // before the devices they point into are destroyed below.
    DisconnectDeviceAdapters(terminal_.services);
    cardCodes_->UseDeviceReader(nullptr);
    if (displayWindow_) {
        displayWindow_->close();
        displayWindow_.reset();
    }
    adapters_ = DeviceAdapters();
    devices_ = DeviceSet();
    source_ = DeviceSource();
}

}  // namespace qv
