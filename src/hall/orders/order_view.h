#pragma once

// The rows the hall shows for the current check: its lines, then the discount, service and total
// rows with blank rows between them, computed with the money arithmetic; and the texts and colours of
// those rows in the order list.

#include <QChar>
#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/money.h"
#include "model/records.h"

namespace qv {

class Terminal;

// What a row of the order view is. Lines are told from the rows the view adds by this kind, never by
// a name, so no dish name can pass for a discount or a service row.
enum class OrderViewRowKind { Line, Separator, Discount, Service, Total };

// Dish id of the blank separator rows and of the total row.
inline constexpr Integer kOrderViewBlankDishId = -100;

struct OrderViewRow {
    OrderViewRowKind kind = OrderViewRowKind::Line;
    int lineIndex = -1;  // position of the line in the check; -1 for the rows the view adds
    // A copy of the line. The added rows have quantity 0 and: a separator dish id -100, portion 0,
    // price 0; the discount row the percent as portion and the discount amount as price; the service
    // row portion 10 and the service amount as price; the total row dish id -100 and the total as
    // price.
    AListStolB line;
};

// How the staff combo (`OfficeComboBoxOB`) follows the current check.
struct WaiterComboState {
    std::optional<QString> select;  // the name to select (empty: no selection); nothing: keep it
    bool disable = false;           // fixed assignment: the table's staff member, not to be changed
};

struct OrderView {
    bool hasOrder = false;           // the current check exists and has lines
    std::vector<OrderViewRow> rows;  // `OrderViewList`
    int lineCount = 0;               // the first rows are the check's lines
    OrderSums sums;                  // zero without lines
    Real total = 0;                  // the rounded total of the check
    QString totalText;               // for the total label when the total is shown outside the list
    QString tableLabel;              // `Label_Stol`
    int guestItem = -1;              // entry of the guests combo; -1 for none
    WaiterComboState waiter;
};

// Rebuilds the view of the current check (`RebuildOrderView`). The check's waiter role follows the
// staff member shown for it and its service charge is recomputed (0 while the charge is off), so the
// check is changed in those two fields. `checkTabsShown` adds the check number to the table label.
OrderView RebuildOrderView(Terminal& terminal, bool checkTabsShown,
                           QChar separator = SystemDecimalSeparator());

// Columns of the order list (`ListView3`).
enum class OrderColumn { Number, Name, Quantity, Portions, Price, Amount, Responsible, Note };
inline constexpr int kOrderColumnCount = 8;

// The cell texts of one row: a line shows its number from 1, name, quantity, portions (with the unit
// when that is wanted), price, amount, the role responsible for it and its notes with the modifier;
// the discount, service and total rows put their caption under the price and the amount beside it; a
// separator, and a total of 0, shows nothing.
std::array<QString, kOrderColumnCount> OrderRowTexts(const Terminal& terminal, const OrderViewRow& row,
                                                     QChar separator = SystemDecimalSeparator());

// The notes of a line as the order list shows them, with its modifier.
QString LineNotesText(const Terminal& terminal, const AListStolB& line);

// The background of a row, for line rows only: the colour of the responsible role, overridden by the
// line's state (cook later, take away, ready, served; the last that applies wins). Invalid for no
// colour of its own.
QColor OrderRowBackground(const Settings& settings, const OrderViewRow& row);

}  // namespace qv
