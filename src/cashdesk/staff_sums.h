#pragma once

// The paid checks of the report period summed per staff member, as "Заказы по работникам" and the
// closing report of a cash day list them.

#include <QString>

#include <array>
#include <vector>

#include "model/types.h"
#include "ports/sales_ledger.h"

namespace qv {

class Terminal;
struct AListKas;
struct Settings;

// One staff member's line.
struct StaffSums {
    QString name;
    int orders = 0;
    int guests = 0;
    std::array<Real, 4> net{};    // per responsibility, after the discounts
    std::array<Real, 4> gross{};  // per responsibility, at the prices
    Real netTotal = 0;
    Real grossTotal = 0;
    Real service = 0;

    void Add(const Settings& settings, const AListKas& order);
    Real Discount(const Settings& settings) const;
    // What the member's checks took: the lines after the discounts and the service charges.
    Real Takings(const Settings& settings) const;
};

// The staff rows in the order each name first appears.
std::vector<StaffSums> SumByStaff(const Terminal& terminal, const ReportPeriod& period);

}  // namespace qv
