/*
 * Builds the emulated devices behind the DeviceFactory interface. The constructor loads the device
 * properties file once and keeps its problems apart; every registrar and the card terminal then
 * get the same settings (properties path, properties, file opener) and clock, plus a journal file
 * in the program folder. Both customer display kinds get the one shared screen_.
 */
#include "checks/devices/emulator_device_factory.h"

#include <QDir>
#include <utility>

#include "checks/devices/atol_registrar_emulator.h"
#include "checks/devices/customer_display_emulator.h"
#include "checks/devices/payment_card_terminal_emulator.h"
#include "checks/devices/shtrih_registrar_emulator.h"

namespace qv {

EmulatorDeviceFactory::EmulatorDeviceFactory(QString programFolder, DeviceClock clock, FileOpener openFile)
    : programFolder_(std::move(programFolder)),
      clock_(std::move(clock)),
      screen_(std::make_shared<CustomerDisplayScreen>()) {
    // The path is stored before loading, so settings_ names the same file the properties were read
    // from.
    settings_.propertiesPath = DevicePropertiesPath(programFolder_);
    settings_.openFile = std::move(openFile);
    LoadedDeviceProperties loaded = LoadDeviceProperties(settings_.propertiesPath);
    settings_.properties = loaded.properties;
    // Problems are kept only for PropertyProblems(); devices never receive them.
    propertyProblems_ = loaded.problems;
}

QString EmulatorDeviceFactory::FiscalJournalPath() const {
    return QDir(programFolder_).filePath(QStringLiteral("fiscal-journal.txt"));
}

QString EmulatorDeviceFactory::CardTerminalJournalPath() const {
    return QDir(programFolder_).filePath(QStringLiteral("card-terminal-journal.txt"));
}

std::unique_ptr<AtolRegistrar> EmulatorDeviceFactory::CreateAtolRegistrar() {
    return std::make_unique<AtolRegistrarEmulator>(FiscalJournalPath(), settings_, clock_);
}

std::unique_ptr<ShtrihRegistrar> EmulatorDeviceFactory::CreateShtrihRegistrar() {
    // Both registrar kinds get the same FiscalJournalPath(), so ATOL and Shtrih emulators from
    // this factory append to one journal.
    return std::make_unique<ShtrihRegistrarEmulator>(FiscalJournalPath(), settings_, clock_);
}

std::unique_ptr<PaymentCardTerminal> EmulatorDeviceFactory::CreateCardTerminal() {
    return std::make_unique<PaymentCardTerminalEmulator>(CardTerminalJournalPath(), settings_, clock_);
}

std::unique_ptr<AtolCustomerDisplay> EmulatorDeviceFactory::CreateAtolDisplay() {
    // Both display kinds share one screen_ object, the one DisplayScreen() returns.
    return std::make_unique<AtolDisplayEmulator>(screen_);
}

std::unique_ptr<ShtrihCustomerDisplay> EmulatorDeviceFactory::CreateShtrihDisplay() {
    return std::make_unique<ShtrihDisplayEmulator>(screen_);
}

std::unique_ptr<CardReader> EmulatorDeviceFactory::LoadCardReader(const QString& library) {
    // Always returns an object; the program folder is passed along with the library name.
    return std::make_unique<CardReader>(library, programFolder_);
}

}  // namespace qv
