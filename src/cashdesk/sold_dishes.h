#pragma once

// The dishes sold in the report period: every line of every paid check, summed per dish, as the
// dish reports and the closing report of a cash day list them.

#include <QString>

#include <vector>

#include "model/types.h"
#include "ports/sales_ledger.h"

namespace qv {

class Terminal;

// One dish sold in the period: the sums of its lines and what its first line says of it.
struct SoldDish {
    Integer id = 0;
    QString name;
    Real price = 0;
    Byte responsible = 0;
    Integer station = 0;
    Real purchasePrice = 0;
    Real quantity = 0;
    Real net = 0;
    Real profit = 0;
};

struct SoldDishes {
    std::vector<SoldDish> dishes;
    Real netTotal = 0;
    Real profitTotal = 0;
};

// Every line of every paid check of the period, summed per dish. Lines without a dish (a one-off
// line of id 0) count in no row and in no total. With purchase prices known the dishes earning
// least come first; otherwise the best sellers.
SoldDishes SumSoldDishes(const Terminal& terminal, const ReportPeriod& period);

// Who answers for a dish, in the running language; an unknown code counts as the kitchen's.
QString ResponsibleName(const Terminal& terminal, Byte responsible);

// The cook of the kitchen station with this id; empty when there is none.
QString StationName(const Terminal& terminal, Integer station);

}  // namespace qv
