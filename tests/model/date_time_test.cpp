// Day numbers and Qt dates and times, both ways, to the millisecond.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "model/date_time.h"

namespace qv {
namespace {

// Day numbers count from 30 December 1899, so 2.0 is 1 January 1900. Day 60 is 28 February and 61
// is 1 March 1900. Each case is checked in both directions.
TEST(DateTimeTest, KnownDayNumbers) {
    const struct {
        TDateTime value;
        QDate date;
        QTime time;
    } cases[] = {
        {0.0, QDate(1899, 12, 30), QTime(0, 0)},
        {1.0, QDate(1899, 12, 31), QTime(0, 0)},
        {2.0, QDate(1900, 1, 1), QTime(0, 0)},
        {60.0, QDate(1900, 2, 28), QTime(0, 0)},
        {61.0, QDate(1900, 3, 1), QTime(0, 0)},  // no 29 February 1900
        {36526.0, QDate(2000, 1, 1), QTime(0, 0)},
        {36526.5, QDate(2000, 1, 1), QTime(12, 0)},
        {45000.75, QDate(2023, 3, 15), QTime(18, 0)},
        {10000.0, QDate(1927, 5, 18), QTime(0, 0)},
        // Before the base date the fraction still counts forward within the day.
        {-1.0, QDate(1899, 12, 29), QTime(0, 0)},
        {-1.25, QDate(1899, 12, 29), QTime(6, 0)},
        {-1.75, QDate(1899, 12, 29), QTime(18, 0)},
        {-2.5, QDate(1899, 12, 28), QTime(12, 0)},
        {-693593.0, QDate(1, 1, 1), QTime(0, 0)},
        {2958465.0, QDate(9999, 12, 31), QTime(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToQDate(c.value), c.date);
        EXPECT_EQ(ToQTime(c.value), c.time);
        EXPECT_EQ(ToQDateTime(c.value), QDateTime(c.date, c.time));
        EXPECT_EQ(FromQDateAndTime(c.date, c.time), c.value);
        EXPECT_EQ(FromQDateTime(QDateTime(c.date, c.time)), c.value);
    }
    EXPECT_EQ(FromQDate(QDate(2000, 1, 1)), 36526.0);
    EXPECT_EQ(FromQTime(QTime(6, 0)), 0.25);
}

TEST(DateTimeTest, RoundTripsAreExactToTheMillisecond) {
    std::mt19937_64 random(20240601);
    // The days span Qt's whole range from year 1 to 9999. The fixed seed makes every run draw the
    // same values.
    std::uniform_int_distribution<qint64> day(QDate(1, 1, 1).toJulianDay(),
                                              QDate(9999, 12, 31).toJulianDay());
    std::uniform_int_distribution<int> ms(0, 86399999);
    for (int i = 0; i < 20000; ++i) {
        const QDate date = QDate::fromJulianDay(day(random));
        // The first ten times are the last milliseconds of a day, where rounding most easily
        // spills into the next date.
        const QTime time = QTime::fromMSecsSinceStartOfDay(i < 10 ? 86399999 - i : ms(random));
        const TDateTime value = FromQDateAndTime(date, time);
        ASSERT_EQ(ToQDate(value), date) << value;
        ASSERT_EQ(ToQTime(value), time) << value;
        ASSERT_EQ(FromQDateAndTime(ToQDate(value), ToQTime(value)), value);
    }
}

TEST(DateTimeTest, TimeThatRoundsToMidnightBelongsToTheNextDay) {
    // halfMs / 2 is a quarter of a millisecond. A value that far before midnight rounds up to
    // 00:00 of the following day, and the date moves with it.
    const double halfMs = 0.5 / 86400000.0;
    EXPECT_EQ(ToQDate(45000.0 + (1.0 - halfMs / 2)), QDate(2023, 3, 16));
    EXPECT_EQ(ToQTime(45000.0 + (1.0 - halfMs / 2)), QTime(0, 0));
    // The last moment of 29 December 1899 rounds into 30 December.
    EXPECT_EQ(ToQDate(-1.0 - (1.0 - halfMs / 2)), QDate(1899, 12, 30));
    EXPECT_EQ(ToQTime(-1.0 - (1.0 - halfMs / 2)), QTime(0, 0));
}

TEST(DateTimeTest, ValuesWithoutADateGiveInvalidResults) {
    const TDateTime bad[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             -1e300,
                             2958466.0,
                             -693594.0};
    for (const TDateTime value : bad) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(HasDate(value));
        EXPECT_FALSE(ToQDate(value).isValid());
        EXPECT_FALSE(ToQTime(value).isValid());
        EXPECT_FALSE(ToQDateTime(value).isValid());
    }
    EXPECT_TRUE(HasDate(-693593.5));  // 1 January 0001, 12:00
    EXPECT_EQ(ToQTime(-693593.5), QTime(12, 0));

    // Going the other way, invalid Qt values give 0.0.
    EXPECT_EQ(FromQDate(QDate()), 0.0);
    EXPECT_EQ(FromQTime(QTime()), 0.0);
    EXPECT_EQ(FromQDateTime(QDateTime()), 0.0);
    // A date without a valid time is its midnight.
    EXPECT_EQ(FromQDateAndTime(QDate(2000, 1, 1), QTime()), 36526.0);
}

TEST(DateTimeTest, OtherTimeZonesAreTakenAsLocalTime) {
    const QDateTime utc(QDate(2023, 6, 1), QTime(10, 30), Qt::UTC);
    const QDateTime local = utc.toLocalTime();
    // The UTC time is converted to local time before it becomes a day number. Reading it back
    // gives a local QDateTime, which compares equal to the UTC one as the same moment.
    EXPECT_EQ(FromQDateTime(utc), FromQDateAndTime(local.date(), local.time()));
    EXPECT_EQ(ToQDateTime(FromQDateTime(utc)), utc);
}

TEST(DateTimeTest, DatePartIsTheMidnightOfTheDay) {
    EXPECT_EQ(DatePart(45000.75), 45000.0);
    EXPECT_EQ(DatePart(45000.0), 45000.0);
    // The fraction is dropped toward zero, so -1.25 becomes -1.0, which is still 29 December.
    EXPECT_EQ(DatePart(-1.25), -1.0);
    EXPECT_EQ(ToQDate(DatePart(-1.25)), ToQDate(-1.25));
}

}  // namespace
}  // namespace qv
