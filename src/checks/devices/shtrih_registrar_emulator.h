/*
 * Declares the Shtrih registrar emulator: the setters only store values in fields, and the
 * commands in the source file read them. Nothing resets a field after a command, so each property
 * holds until it is set again, across lines and receipts.
 */
#pragma once

#include <QString>

#include "checks/devices/device_properties.h"
#include "checks/devices/fiscal_device_emulator.h"
#include "checks/devices/shtrih_registrar.h"

namespace qv {

// The Shtrih registrar of this platform: commands act on an emulated device that prints into the
// journal. Every command needs the operator password of the emulator's properties.
class ShtrihRegistrarEmulator final : public ShtrihRegistrar {
  public:
    // The journal path and clock go to the owned device; the settings are kept for the password
    // check and ShowProperties.
    ShtrihRegistrarEmulator(const QString& journalPath, EmulatorSettings settings, DeviceClock clock);

    int ResultCode() const override { return result_.code; }
    QString ResultCodeDescription() const override { return result_.description; }

    void Password(const QString& password) override { password_ = password; }

    void CustomerEmail(const QString& email) override { email_ = email; }
    int FNSendCustomerEmail() override;

    void StringForPrinting(const QString& text) override { text_ = text; }
    int PrintString() override;

    // Price through Tax4 fill line_, the template of every Sale and ReturnSale; the line's name
    // comes from StringForPrinting at the time of the sale.
    void Price(double price) override { line_.price = price; }
    void Quantity(double quantity) override { line_.quantity = quantity; }
    void Department(int department) override { line_.department = department; }
    void Tax1(int group) override { line_.taxes[0] = group; }
    void Tax2(int group) override { line_.taxes[1] = group; }
    void Tax3(int group) override { line_.taxes[2] = group; }
    void Tax4(int group) override { line_.taxes[3] = group; }
    int Sale() override;
    int ReturnSale() override;

    // The indexes 0 to 3 are the payment types: 0 cash, 1 electronic, 2 and 3 other; Summ1 is also
    // the amount of Charge, CashIncome and CashOutcome.
    void Summ1(double sum) override { summs_[0] = sum; }
    void Summ2(double sum) override { summs_[1] = sum; }
    void Summ3(double sum) override { summs_[2] = sum; }
    void Summ4(double sum) override { summs_[3] = sum; }
    int Charge() override;
    void DiscountOnCheck(double percent) override { discountOnCheck_ = percent; }
    int CloseCheck() override;
    int CancelCheck() override;

    int CashIncome() override;
    int CashOutcome() override;

    int PrintReportWithoutCleaning() override;
    int PrintReportWithCleaning() override;

    int ShowProperties() override;

  private:
    int Answer(DeviceResult result);
    DeviceResult CheckPassword() const;
    int AddLine(FiscalReceiptKind kind);

    // Holds the open receipt and the shift figures; this class only translates commands to it.
    FiscalDeviceEmulator device_;
    EmulatorSettings settings_;
    DeviceResult result_;

    QString password_;
    QString email_;
    QString text_;
    FiscalDeviceLine line_;
    std::array<double, kFiscalPaymentTypes> summs_{};
    // The percent discount of the whole receipt, applied to the sum of its lines at CloseCheck.
    double discountOnCheck_ = 0;
};

}  // namespace qv
