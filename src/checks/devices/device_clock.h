#pragma once

#include <QDateTime>
#include <functional>

namespace qv {

// Where an emulated device takes the time it prints: the program passes its own clock so that
// journals and receipts carry the same time as the rest of the terminal; tests pass a fixed one.
using DeviceClock = std::function<QDateTime()>;

inline DeviceClock LocalDeviceClock() {
    return [] { return QDateTime::currentDateTime(); };
}

}  // namespace qv
