#pragma once

#include <QString>
#include <array>
#include <functional>

#include "checks/devices/device_setup.h"
#include "ports/fiscal_registrar.h"

namespace qv {

// The fiscal registrar of the Shtrih kind. Its driver is created the first time a document needs
// it; when that fails, `notCreated` is told once and every step answers "not enabled" from then
// on. Each document starts with the operator's password. The receipt opens on the device with
// its first line (until it is closed or cancelled no other receipt opens); the payments are handed over with
// the closing (Summ1 cash, Summ2 electronic, Summ3 prepaid), together with the discount of the whole receipt.
// Lines carry the section the caller gives (the waiter's id) and no discount of their own.
class ShtrihFiscalRegistrar final : public FiscalRegistrar {
  public:
    using CreationFailed = std::function<void(const DeviceFailure&)>;

    // The device set and the factory must outlive this.
    ShtrihFiscalRegistrar(DeviceSet& devices, DeviceFactory& factory, QString operatorPassword,
                          CreationFailed notCreated);

    DeviceResult OpenReceipt(ReceiptKind kind, const QString& contact) override;
    DeviceResult PrintText(const QString& text) override;
    DeviceResult Sell(const FiscalLine& line) override;
    DeviceResult Charge(const QString& caption, double amount) override;
    DeviceResult Pay(FiscalPayment kind, double amount) override;
    DeviceResult CloseReceipt(double discountPercent) override;
    DeviceResult CancelReceipt() override;

    DeviceResult CashIn(double amount) override;
    DeviceResult CashOut(double amount) override;
    DeviceResult InterimReport() override;
    DeviceResult ClosingReport() override;

  private:
    // The driver, created on first use; null when it could not be.
    ShtrihRegistrar* Driver();
    // Gives the driver the operator's password, as the first step of a document.
    DeviceResult Start();
    // Runs `command` on the driver and answers the driver's result.
    template <typename Command>
    DeviceResult Run(Command command);
    // Start, then `command`.
    template <typename Command>
    DeviceResult RunDocument(Command command);
    DeviceResult NotCreated() const;

    DeviceSet& devices_;
    DeviceFactory& factory_;
    QString operatorPassword_;
    CreationFailed notCreated_;
    bool creationFailed_ = false;
    QString creationFailure_;

    ReceiptKind kind_ = ReceiptKind::Sale;
    bool receiptOnDevice_ = false;      // a line is in, so the device holds an open receipt
    std::array<double, 3> payments_{};  // by FiscalPayment: cash, electronic, prepaid
};

}  // namespace qv
