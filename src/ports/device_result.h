#pragma once

#include <QString>

namespace qv {

// What a device reports after a command: 0 is success, a negative code an error. The
// description is the device's own text, shown after the program's message (e.g. "Ошибка ККМ").
struct DeviceResult {
    int code = 0;
    QString description;

    bool Ok() const { return code == 0; }
};

// Result codes of the emulated devices. -3 is what a device answers when its port is closed
// or broken; the program reacts to it by disabling the device and offering a retry.
namespace device_code {
inline constexpr int kOk = 0;
inline constexpr int kNotEnabled = -1;
inline constexpr int kPortUnavailable = -3;
inline constexpr int kWrongPassword = -4;
inline constexpr int kWrongMode = -5;
inline constexpr int kCheckNotOpen = -6;
inline constexpr int kCheckAlreadyOpen = -7;
inline constexpr int kInvalidValue = -8;
inline constexpr int kPaymentShort = -9;
inline constexpr int kCheckEmpty = -10;
inline constexpr int kDeclined = -11;
inline constexpr int kNotPrepared = -12;
inline constexpr int kPropertiesUnavailable = -13;
inline constexpr int kPortBusy = -14;
}  // namespace device_code

// Whether the device could not be reached through its port (closed, broken or busy): the
// person may be offered to try again.
inline bool IsPortFailure(int code) {
    return code == device_code::kPortUnavailable || code == device_code::kPortBusy;
}

// The device's text for a code, with an optional detail after a colon.
DeviceResult MakeDeviceResult(int code, const QString& detail = QString());

}  // namespace qv
