#pragma once

#include "checks/devices/atol_customer_display.h"
#include "ports/customer_display.h"

namespace qv {

// The customer display of the ATOL kind: cleared, then each line written from its first column
// as plain text. The first command that fails stops the output and gives its result.
class AtolDisplayAdapter final : public CustomerDisplay {
  public:
    // The driver must outlive this.
    explicit AtolDisplayAdapter(AtolCustomerDisplay& driver) : driver_(driver) {}

    DeviceResult ShowLines(const QString& upper, const QString& lower) override;

  private:
    AtolCustomerDisplay& driver_;
};

}  // namespace qv
