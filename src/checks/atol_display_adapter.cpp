/*
 * Writes two lines to an ATOL customer display and turns the first failing driver command into a
 * result carrying the driver's code and text.
 */
#include "checks/atol_display_adapter.h"

namespace qv {

namespace {
constexpr int kFirstColumn = 0;
constexpr int kPlainText = 0;
}  // namespace

DeviceResult AtolDisplayAdapter::ShowLines(const QString& upper, const QString& lower) {
    // The && chain stops at the first nonzero code, so a failed clear skips both writes; rows 0
    // and 1 are the upper and lower lines.
    const bool shown = driver_.ClearText() == 0 &&
                       driver_.DisplayTextAt(0, kFirstColumn, upper, kPlainText) == 0 &&
                       driver_.DisplayTextAt(1, kFirstColumn, lower, kPlainText) == 0;
    return shown ? MakeDeviceResult(device_code::kOk)
                 : DeviceResult{driver_.ResultCode(), driver_.ResultDescription()};
}

}  // namespace qv
