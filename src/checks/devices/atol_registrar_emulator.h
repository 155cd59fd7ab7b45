/*
 * Declares the emulated ATOL registrar: the void setters only store values in fields, and the int
 * commands act on those fields and the emulated device, returning the code that ResultCode then
 * repeats.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "checks/devices/atol_registrar.h"
#include "checks/devices/device_properties.h"
#include "checks/devices/fiscal_device_emulator.h"

namespace qv {

// The ATOL registrar of this platform: commands act on an emulated device that prints into the
// journal. The mode passwords are those of the emulator's properties.
class AtolRegistrarEmulator final : public AtolRegistrar {
  public:
    AtolRegistrarEmulator(const QString& journalPath, EmulatorSettings settings, DeviceClock clock);

    void DeviceEnabled(bool enabled) override;
    bool DeviceEnabled() const override { return enabled_; }
    int ResultCode() const override { return result_.code; }
    QString ResultDescription() const override { return result_.description; }

    int GetStatus() override;
    // 0 with no receipt open, 2 for an open return, 1 for any other open receipt; refreshed only
    // by GetStatus.
    int CheckState() const override { return checkState_; }
    int CheckNumber() const override { return checkNumber_; }
    int Session() const override { return session_; }

    void Password(const QString& password) override { password_ = password; }
    // Only stores the wanted mode; SetMode checks the password and applies it.
    void Mode(int mode) override { requestedMode_ = mode; }
    int SetMode() override;
    int ResetMode() override;

    int OpenCheck() override;
    int CancelCheck() override;
    int CloseCheck() override;

    void AttrNumber(int number) override { attrNumber_ = number; }
    void AttrValue(const QString& value) override { attrValue_ = value; }
    int WriteAttribute() override;

    // Caption and Name write the same text_, used by AddField, PrintField, Registration and
    // Return; the last one set wins.
    void Caption(const QString& text) override { text_ = text; }
    void Name(const QString& text) override { text_ = text; }
    int AddField() override;
    int PrintField() override;
    void TextWrap(int mode) override { wrap_ = mode; }

    // These fill line_, which persists across Registration and Return calls until set again.
    void Price(double price) override { line_.price = price; }
    void Quantity(double quantity) override { line_.quantity = quantity; }
    void Department(int department) override { line_.department = department; }
    void DiscountType(int type) override { line_.discountType = type; }
    void DiscountValue(double value) override { line_.discountValue = value; }
    int Registration() override;
    int Return() override;

    void Summ(double sum) override { summ_ = sum; }
    void TypeClose(int type) override { typeClose_ = type; }
    int Payment() override;

    int CashIncome() override;
    int CashOutcome() override;

    void ReportType(int type) override { reportType_ = type; }
    int Report() override;

    int ShowProperties() override;

  private:
    int Answer(DeviceResult result);
    // Success, or why the device does not take commands now.
    DeviceResult Ready(int requiredMode) const;
    int AddLine(FiscalReceiptKind kind);

    FiscalDeviceEmulator device_;
    // Holds the mode passwords that SetMode checks and everything ShowProperties needs.
    EmulatorSettings settings_;
    DeviceResult result_;
    bool enabled_ = false;
    // Starts at 0; only SetMode and ResetMode change it.
    int mode_ = 0;

    int checkState_ = 0;
    int checkNumber_ = 0;
    int session_ = 0;

    QString password_;
    int requestedMode_ = 0;
    int attrNumber_ = 0;
    QString attrValue_;
    QString text_;
    // Lines queued by AddField, emptied once PrintField has printed all of them.
    QStringList fieldLines_;
    int wrap_ = kWrapCut;
    FiscalDeviceLine line_;
    double summ_ = 0;
    int typeClose_ = 0;
    int reportType_ = 0;
};

}  // namespace qv
