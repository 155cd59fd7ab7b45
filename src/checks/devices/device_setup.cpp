/*
 * Creates the device drivers the options ask for through a DeviceFactory, one at a time. Each
 * creation is guarded, so a throw or a null result becomes a DeviceFailure entry without stopping
 * the rest. The card reader is handled differently: a failure there leaves only a note.
 * CreateDevices never makes the Shtrih registrar; ShtrihRegistrarOnFirstUse makes it when first
 * asked and keeps it in the same set.
 */
#include "checks/devices/device_setup.h"
#include "i18n/message_lines.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace qv {

namespace {

// Runs one creation; a throw or a null result leaves null and the cause in `detail`.
template <typename Create>
auto Guarded(Create create, QString* detail) -> decltype(create()) {
    // Catches every exception, so one failing driver cannot stop the others.
    try {
        auto made = create();
        if (!made) {
            *detail = QStringLiteral("the driver was not created");
        }
        return made;
    } catch (const std::exception& error) {
        *detail = QString::fromLocal8Bit(error.what());
    } catch (...) {
        *detail = QStringLiteral("unknown failure");
    }
    return nullptr;
}

// A display that does not come up when enabled counts as not created.
void RequireEnabled(int code, const QString& description) {
    // Thrown inside the creation lambda, so Guarded reports it and the display just made is
    // destroyed as the throw leaves the lambda.
    if (code != 0) {
        throw std::runtime_error(
            QStringLiteral("the display cannot be enabled: %1 %2").arg(code).arg(description).toStdString());
    }
}

}  // namespace

DeviceSet CreateDevices(const DeviceOptions& options, DeviceFactory& factory) {
    DeviceSet devices;
    QString detail;

    if (options.fiscalRegistrarUsed && options.registrarKind == FiscalRegistrarKind::Atol) {
        // Only an ATOL registrar is created here.
        devices.atolRegistrar = Guarded([&] { return factory.CreateAtolRegistrar(); }, &detail);
        if (!devices.atolRegistrar) {
            // std::exchange hands the detail over and empties it, because Guarded sets it only on
            // failure and the next device must not inherit it.
            devices.failures.push_back({DeviceOption::FiscalRegistrar, kMsgRegistrarNotCreated, QString(),
                                        std::exchange(detail, {})});
        }
    }

    if (options.paymentMethodsUsed && options.paymentSystemDriverUsed) {
        devices.cardTerminal = Guarded([&] { return factory.CreateCardTerminal(); }, &detail);
        if (!devices.cardTerminal) {
            devices.failures.push_back({DeviceOption::PaymentSystemDriver, kMsgCardDriverNotCreated,
                                        QString(), std::exchange(detail, {})});
        }
    }

    if (options.customerDisplayUsed && options.displayKind == CustomerDisplayKind::Shtrih) {
        devices.shtrihDisplay = Guarded(
            [&] {
                auto display = factory.CreateShtrihDisplay();
                if (display) {
                    display->DeviceEnabled(true);
                    RequireEnabled(display->ResultCode(), display->ResultCodeDescription());
                }
                return display;
            },
            &detail);
        if (!devices.shtrihDisplay) {
            devices.failures.push_back({DeviceOption::CustomerDisplay, kMsgShtrihDisplayNotCreated,
                                        QStringLiteral(" DrvDspl.v1_2"), std::exchange(detail, {})});
        }
    } else if (options.customerDisplayUsed) {
        // Any display kind other than Shtrih gets the ATOL display.
        devices.atolDisplay = Guarded(
            [&] {
                auto display = factory.CreateAtolDisplay();
                if (display) {
                    display->DeviceEnabled(true);
                    RequireEnabled(display->ResultCode(), display->ResultDescription());
                }
                return display;
            },
            &detail);
        if (!devices.atolDisplay) {
            devices.failures.push_back({DeviceOption::CustomerDisplay, kMsgAtolDisplayNotCreated, QString(),
                                        std::exchange(detail, {})});
        }
    }

    // A reader is loaded for RFID dishes, or for RFID discount cards when discount cards are used
    // at all.
    if (options.rfidForDishes || (options.rfidForDiscountCards && options.discountCardsUsed)) {
        std::unique_ptr<CardReader> reader =
            Guarded([&] { return factory.LoadCardReader(options.readerLibrary); }, &detail);
        if (!reader) {
            devices.cardReaderNote = std::exchange(detail, {});
        } else if (!reader->IsReady()) {
            devices.cardReaderNote = reader->Reason();
        } else {
            devices.cardReader = std::move(reader);
        }
    }
    return devices;
}

ShtrihRegistrar* ShtrihRegistrarOnFirstUse(DeviceSet& devices, DeviceFactory& factory,
                                           std::optional<DeviceFailure>* failure) {
    // A null pointer means not yet created or failed before, so each call retries until a creation
    // succeeds.
    if (!devices.shtrihRegistrar) {
        QString detail;
        devices.shtrihRegistrar = Guarded([&] { return factory.CreateShtrihRegistrar(); }, &detail);
        // The failure is written only when a creation was tried and failed, and only if the caller
        // passed a place for it.
        if (!devices.shtrihRegistrar && failure != nullptr) {
            *failure =
                DeviceFailure{DeviceOption::FiscalRegistrar, kMsgRegistrarNotCreated, QString(), detail};
        }
    }
    return devices.shtrihRegistrar.get();
}

}  // namespace qv
