#pragma once

// The customer display as the rules use it, whatever its vendor: two lines of 20 characters.

#include <QString>

#include "ports/device_result.h"

namespace qv {

class CustomerDisplay {
  public:
    virtual ~CustomerDisplay() = default;
    // Clears the display and shows the two lines.
    virtual DeviceResult ShowLines(const QString& upper, const QString& lower) = 0;
};

}  // namespace qv
