#pragma once

#include <QString>

#include "checks/devices/atol_customer_display.h"
#include "checks/devices/device_result.h"
#include "checks/devices/shtrih_customer_display.h"

namespace qv {

// Shows two lines on whichever display is given, through its adapter (AtolDisplayAdapter,
// ShtrihDisplayAdapter); with neither (both null) nothing is shown and the result is success.
// The rules show lines through the terminal's customer display service instead
// (ShowOnCustomerDisplay(Terminal&, ...)); this goes once the window's own call has moved there.
DeviceResult ShowOnCustomerDisplay(AtolCustomerDisplay* atol, ShtrihCustomerDisplay* shtrih,
                                   const QString& upper, const QString& lower);

}  // namespace qv
