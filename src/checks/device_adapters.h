#pragma once

// The devices of the terminal as the rules use them: one adapter per device in use, over the
// vendor's driver of the device set, ready to be connected as the terminal's services.

#include <functional>
#include <memory>

#include "checks/devices/device_setup.h"
#include "checks/registrar_passwords.h"
#include "ports/card_terminal.h"
#include "ports/customer_display.h"
#include "ports/fiscal_registrar.h"

namespace qv {

class TerminalServices;

struct DeviceAdapterOptions {
    RegistrarPasswords passwords;
    // Told when the Shtrih registrar cannot be created on its first use: what to switch off and
    // what to show, as for the devices created at start.
    std::function<void(const DeviceFailure&)> registrarNotCreated;
};

// The adapters; null where the device is not in use or could not be created.
struct DeviceAdapters {
    std::unique_ptr<FiscalRegistrar> fiscalRegistrar;
    std::unique_ptr<CardTerminal> cardTerminal;
    std::unique_ptr<CustomerDisplay> customerDisplay;
};

// Adapts the devices of `devices`. The Shtrih registrar is not in the set before its first use,
// so `used` says whether it is wanted. The device set and the factory must outlive the adapters.
DeviceAdapters AdaptDevices(DeviceSet& devices, DeviceFactory& factory, const DeviceOptions& used,
                            const DeviceAdapterOptions& options);

// Makes the adapters the terminal's fiscal registrar, card terminal and customer display; a
// missing adapter leaves the stand-in. Disconnecting puts the stand-ins back.
void ConnectDeviceAdapters(TerminalServices& services, const DeviceAdapters& adapters);
void DisconnectDeviceAdapters(TerminalServices& services);

}  // namespace qv
