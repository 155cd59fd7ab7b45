#pragma once

// The lists the closing report of a cash day shows beside its figures, built for the report period
// from the paid checks of the history: the dishes sold, their sums per responsibility, the staff
// and the dishes removed from orders.

#include <QString>

#include <vector>

#include "cashdesk/sold_dishes.h"
#include "cashdesk/staff_sums.h"
#include "model/records.h"

namespace qv {

class Terminal;

// One run of dishes of the same responsibility and kitchen station.
struct ResponsibilityRow {
    QString label;  // the responsibility, with stations in use " - " and the station's cook
    Real quantity = 0;
    Real net = 0;
};

struct ClosingRows {
    std::vector<SoldDish> dishes;  // by responsibility, then station, then quantity, largest first
    std::vector<ResponsibilityRow> responsibilities;
    std::vector<StaffSums> staff;      // only while staff data are recorded in orders
    std::vector<AListUdalBl> removed;  // file mode: the removals of the period, bounds included
};

// The rows of the closed day `day`, read from the sales ledger over the day's own period (from its
// start `VremNach` to its closing `VremZkr`).
ClosingRows CollectClosingRows(const Terminal& terminal, const AListZDen& day);

}  // namespace qv
