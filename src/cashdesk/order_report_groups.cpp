/*
 * Gathers the paid checks of the history into report rows. OrdersInPeriodByTime fetches a period's
 * checks and stably sorts them by time. Days, weeks, months and cash days are each a Grouping: a
 * key function plus a function that labels a new group. GroupInTimeOrder files orders into a
 * std::map by that key, so rows come out in key order. Hours of the day and weekdays instead fill
 * fixed arrays of 24 and 7 rows. HourlyOrderGroups cuts its own 37-hour window into one-hour rows.
 * OrderGroupSums::Add rounds every running sum after each addition.
 */
#include "cashdesk/order_report_groups.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "cashdesk/report_period.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// A TDateTime difference counts days, so multiplying it by this gives milliseconds.
constexpr double kMsPerDay = 86400000.0;
constexpr qint64 kMsPerHour = 3600000;

// Milliseconds from `from` to `to`, so that a moment on the hour falls on the hour.
qint64 MsBetween(TDateTime from, TDateTime to) {
    // Rounding rather than truncating keeps an exact hour exact. A floating difference of
    // 3599999.9999 ms becomes 3600000 and so falls in the next hour's row, not the one before.
    return std::llround((to - from) * kMsPerDay);
}

QString ShortWeekday(const Terminal& terminal, const QDate& date) {
    // The short weekday lines are consecutive, starting at Monday. dayOfWeek gives 1 for Monday
    // through 7 for Sunday, so a Wednesday (3) reads the line kMsgMondayShort + 2.
    return terminal.Message(kMsgMondayShort + date.dayOfWeek() - 1).trimmed();
}

// The history orders of the report period, earliest first (orders paid at one moment keep their
// order in the history).
std::vector<const AListKas*> OrdersInPeriodByTime(const Terminal& terminal, const ReportPeriod& period) {
    // Paid checks at exactly the same moment compare equal in the stable sort, so they stay in
    // history order.
    std::vector<const AListKas*> orders = PaidChecksOf(terminal, period);
    std::stable_sort(orders.begin(), orders.end(),
                     [](const AListKas* a, const AListKas* b) { return a->Dat < b->Dat; });
    return orders;
}

// How one grouping sorts an order into its group: a key that grows with time, and the labels of a
// new group made from its first (earliest) order.
struct Grouping {
    // The key must not decrease as time grows, because the map in GroupInTimeOrder orders the rows
    // by key alone. `start` is called once per key, with the group's earliest order.
    std::function<qint64(const AListKas&)> key;
    std::function<OrderGroup(const AListKas&, qint64 key)> start;
};

Grouping ByDays(const Terminal& terminal) {
    // The Julian day number gives one key per calendar date, increasing from day to day.
    return {[](const AListKas& order) { return ToQDate(order.Dat).toJulianDay(); },
            [&terminal](const AListKas& order, qint64) {
                const QDate date = ToQDate(order.Dat);
                return OrderGroup{date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
                                      ShortWeekday(terminal, date) + QLatin1Char(')'),
                                  date.toString(QStringLiteral("dd.MM")),
                                  {}};
            }};
}

// Weeks run Monday to Sunday.
Grouping ByWeeks() {
    return {[](const AListKas& order) {
                const QDate date = ToQDate(order.Dat);
                // Moves back to that week's Monday: a Thursday (4) goes back 3 days. The Monday's
                // Julian day is the key, and `start` turns it back into a date for the label.
                return date.addDays(1 - date.dayOfWeek()).toJulianDay();
            },
            [](const AListKas&, qint64 monday) {
                const QDate first = QDate::fromJulianDay(monday);
                const QString format = QStringLiteral("dd.MM.yyyy");
                return OrderGroup{
                    first.toString(format) + QStringLiteral(" - ") + first.addDays(6).toString(format),
                    first.toString(QStringLiteral("dd.MM")),
                    {}};
            }};
}

Grouping ByMonths(const Terminal& terminal) {
    return {[](const AListKas& order) {
                const QDate date = ToQDate(order.Dat);
                // Consecutive months differ by one, across a year end too. For example, March 2024
                // gives 2024*12 + 2 = 24290 and April gives 24291.
                return static_cast<qint64>(date.year()) * 12 + date.month() - 1;
            },
            [&terminal](const AListKas& order, qint64) {
                const QDate date = ToQDate(order.Dat);
                QString month =
                    terminal.fixedTexts.monthsGenitive[static_cast<std::size_t>(date.month() - 1)];
                // When the genitive month name is blank, the label falls back to the two-digit
                // month number.
                if (month.trimmed().isEmpty()) {
                    month = date.toString(QStringLiteral("MM"));
                }
                return OrderGroup{month.trimmed() + QLatin1Char(' ') + QString::number(date.year()),
                                  date.toString(QStringLiteral("MM.yyyy")),
                                  {}};
            }};
}

