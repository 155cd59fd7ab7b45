#pragma once

#include <QString>

#include "checks/devices/atol_customer_display.h"
#include "checks/devices/device_result.h"
#include "checks/devices/shtrih_customer_display.h"

namespace qv {

// Shows two lines on the customer display in use: the ATOL kind is cleared and written with
// DisplayTextAt(row, 0, text, 0), the Shtrih kind with ClearDispl and EnterStr(row, text). The
// first command that fails stops the output; its result is returned for the error message.
// With neither display (both null) nothing is shown and the result is success.
DeviceResult ShowOnCustomerDisplay(AtolCustomerDisplay* atol, ShtrihCustomerDisplay* shtrih,
                                   const QString& upper, const QString& lower);

}  // namespace qv
