#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "checks/devices/device_factory.h"

namespace qv {

enum class FiscalRegistrarKind { Atol, Shtrih };
enum class CustomerDisplayKind { Atol, Shtrih };

// The settings that decide which devices the terminal works with.
struct DeviceOptions {
    bool fiscalRegistrarUsed = false;                               // Check_IspFisReg
    FiscalRegistrarKind registrarKind = FiscalRegistrarKind::Atol;  // Radio_VibFisReg0
    bool paymentMethodsUsed = false;                                // CheckBox_IspSposOpl
    bool paymentSystemDriverUsed = false;                           // Check_IspPayCARD
    bool customerDisplayUsed = false;                               // Check_IspDispPok
    CustomerDisplayKind displayKind = CustomerDisplayKind::Atol;    // Radio_VibDispPok0
    bool discountCardsUsed = false;                                 // CheckBox_IspDK
    bool rfidForDishes = false;                                     // Check_IspRFID_BL
    bool rfidForDiscountCards = false;                              // Check_IspRFID_DK
    QString readerLibrary = QStringLiteral("function.so");          // the RFID reader library
};

// The option the caller switches off when its device cannot be created.
enum class DeviceOption { FiscalRegistrar, PaymentSystemDriver, CustomerDisplay };

// A device that could not be created: the option to switch off for the rest of the run, and
// what to tell the person: catalogue message `message` followed by `suffix`. `detail` is the
// cause, for the log.
struct DeviceFailure {
    DeviceOption switchOff;
    int message;
    QString suffix;
    QString detail;
};

// The devices of the terminal for the whole run. A device that is not used, or could not be
// created, is null. The Shtrih registrar is created on its first use.
struct DeviceSet {
    std::unique_ptr<AtolRegistrar> atolRegistrar;
    std::unique_ptr<ShtrihRegistrar> shtrihRegistrar;
    std::unique_ptr<PaymentCardTerminal> cardTerminal;
    std::unique_ptr<AtolCustomerDisplay> atolDisplay;
    std::unique_ptr<ShtrihCustomerDisplay> shtrihDisplay;
    // Present only when the library and its entry were found.
    std::unique_ptr<CardReader> cardReader;
    // Why the card reader is off although RFID is used, for the log.
    QString cardReaderNote;
    std::vector<DeviceFailure> failures;
};

// Creates the devices the options ask for, in this order: the ATOL registrar, the card terminal,
// the customer display (enabled at once), the RFID reader library. Each creation is guarded on
// its own: a failure is listed and the next device is still created.
DeviceSet CreateDevices(const DeviceOptions& options, DeviceFactory& factory);

// The Shtrih registrar, created the first time it is needed. Null when it cannot be created;
// then `failure` (when given) says what to switch off and show.
ShtrihRegistrar* ShtrihRegistrarOnFirstUse(DeviceSet& devices, DeviceFactory& factory,
                                           std::optional<DeviceFailure>* failure);

}  // namespace qv
