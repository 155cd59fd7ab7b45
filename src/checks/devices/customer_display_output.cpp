/*
 * Shows two lines on the one display given, trying ATOL first.
 */
#include "checks/devices/customer_display_output.h"

#include "checks/atol_display_adapter.h"
#include "checks/shtrih_display_adapter.h"

namespace qv {

DeviceResult ShowOnCustomerDisplay(AtolCustomerDisplay* atol, ShtrihCustomerDisplay* shtrih,
                                   const QString& upper, const QString& lower) {
    // When both are given, only the ATOL display is written; the Shtrih one is left untouched.
    if (atol != nullptr) {
        return AtolDisplayAdapter(*atol).ShowLines(upper, lower);
    }
    if (shtrih != nullptr) {
        return ShtrihDisplayAdapter(*shtrih).ShowLines(upper, lower);
    }
    return MakeDeviceResult(device_code::kOk);
}

}  // namespace qv
