/*
 * Builds one adapter per device in use over its vendor driver, and connects the adapters to the
 * terminal services or disconnects them. An adapter left null is passed to Connect as null.
 */
#include "checks/device_adapters.h"

#include "checks/atol_display_adapter.h"
#include "checks/atol_fiscal_registrar.h"
#include "checks/payment_card_terminal_adapter.h"
#include "checks/shtrih_display_adapter.h"
#include "checks/shtrih_fiscal_registrar.h"
#include "model/services.h"

namespace qv {

DeviceAdapters AdaptDevices(DeviceSet& devices, DeviceFactory& factory, const DeviceOptions& used,
                            const DeviceAdapterOptions& options) {
    DeviceAdapters adapters;
    // An ATOL registrar in the set takes precedence. The Shtrih adapter is built without a driver,
    // from the device set and factory, only when the options ask for a Shtrih registrar.
    if (devices.atolRegistrar) {
        adapters.fiscalRegistrar = std::make_unique<AtolFiscalRegistrar>(*devices.atolRegistrar,
                                                                         options.passwords.atolModePasswords);
    } else if (used.fiscalRegistrarUsed && used.registrarKind == FiscalRegistrarKind::Shtrih) {
        adapters.fiscalRegistrar = std::make_unique<ShtrihFiscalRegistrar>(
            devices, factory, options.passwords.shtrihOperatorPassword, options.registrarNotCreated);
    }
    if (devices.cardTerminal) {
        adapters.cardTerminal = std::make_unique<PaymentCardTerminalAdapter>(*devices.cardTerminal);
    }
    // If both displays are present, the ATOL display is chosen.
    if (devices.atolDisplay) {
        adapters.customerDisplay = std::make_unique<AtolDisplayAdapter>(*devices.atolDisplay);
    } else if (devices.shtrihDisplay) {
        adapters.customerDisplay = std::make_unique<ShtrihDisplayAdapter>(*devices.shtrihDisplay);
    }
    return adapters;
}

// The adapters must outlive the connection, because only raw pointers are handed to the services.
void ConnectDeviceAdapters(TerminalServices& services, const DeviceAdapters& adapters) {
    services.Connect(adapters.fiscalRegistrar.get());
    services.Connect(adapters.cardTerminal.get());
    services.Connect(adapters.customerDisplay.get());
}

void DisconnectDeviceAdapters(TerminalServices& services) {
    // Each cast selects the Connect overload for its device type; a bare nullptr would match all
    // three overloads and be ambiguous.
    services.Connect(static_cast<FiscalRegistrar*>(nullptr));
    services.Connect(static_cast<CardTerminal*>(nullptr));
    services.Connect(static_cast<CustomerDisplay*>(nullptr));
}

}  // namespace qv
