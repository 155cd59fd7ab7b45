#pragma once

#include <array>

#include "checks/devices/atol_registrar.h"
#include "ports/fiscal_registrar.h"

namespace qv {

// The fiscal registrar of the ATOL kind. Every document enables the device first (a port that
// does not answer disables it again, so that the next attempt starts afresh), enters the mode
// with that mode's password and releases the device when it is done or cancelled. A receipt is
// issued in mode 1; its lines go into section 1 with their percent discount; the discount of the
// whole receipt is already in its lines.
class AtolFiscalRegistrar final : public FiscalRegistrar {
  public:
    // `modePasswords` by mode, as RegistrarPasswords holds them. The driver must outlive this.
    AtolFiscalRegistrar(AtolRegistrar& driver, std::array<QString, 4> modePasswords);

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
    DeviceResult Result() const;
    // Enables the device and asks its state; a port failure leaves it disabled.
    DeviceResult Enable();
    // Enables the device and enters `mode` with its password; the device is released again when
    // this fails.
    DeviceResult StartDocument(int mode);
    // A line of the receipt, sold or returned by the receipt's kind.
    DeviceResult RegisterLine(const QString& name, double price, double quantity, double discountPercent);
    // Runs a one-command document (cash, a report) in `mode` and releases the device after it.
    template <typename Command>
    DeviceResult RunDocument(int mode, Command command);

    AtolRegistrar& driver_;
    std::array<QString, 4> modePasswords_;
    ReceiptKind kind_ = ReceiptKind::Sale;
};

}  // namespace qv