// An order belongs to the first closed day that closed at or after it; orders after the last
// closing make the day still open.
Grouping ByCashDays(const Terminal& terminal) {
    // The sorted list of closed days is shared through a pointer by both lambdas. It lives as long
    // as the returned Grouping, after this function has returned.
    auto days = std::make_shared<std::vector<const AListZDen*>>(
        terminal.services.ledger().ClosedDays(terminal, kWholeHistory));
    std::stable_sort(days->begin(), days->end(),
                     [](const AListZDen* a, const AListZDen* b) { return a->VremZkr < b->VremZkr; });
    return {
        [days](const AListKas& order) {
            // Finds the first day whose closing time is not earlier than the order, so a closing
            // at the very moment of the order takes it. The key is that day's index; orders after
            // every closing get days->size(). Example: with closings at 10:00 and 22:00, an order
            // at 15:00 gets key 1 and one at 23:00 gets key 2, the open day.
            const auto closed =
                std::lower_bound(days->begin(), days->end(), order.Dat,
                                 [](const AListZDen* day, TDateTime when) { return day->VremZkr < when; });
            return static_cast<qint64>(closed - days->begin());
        },
        [days](const AListKas& order, qint64 index) {
            // The still-open day has no closed-day record, so it is labelled with the date of its
            // first order and has no shift number.
            if (index >= static_cast<qint64>(days->size())) {
                const QDate date = ToQDate(order.Dat);
                return OrderGroup{
                    date.toString(QStringLiteral("dd.MM.yyyy")), date.toString(QStringLiteral("dd.MM")), {}};
            }
            // A closed day is labelled with its own cash date and shift number, not with the date
            // of its orders.
            const AListZDen& day = *(*days)[static_cast<std::size_t>(index)];
            const QDate date = ToQDate(day.KasDen);
            return OrderGroup{date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" №") +
                                  QString::number(day.Smena),
                              date.toString(QStringLiteral("dd.MM")),
                              {}};
        }};
}

std::vector<OrderGroup> GroupInTimeOrder(const Terminal& terminal, const std::vector<const AListKas*>& orders,
                                         const Grouping& grouping) {
    // Keyed by the grouping's key, so iterating the map yields rows in time order whatever order
    // the keys were first met in.
    std::map<qint64, OrderGroup> groups;
    for (const AListKas* order : orders) {
        const qint64 key = grouping.key(*order);
        auto found = groups.find(key);
        if (found == groups.end()) {
            // A new group takes its labels from the first order with this key. Since the orders
            // arrive sorted, that is the earliest one.
            found = groups.emplace(key, grouping.start(*order, key)).first;
        }
        // Every order is summed, including the one that opened the group.
        found->second.sums.Add(terminal.settings, *order);
    }
    std::vector<OrderGroup> rows;
    rows.reserve(groups.size());
    for (auto& [key, group] : groups) {
        rows.push_back(std::move(group));
    }
    return rows;
}

// The last hour reads "23:00 - 24:00", since it is called with hour + 1 = 24.
QString HourText(int hour) {
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

std::vector<OrderGroup> ByHoursOfTheDay(const Terminal& terminal,
                                        const std::vector<const AListKas*>& orders) {
    // All 24 rows exist even when they are empty, so the chart always shows a whole day.
    std::vector<OrderGroup> rows(24);
    for (int hour = 0; hour < 24; ++hour) {
        rows[static_cast<std::size_t>(hour)].label =
            HourText(hour) + QStringLiteral(" - ") + HourText(hour + 1);
        rows[static_cast<std::size_t>(hour)].chartLabel =
            QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    }
    for (const AListKas* order : orders) {
        const int hour = ToQTime(order->Dat).hour();
        // Orders whose hour falls outside 0..23 are left out.
        if (hour >= 0 && hour < 24) {
            rows[static_cast<std::size_t>(hour)].sums.Add(terminal.settings, *order);
        }
    }
    return rows;
}

std::vector<OrderGroup> ByWeekdays(const Terminal& terminal, const std::vector<const AListKas*>& orders) {
    // Row labels come from the fixed weekday names; chart labels come from the short message
    // lines, Monday first.
    std::vector<OrderGroup> rows(7);
    for (int day = 0; day < 7; ++day) {
        rows[static_cast<std::size_t>(day)].label =
            terminal.fixedTexts.weekdays[static_cast<std::size_t>(day)];
        rows[static_cast<std::size_t>(day)].chartLabel = terminal.Message(kMsgMondayShort + day).trimmed();
    }
    for (const AListKas* order : orders) {
        const int day = ToQDate(order->Dat).dayOfWeek();
        if (day >= 1 && day <= 7) {
            rows[static_cast<std::size_t>(day - 1)].sums.Add(terminal.settings, *order);
        }
    }
    return rows;
}

}  // namespace

