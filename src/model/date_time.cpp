#include "model/date_time.h"

#include <cmath>
#include <cstdint>

namespace qv {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

QDate BaseDate() {
    return QDate(1899, 12, 30);
}

struct DayAndTime {
    QDate date;
    int ms = 0;  // milliseconds since midnight
};

// Splits a day number into its date and time of day, rounding to the millisecond. A time that
// rounds up to midnight belongs to the next day.
DayAndTime Split(TDateTime value) {
    DayAndTime result;
    if (!HasDate(value)) {
        return result;
    }
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    std::int64_t ms = std::llround(fraction * static_cast<double>(kMsPerDay));
    QDate date = BaseDate().addDays(static_cast<qint64>(whole));
    if (ms >= kMsPerDay) {
        date = date.addDays(1);
        ms = 0;
    }
    result.date = date;
    result.ms = static_cast<int>(ms);
    return result;
}

}  // namespace

bool HasDate(TDateTime value) {
    // A negative day number keeps its date for the whole day below it: -693593.5 is still
    // 1 January 0001, 12:00.
    return std::isfinite(value) && value > kMinDayNumber - 1.0 && value < kMaxDayNumber;
}

QDate ToQDate(TDateTime value) {
    return Split(value).date;
}

QTime ToQTime(TDateTime value) {
    const DayAndTime parts = Split(value);
    if (!parts.date.isValid()) {
        return QTime();
    }
    return QTime::fromMSecsSinceStartOfDay(parts.ms);
}

QDateTime ToQDateTime(TDateTime value) {
    const DayAndTime parts = Split(value);
    if (!parts.date.isValid()) {
        return QDateTime();
    }
    return QDateTime(parts.date, QTime::fromMSecsSinceStartOfDay(parts.ms), Qt::LocalTime);
}

TDateTime FromQDate(const QDate& date) {
    return FromQDateAndTime(date, QTime(0, 0));
}

TDateTime FromQTime(const QTime& time) {
    if (!time.isValid()) {
        return 0;
    }
    return static_cast<double>(time.msecsSinceStartOfDay()) / static_cast<double>(kMsPerDay);
}

TDateTime FromQDateAndTime(const QDate& date, const QTime& time) {
    if (!date.isValid()) {
        return 0;
    }
    const auto days = static_cast<double>(BaseDate().daysTo(date));
    const double fraction = FromQTime(time);
    return days >= 0 ? days + fraction : days - fraction;
}

TDateTime FromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid()) {
        return 0;
    }
    const QDateTime local = dateTime.toLocalTime();
    return FromQDateAndTime(local.date(), local.time());
}

TDateTime DatePart(TDateTime value) {
    return std::trunc(value);
}

}  // namespace qv
