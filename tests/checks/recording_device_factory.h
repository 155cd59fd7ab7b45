/*
 * Serves devices to tests through the DeviceFactory interface. Each creation first appends the
 * device's name to calls, then looks that name up in outcomes to return null or throw, and
 * otherwise hands the work to an EmulatorDeviceFactory. That factory is built over the given
 * program folder or, when none is given, over the object's own temporary folder, with a fixed
 * clock and a predicate that answers true for any text. The card reader alone bypasses the
 * emulators and is built from the library name over the temporary folder.
 */
#pragma once

// A device factory for tests: the emulators of a program folder (its own temporary one unless
// given), with every creation recorded and the ones it is told to fail failing.

#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <stdexcept>

#include "checks/device_test_support.h"
#include "checks/devices/emulator_device_factory.h"

namespace qv::test {

// A device with no entry in outcomes behaves as Create.
enum class Outcome { Create, ReturnNull, Throw };

class RecordingFactory final : public DeviceFactory {
  public:
    explicit RecordingFactory(const QString& programFolder = QString())
        : emulators_(programFolder.isEmpty() ? folder_.path() : programFolder, FixedClock(),
                     [](const QString&) { return true; }) {}

    // By device: "atol registrar", "shtrih registrar", "card terminal", "atol display",
    // "shtrih display", "card reader".
    std::map<QString, Outcome> outcomes;
    // Every attempt is recorded in the order it was made, including attempts that return null or
    // throw.
    QStringList calls;

    EmulatorDeviceFactory& emulators() { return emulators_; }

    std::unique_ptr<AtolRegistrar> CreateAtolRegistrar() override {
        return Make<AtolRegistrar>(QStringLiteral("atol registrar"),
                                   [this] { return emulators_.CreateAtolRegistrar(); });
    }
    std::unique_ptr<ShtrihRegistrar> CreateShtrihRegistrar() override {
        return Make<ShtrihRegistrar>(QStringLiteral("shtrih registrar"),
                                     [this] { return emulators_.CreateShtrihRegistrar(); });
    }
    std::unique_ptr<PaymentCardTerminal> CreateCardTerminal() override {
        return Make<PaymentCardTerminal>(QStringLiteral("card terminal"),
                                         [this] { return emulators_.CreateCardTerminal(); });
    }
    std::unique_ptr<AtolCustomerDisplay> CreateAtolDisplay() override {
        return Make<AtolCustomerDisplay>(QStringLiteral("atol display"),
                                         [this] { return emulators_.CreateAtolDisplay(); });
    }
    std::unique_ptr<ShtrihCustomerDisplay> CreateShtrihDisplay() override {
        return Make<ShtrihCustomerDisplay>(QStringLiteral("shtrih display"),
                                           [this] { return emulators_.CreateShtrihDisplay(); });
    }
    std::unique_ptr<CardReader> LoadCardReader(const QString& library) override {
        // The reader always gets the temporary folder, even when the constructor was given a
        // program folder.
        return Make<CardReader>(QStringLiteral("card reader"),
                                [&] { return std::make_unique<CardReader>(library, folder_.path()); });
    }

  private:
    template <typename Device, typename Create>
    std::unique_ptr<Device> Make(const QString& name, Create create) {
        // Recording comes before the outcome check, so a failed creation still appears in calls.
        calls.append(name);
        const auto outcome = outcomes.find(name);
        if (outcome != outcomes.end() && outcome->second == Outcome::ReturnNull) {
            return nullptr;
        }
        if (outcome != outcomes.end() && outcome->second == Outcome::Throw) {
            // The exception reaches the caller, and its message is the same whatever the device.
            throw std::runtime_error("class not registered");
        }
        return create();
    }

    QTemporaryDir folder_;  // declared first: the emulators may live in it
    EmulatorDeviceFactory emulators_;
};

}  // namespace qv::test