void OrderGroupSums::Add(const Settings& settings, const AListKas& order) {
    ++orders;
    // Rounding after each addition keeps every running sum at money precision, so totals match the
    // sum of the rounded rows.
    sum = RoundMoney(settings, sum + order.Sum_Itg);
    dishes = RoundQuantity(dishes + order.KolBl);
    service = RoundMoney(settings, service + order.Obsluz);
    discount = RoundMoney(settings, discount + order.SumSkid);
}

// Merges a whole row's sums; the report totals are built this way from the rows.
void OrderGroupSums::Add(const Settings& settings, const OrderGroupSums& other) {
    orders += other.orders;
    sum = RoundMoney(settings, sum + other.sum);
    dishes = RoundQuantity(dishes + other.dishes);
    service = RoundMoney(settings, service + other.service);
    discount = RoundMoney(settings, discount + other.discount);
}

std::vector<OrderGroup> GroupOrdersByPeriod(const Terminal& terminal, int grouping) {
    const std::vector<const AListKas*> orders = OrdersInPeriodByTime(terminal, terminal.cash.ChosenPeriod());
    // Any value not listed here, including kGroupByDays, falls through to grouping by days below.
    switch (grouping) {
        case kGroupByWeeks:
            return GroupInTimeOrder(terminal, orders, ByWeeks());
        case kGroupByMonths:
            return GroupInTimeOrder(terminal, orders, ByMonths(terminal));
        case kGroupByCashDays:
            return GroupInTimeOrder(terminal, orders, ByCashDays(terminal));
        case kGroupByHours:
            return ByHoursOfTheDay(terminal, orders);
        case kGroupByWeekdays:
            return ByWeekdays(terminal, orders);
        default:
            break;
    }
    std::vector<OrderGroup> rows = GroupInTimeOrder(terminal, orders, ByDays(terminal));
    // The first day may begin part way through: its row tells from what moment it counts.
    if (!rows.empty()) {
        // The first row's label is replaced by the exact date and time of the earliest order.
        // `rows` is non-empty only when `orders` is, so front() is valid here.
        rows.front().label =
            ToQDateTime(orders.front()->Dat).toString(QStringLiteral("dd.MM.yyyy  hh:mm:ss"));
    }
    return rows;
}

std::vector<OrderGroup> HourlyOrderGroups(const Terminal& terminal, TDateTime now) {
    const QTime time = ToQTime(now);
    // The next full hour: today at the current hour + 1, tomorrow 00:00 after 23:00.
    const TDateTime end = DatePart(now) + (time.hour() + 1) / 24.0;
    // With end = 15:00, 37 hours earlier is 02:00 of the previous day.
    const TDateTime start = end - kHourlyReportHours / 24.0;
    std::vector<OrderGroup> rows(kHourlyReportHours);
    for (int i = 0; i < kHourlyReportHours; ++i) {
        // Row i starts i hours after `start`; the last row starts one hour before `end`.
        const QDateTime hourStart = ToQDateTime(start + i / 24.0);
        rows[static_cast<std::size_t>(i)].label = hourStart.toString(QStringLiteral("dd.MM  hh:mm"));
        rows[static_cast<std::size_t>(i)].chartLabel = hourStart.toString(QStringLiteral("hh"));
    }
    // The checks are fetched for this window alone, not for the period chosen in the dialog.
    for (const AListKas* record : PaidChecksOf(terminal, ReportPeriod{start, end})) {
        const qint64 ms = MsBetween(start, record->Dat);
        // The row is the whole number of hours from the start. With start at 02:00 the day before,
        // a check at 14:30 today is 36.5 h in and goes to row 36. A check exactly at `end` is
        // excluded.
        if (ms >= 0 && ms < kHourlyReportHours * kMsPerHour) {
            rows[static_cast<std::size_t>(ms / kMsPerHour)].sums.Add(terminal.settings, *record);
        }
    }
    return rows;
}

}  // namespace qv
