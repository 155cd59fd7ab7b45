/*
 * Sums the lines of paid checks per dish for a period and gives the names the dish reports print
 * beside them. SumSoldDishes walks PaidChecksOf with a hash from dish id to row, so each dish gets
 * one row in the order it is first seen. It then sorts the rows.
 */
#include "cashdesk/sold_dishes.h"

#include <QHash>

#include <algorithm>

#include "cashdesk/report_period.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

const QChar kPoint = QLatin1Char('.');

}  // namespace

SoldDishes SumSoldDishes(const Terminal& terminal, const ReportPeriod& period) {
    const Settings& s = terminal.settings;
    SoldDishes sold;
    QHash<Integer, std::size_t> rowOfDish;
    for (const AListKas* record : PaidChecksOf(terminal, period)) {
        for (const auto& line : *record->PLStol) {
            // A line of id 0 or below is skipped before any sum, so it reaches neither a row nor a
            // total.
            if (line->ID <= 0) {
                continue;
            }
            const Real net = RoundMoney(s, LineAmountAfterDiscount(s, *line, record->Skidka, kPoint), kPoint);
            // Profit counts only when the purchase price is at least 0.01. Example: quantity 3,
            // net 30.00 and purchase price 6.00 give a profit of 12.00; a purchase price of 0
            // gives 0.
            const Real profit =
                line->CenaKalk >= 0.01 ? RoundMoney(s, net - line->CenaKalk * line->Kol, kPoint) : 0.0;
            auto found = rowOfDish.constFind(line->ID);
            if (found == rowOfDish.constEnd()) {
                // A row's name, price and codes come from the first line seen for the dish. Later
                // lines only add to its sums.
                found = rowOfDish.insert(line->ID, sold.dishes.size());
                sold.dishes.push_back(
                    SoldDish{line->ID, line->Naim, line->Cena, line->Otvets, line->OtvKuh, line->CenaKalk});
            }
            SoldDish& dish = sold.dishes[*found];
            dish.quantity = RoundQuantity(dish.quantity + line->Kol, kPoint);
            dish.net = RoundMoney(s, dish.net + net, kPoint);
            dish.profit = RoundMoney(s, dish.profit + profit, kPoint);
            sold.netTotal = RoundMoney(s, sold.netTotal + net, kPoint);
            sold.profitTotal = RoundMoney(s, sold.profitTotal + profit, kPoint);
        }
    }
    // The least-profit-first order needs both takings and a profit above 0.01. stable_sort keeps
    // the first-seen order among equal keys.
    if (sold.netTotal >= 0.01 && sold.profitTotal > 0.01) {
        std::stable_sort(sold.dishes.begin(), sold.dishes.end(),
                         [](const SoldDish& a, const SoldDish& b) { return a.profit < b.profit; });
    } else {
        std::stable_sort(sold.dishes.begin(), sold.dishes.end(),
                         [](const SoldDish& a, const SoldDish& b) { return a.quantity > b.quantity; });
    }
    return sold;
}

QString ResponsibleName(const Terminal& terminal, Byte responsible) {
    const auto& names = terminal.fixedTexts.roleNames;
    // An out-of-range code reads the kitchen's name instead of indexing past the list.
    return names[responsible < names.size() ? responsible : kResponsibleKitchen];
}

QString StationName(const Terminal& terminal, Integer station) {
    for (const auto& kitchen : terminal.catalogue.StationList) {
        if (kitchen->ID == station) {
            return kitchen->Povar;
        }
    }
    return {};
}

}  // namespace qv
