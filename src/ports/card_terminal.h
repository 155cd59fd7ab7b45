#pragma once

// The payment-card terminal as payment uses it, whatever its vendor.

#include <QString>

#include "ports/device_result.h"

namespace qv {

class CardTerminal {
  public:
    virtual ~CardTerminal() = default;
    // Charges `amount` to the card presented, in the currency of the three-digit numeric code
    // (such as "643"). A result other than success means the card was not charged.
    virtual DeviceResult Authorise(double amount, const QString& currencyCode) = 0;
};

}  // namespace qv
