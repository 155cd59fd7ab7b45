/*
 * Gathers the lists the closing report of a cash day shows, over the day's own period. The dishes
 * sold are sorted so that each responsibility and station forms one run. One sum row is made per
 * run, and staff and removed dishes are added only when the settings allow them.
 */
#include "cashdesk/closing_rows.h"

#include <algorithm>
#include <tuple>

#include "cashdesk/report_period.h"
#include "model/data_mode_policy.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

const QChar kPoint = QLatin1Char('.');

// Label of a run: the responsibility, then " - " and the station. The station is added only when
// Panel_SpisKuh is set and the station name is not empty.
QString RunLabel(const Terminal& terminal, const SoldDish& dish) {
    QString label = ResponsibleName(terminal, dish.responsible);
    if (terminal.settings.Panel_SpisKuh) {
        const QString station = StationName(terminal, dish.station);
        if (!station.isEmpty()) {
            label += QStringLiteral(" - ") + station;
        }
    }
    return label;
}

}  // namespace

ClosingRows CollectClosingRows(const Terminal& terminal, const AListZDen& day) {
    const ReportPeriod period{day.VremNach, day.VremZkr};
    ClosingRows rows;
    rows.dishes = SumSoldDishes(terminal, period).dishes;
    // Quantity is compared b before a, so within one responsibility and station the larger
    // quantities come first. The sort is stable, so ties keep their SumSoldDishes order.
    std::stable_sort(rows.dishes.begin(), rows.dishes.end(), [](const SoldDish& a, const SoldDish& b) {
        return std::tie(a.responsible, a.station, b.quantity) <
               std::tie(b.responsible, b.station, a.quantity);
    });
    for (std::size_t i = 0; i < rows.dishes.size(); ++i) {
        const SoldDish& dish = rows.dishes[i];
        // A run starts at the first dish and wherever the responsibility or the station changes.
        // This works only because of the sort above.
        if (i == 0 || dish.responsible != rows.dishes[i - 1].responsible ||
            dish.station != rows.dishes[i - 1].station) {
            rows.responsibilities.push_back(ResponsibilityRow{RunLabel(terminal, dish)});
        }
        ResponsibilityRow& run = rows.responsibilities.back();
        // The running sums are rounded at each step.
        run.quantity = RoundQuantity(run.quantity + dish.quantity, kPoint);
        run.net = RoundMoney(terminal.settings, run.net + dish.net, kPoint);
    }
    if (terminal.settings.Panel_IspDanBO && !terminal.catalogue.StaffList.empty()) {
        rows.staff = SumByStaff(terminal, period);
    }
    if (HistoryKeptLocally(terminal.settings)) {
        for (const AListUdalBl* removed : terminal.services.ledger().RemovedDishes(terminal, period)) {
            rows.removed.push_back(*removed);
        }
    }
    return rows;
}

}  // namespace qv
