#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "model/types.h"

namespace qv {

// Conversions between day numbers and Qt dates and times, exact to the millisecond.
//
// The whole part of a day number is the date (0 = 30 December 1899), the fraction the time of day.
// Before that date the value is negative and the fraction still counts forward within its day:
// -1.25 is 29 December 1899, 06:00. Day numbers outside 1 January 0001 .. 31 December 9999, NaN
// and infinities have no date: they convert to an invalid QDate, QTime or QDateTime. An invalid
// Qt value converts to 0 ("not set").

inline constexpr TDateTime kMinDayNumber = -693593.0;  // 0001-01-01 00:00
inline constexpr TDateTime kMaxDayNumber = 2958466.0;  // 10000-01-01 00:00, exclusive

bool HasDate(TDateTime value);

QDate ToQDate(TDateTime value);
QTime ToQTime(TDateTime value);
QDateTime ToQDateTime(TDateTime value);  // local time

TDateTime FromQDate(const QDate& date);
// The time of day alone: a fraction 0 <= f < 1.
TDateTime FromQTime(const QTime& time);
TDateTime FromQDateAndTime(const QDate& date, const QTime& time);
// Converted to local time first.
TDateTime FromQDateTime(const QDateTime& dateTime);

// The date part of a day number (the midnight starting its day).
TDateTime DatePart(TDateTime value);

}  // namespace qv
