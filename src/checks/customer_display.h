#pragma once

// The customer display as the rules use it, whatever its vendor: two lines of 20 characters.

#include <QString>

#include "checks/devices/device_result.h"

namespace qv {

class Terminal;

class CustomerDisplay {
  public:
    virtual ~CustomerDisplay() = default;
    // Clears the display and shows the two lines.
    virtual DeviceResult ShowLines(const QString& upper, const QString& lower) = 0;
};

// Shows two lines on the terminal's customer display when one is in use (`Check_IspDispPok`, not
// switched off for this run); a failure is told with message 1443 and the device's text.
void ShowOnCustomerDisplay(Terminal& terminal, const QString& upper, const QString& lower);

}  // namespace qv
