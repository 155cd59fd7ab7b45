#include "checks/devices/customer_display_output.h"

namespace qv {

namespace {

DeviceResult AtolResult(const AtolCustomerDisplay& display) {
    return DeviceResult{display.ResultCode(), display.ResultDescription()};
}

DeviceResult ShtrihResult(const ShtrihCustomerDisplay& display) {
    return DeviceResult{display.ResultCode(), display.ResultCodeDescription()};
}

}  // namespace

DeviceResult ShowOnCustomerDisplay(AtolCustomerDisplay* atol, ShtrihCustomerDisplay* shtrih,
                                   const QString& upper, const QString& lower) {
    if (atol != nullptr) {
        const bool shown = atol->ClearText() == 0 && atol->DisplayTextAt(0, 0, upper, 0) == 0 &&
                           atol->DisplayTextAt(1, 0, lower, 0) == 0;
        return shown ? MakeDeviceResult(device_code::kOk) : AtolResult(*atol);
    }
    if (shtrih != nullptr) {
        const bool shown =
            shtrih->ClearDispl() == 0 && shtrih->EnterStr(0, upper) == 0 && shtrih->EnterStr(1, lower) == 0;
        return shown ? MakeDeviceResult(device_code::kOk) : ShtrihResult(*shtrih);
    }
    return MakeDeviceResult(device_code::kOk);
}

}  // namespace qv
