#pragma once

#include <QString>
#include <memory>

#include "checks/devices/atol_customer_display.h"
#include "checks/devices/atol_registrar.h"
#include "checks/devices/payment_card_terminal.h"
#include "checks/devices/shtrih_customer_display.h"
#include "checks/devices/shtrih_registrar.h"
#include "platform/card_reader.h"

namespace qv {

// Creates each device driver by kind. A creation that fails throws or returns null; the
// device set-up turns that into the message for the person.
class DeviceFactory {
  public:
    virtual ~DeviceFactory() = default;

    virtual std::unique_ptr<AtolRegistrar> CreateAtolRegistrar() = 0;
    virtual std::unique_ptr<ShtrihRegistrar> CreateShtrihRegistrar() = 0;
    virtual std::unique_ptr<PaymentCardTerminal> CreateCardTerminal() = 0;
    virtual std::unique_ptr<AtolCustomerDisplay> CreateAtolDisplay() = 0;
    virtual std::unique_ptr<ShtrihCustomerDisplay> CreateShtrihDisplay() = 0;
    virtual std::unique_ptr<CardReader> LoadCardReader(const QString& library) = 0;
};

}  // namespace qv
