#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "checks/devices/customer_display_screen.h"
#include "checks/devices/device_clock.h"
#include "checks/devices/device_factory.h"
#include "checks/devices/device_properties.h"

namespace qv {

// The devices of this platform: the emulators, with their journals and properties file in the
// program folder ("fiscal-journal.txt", "card-terminal-journal.txt", "device-emulators.ini").
// Both display kinds show on the one screen returned by DisplayScreen().
class EmulatorDeviceFactory final : public DeviceFactory {
  public:
    explicit EmulatorDeviceFactory(QString programFolder, DeviceClock clock = LocalDeviceClock(),
                                   FileOpener openFile = DesktopFileOpener());

    std::unique_ptr<AtolRegistrar> CreateAtolRegistrar() override;
    std::unique_ptr<ShtrihRegistrar> CreateShtrihRegistrar() override;
    std::unique_ptr<PaymentCardTerminal> CreateCardTerminal() override;
    std::unique_ptr<AtolCustomerDisplay> CreateAtolDisplay() override;
    std::unique_ptr<ShtrihCustomerDisplay> CreateShtrihDisplay() override;
    std::unique_ptr<CardReader> LoadCardReader(const QString& library) override;

    // The properties the devices were given, with the values of the file that could not be used.
    const DeviceProperties& Properties() const { return settings_.properties; }
    const QStringList& PropertyProblems() const { return propertyProblems_; }

    std::shared_ptr<CustomerDisplayScreen> DisplayScreen() const { return screen_; }

    QString FiscalJournalPath() const;
    QString CardTerminalJournalPath() const;

  private:
    QString programFolder_;
    DeviceClock clock_;
    EmulatorSettings settings_;
    QStringList propertyProblems_;
    std::shared_ptr<CustomerDisplayScreen> screen_;
};

}  // namespace qv
