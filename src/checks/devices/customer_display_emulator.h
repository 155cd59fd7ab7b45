/*
 * Declares the two display emulators; both take a shared screen, so either one writes to the same
 * window.
 */
#pragma once

#include <memory>

#include "checks/devices/atol_customer_display.h"
#include "checks/devices/customer_display_screen.h"
#include "checks/devices/shtrih_customer_display.h"
#include "ports/device_result.h"

namespace qv {

// The customer displays of this platform: both command sets write to one emulated screen that a
// window on the desktop shows. Settings (ShowProperties / ShowVisual) bring that window up.

class AtolDisplayEmulator final : public AtolCustomerDisplay {
  public:
    explicit AtolDisplayEmulator(std::shared_ptr<CustomerDisplayScreen> screen);

    void DeviceEnabled(bool enabled) override;
    bool DeviceEnabled() const override { return enabled_; }
    int ResultCode() const override { return result_.code; }
    QString ResultDescription() const override { return result_.description; }

    int ClearText() override;
    int DisplayTextAt(int row, int column, const QString& text, int mode) override;

    int ShowProperties() override;

  private:
    // Stores the result that ResultCode and ResultDescription report, and returns its code.
    int Answer(DeviceResult result);

    // Shared ownership keeps the screen alive while the window side also holds it.
    std::shared_ptr<CustomerDisplayScreen> screen_;
    DeviceResult result_;
    // Set only by DeviceEnabled; text and clear commands are refused while it is false.
    bool enabled_ = false;
};

class ShtrihDisplayEmulator final : public ShtrihCustomerDisplay {
  public:
    explicit ShtrihDisplayEmulator(std::shared_ptr<CustomerDisplayScreen> screen);

    void DeviceEnabled(bool enabled) override;
    bool DeviceEnabled() const override { return enabled_; }
    int ResultCode() const override { return result_.code; }
    QString ResultCodeDescription() const override { return result_.description; }

    int ClearDispl() override;
    int EnterStr(int row, const QString& text) override;

    int ShowVisual() override;

  private:
    // Keeps the last result for ResultCode and ResultCodeDescription and returns its code.
    int Answer(DeviceResult result);

    std::shared_ptr<CustomerDisplayScreen> screen_;
    DeviceResult result_;
    bool enabled_ = false;
};

}  // namespace qv
