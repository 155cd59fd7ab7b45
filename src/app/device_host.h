#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "checks/device_adapters.h"
#include "checks/devices/device_setup.h"
#include "checks/registrar_passwords.h"

namespace qv {

class CustomerDisplayScreen;
class CustomerDisplayWindow;
class ReaderCardCodes;
class Terminal;
struct Settings;

// The devices the settings ask for (`Check_IspFisReg`, `Radio_VibFisReg0`, `Check_IspPayCARD`,
// `Check_IspDispPok`, `Radio_VibDispPok0`, the RFID options and `CardReaderLibrary`).
DeviceOptions DeviceOptionsFromSettings(const Settings& settings);

// Where the devices come from: their factory, the screen the customer display shows on (none
// when the display is a device of its own) and the passwords set up in the devices.
struct DeviceSource {
    std::unique_ptr<DeviceFactory> factory;
    std::shared_ptr<const CustomerDisplayScreen> displayScreen;
    RegistrarPasswords passwords;
};

// The devices of this platform: the emulators, with their journals and their properties file
// (which holds the passwords set up in them) in the program folder.
DeviceSource EmulatedDevices(const QString& programFolder);

// The devices of a running terminal. The card reader service is the host's from its creation
// on. When the window is first shown the devices the settings ask for are created; the fiscal
// registrar, the card terminal and the customer display become the terminal's services, the RFID
// reader of the device set reads the cards, and the customer display shows in a small window of
// its own. A device that cannot be created is switched off for the run and told to the person.
// Releasing the devices, or destroying the host, puts the stand-ins back.
class DeviceHost {
  public:
    using SourceMaker = std::function<DeviceSource(const QString& programFolder)>;

    explicit DeviceHost(Terminal& terminal, SourceMaker makeSource = EmulatedDevices);
    ~DeviceHost();
    DeviceHost(const DeviceHost&) = delete;
    DeviceHost& operator=(const DeviceHost&) = delete;

    // Creates the devices while the terminal is starting (`StartupFlag` set); later calls do
    // nothing. Failures switch the device off in `run.DevicesOff` and show their message.
    void CreateDevicesOnFirstShow();
    // Disconnects and releases every device and closes the display window.
    void ReleaseDevices();

    DeviceSet& devices() { return devices_; }
    CustomerDisplayWindow* customerDisplayWindow() const { return displayWindow_.get(); }
    ReaderCardCodes& cardCodes() const { return *cardCodes_; }

  private:
    void SwitchOff(const DeviceFailure& failure);

    Terminal& terminal_;
    SourceMaker makeSource_;
    std::unique_ptr<ReaderCardCodes> cardCodes_;
    DeviceSource source_;
    DeviceSet devices_;
    DeviceAdapters adapters_;
    std::unique_ptr<CustomerDisplayWindow> displayWindow_;
};

}  // namespace qv
