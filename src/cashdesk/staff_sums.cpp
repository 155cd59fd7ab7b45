/*
 * Sums paid checks per staff member, keyed by the trimmed Naim_OB of each check. SumByStaff keeps
 * the members in the order of their first check and hands each check to StaffSums::Add. Add counts
 * orders, guests and service, and sums the line amounts before and after discount, both overall
 * and per responsible code. Discount and Takings are derived from those sums.
 */
#include "cashdesk/staff_sums.h"

#include <algorithm>

#include "cashdesk/report_period.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

void StaffSums::Add(const Settings& settings, const AListKas& order) {
    ++orders;
    guests += order.Klient;
    service = RoundMoney(settings, service + order.Obsluz);
    // A check without a line list still counts as an order, with its guests and service.
    if (!order.PLStol) {
        return;
    }
    for (const auto& line : *order.PLStol) {
        if (!line) {
            continue;
        }
        const Real after = LineAmountAfterDiscount(settings, *line, order.Skidka);
        const Real before = line->Cena * line->Kol;
        netTotal = RoundMoney(settings, netTotal + after);
        grossTotal = RoundMoney(settings, grossTotal + before);
        // A code beyond the per-responsible arrays counts only in the overall totals.
        if (line->Otvets < net.size()) {
            net[line->Otvets] = RoundMoney(settings, net[line->Otvets] + after);
            gross[line->Otvets] = RoundMoney(settings, gross[line->Otvets] + before);
        }
    }
}

Real StaffSums::Discount(const Settings& settings) const {
    // Example: gross 100.00 and net 90.00 give a discount of 10.00.
    return RoundMoney(settings, grossTotal - netTotal);
}

Real StaffSums::Takings(const Settings& settings) const {
    return RoundMoney(settings, netTotal + service);
}

std::vector<StaffSums> SumByStaff(const Terminal& terminal, const ReportPeriod& period) {
    std::vector<StaffSums> staff;
    for (const AListKas* record : PaidChecksOf(terminal, period)) {
        // Names that differ only in surrounding blanks share one row.
        const QString name = record->Naim_OB.trimmed();
        auto found =
            std::find_if(staff.begin(), staff.end(), [&name](const StaffSums& s) { return s.name == name; });
        if (found == staff.end()) {
            staff.emplace_back().name = name;
            found = staff.end() - 1;
        }
        found->Add(terminal.settings, *record);
    }
    return staff;
}

}  // namespace qv
