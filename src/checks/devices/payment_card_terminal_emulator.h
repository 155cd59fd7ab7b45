#pragma once

#include <QString>
#include <optional>

#include "checks/devices/device_clock.h"
#include "checks/devices/device_properties.h"
#include "checks/devices/payment_card_terminal.h"
#include "ports/device_result.h"

namespace qv {

// The card terminal of this platform: approves or declines every authorisation as its properties
// say, and writes one line per authorisation into its journal. A request that cannot be written
// to the journal is neither approved nor declined: the terminal answers "port unavailable".
class PaymentCardTerminalEmulator final : public PaymentCardTerminal {
  public:
    PaymentCardTerminalEmulator(QString journalPath, EmulatorSettings settings, DeviceClock clock);

    int ResultCode() const override { return result_.code; }
    QString ResultDescription() const override { return result_.description; }

    void OperationType(int type) override { operationType_ = type; }
    int PrepareOnLineAuthorization() override;
    void Currency(const QString& code) override { currency_ = code; }
    void Sum(double sum) override { sum_ = sum; }
    int OnLineAuthorization() override;

    int ShowProperties() override;

  private:
    int Answer(DeviceResult result);

    QString journalPath_;
    EmulatorSettings settings_;
    DeviceClock clock_;
    DeviceResult result_;

    bool prepared_ = false;
    int operationType_ = 0;
    QString currency_;
    std::optional<double> sum_;
};

}  // namespace qv
