#pragma once

// The paid checks of the order history gathered into rows of "Заказы по" and of the hourly report:
// by days, weeks, months, cash days, hours of the day or days of the week, or by the last 37 hours.

#include <QString>

#include <vector>

#include "model/records.h"

namespace qv {

class Terminal;
struct Settings;

// What a row of orders adds up. Money sums are rounded after every addition.
struct OrderGroupSums {
    int orders = 0;
    Real sum = 0;       // `Sum_Itg`
    Real dishes = 0;    // `KolBl`
    Real service = 0;   // `Obsluz`
    Real discount = 0;  // `SumSkid`

    void Add(const Settings& settings, const AListKas& order);
    void Add(const Settings& settings, const OrderGroupSums& other);
};

struct OrderGroup {
    QString label;       // the row's label
    QString chartLabel;  // the short label under the row's bar in the diagram
    OrderGroupSums sums;
};

// The history orders of the report period grouped by `grouping` (`PeriodGroupingValue`), in time
// order. Days, weeks, months and cash days give a row per group that has orders; hours of the day
// and days of the week give every hour (00..23) and every weekday (Monday..Sunday).
std::vector<OrderGroup> GroupOrdersByPeriod(const Terminal& terminal, int grouping);

inline constexpr int kHourlyReportHours = 37;

// The 37 hours that end at the next full hour after `now`, oldest first; each holds the history
// orders from its start up to (not including) its end, whatever the report period.
std::vector<OrderGroup> HourlyOrderGroups(const Terminal& terminal, TDateTime now);

}  // namespace qv
