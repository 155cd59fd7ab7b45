/*
 * Shows two lines on a Shtrih customer display: clear, row 0, then row 1.
 */
#include "checks/shtrih_display_adapter.h"

namespace qv {

DeviceResult ShtrihDisplayAdapter::ShowLines(const QString& upper, const QString& lower) {
    // The && chain stops at the first nonzero return, so later rows are not written.
    const bool shown =
        driver_.ClearDispl() == 0 && driver_.EnterStr(0, upper) == 0 && driver_.EnterStr(1, lower) == 0;
    return shown ? MakeDeviceResult(device_code::kOk)
                 : DeviceResult{driver_.ResultCode(), driver_.ResultCodeDescription()};
}

}  // namespace qv
