/*
 * The local clock gives real time and real waits, while the fixed clock's wait only moves its own
 * time forward.
 */
#include "model/clock.h"

#include <QDateTime>
#include <QThread>

#include "model/date_time.h"
#include "model/terminal.h"

namespace qv {

TDateTime LocalClock::Now() const {
    return FromQDateTime(QDateTime::currentDateTime());
}

void LocalClock::Wait(int milliseconds) const {
    if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

void FixedClock::Wait(int milliseconds) const {
    constexpr double kMillisecondsPerDay = 86400000.0;
    if (milliseconds > 0) {
        // The time is counted in days, so a wait of 43200000 ms adds 0.5.
        now_ += milliseconds / kMillisecondsPerDay;
    }
}

TDateTime CurrentTime(const Terminal& terminal) {
    return terminal.clock().Now();
}

}  // namespace qv
