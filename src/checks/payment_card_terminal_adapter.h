#pragma once

#include "checks/devices/payment_card_terminal.h"
#include "ports/card_terminal.h"

namespace qv {

// The card terminal over the payment-card driver: a payment (operation 0) prepared afresh, then
// the currency and the sum, then the on-line authorisation.
class PaymentCardTerminalAdapter final : public CardTerminal {
  public:
    // The driver must outlive this.
    explicit PaymentCardTerminalAdapter(PaymentCardTerminal& driver) : driver_(driver) {}

    DeviceResult Authorise(double amount, const QString& currencyCode) override;

  private:
    PaymentCardTerminal& driver_;
};

}  // namespace qv
