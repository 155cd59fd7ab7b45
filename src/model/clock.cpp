#include "model/clock.h"

#include <QDateTime>

#include "model/date_time.h"
#include "model/terminal.h"

namespace qv {

TDateTime LocalClock::Now() const {
    return FromQDateTime(QDateTime::currentDateTime());
}

TDateTime CurrentTime(const Terminal& terminal) {
    return terminal.clock().Now();
}

}  // namespace qv
