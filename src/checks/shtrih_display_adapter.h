#pragma once

#include "checks/devices/shtrih_customer_display.h"
#include "ports/customer_display.h"

namespace qv {

// The customer display of the Shtrih kind: cleared, then each row replaced by its line. The
// first command that fails stops the output and gives its result.
class ShtrihDisplayAdapter final : public CustomerDisplay {
  public:
    // The driver must outlive this.
    explicit ShtrihDisplayAdapter(ShtrihCustomerDisplay& driver) : driver_(driver) {}

    DeviceResult ShowLines(const QString& upper, const QString& lower) override;

  private:
    ShtrihCustomerDisplay& driver_;
};

}  // namespace qv
