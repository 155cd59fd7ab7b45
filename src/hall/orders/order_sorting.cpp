/*
 * Sorts the lines of the current editable check in place by a clicked column of the order list.
 * The hall's editing state remembers the column and direction, so a repeat click on the same
 * column flips the direction. CompareLines gives a three-way result for each sortable column, and
 * SortsLines limits clicks to those columns. The stable sort keeps lines that are equal in the
 * column in their previous order. The sorted check is then marked changed as an arrangement, and
 * the order command is finished.
 */
#include "hall/orders/order_sorting.h"

#include <algorithm>
#include <functional>

#include "hall/orders/order_editing.h"
#include "hall/orders/order_view.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Orders two lines by the column, ascending; 0 when they are equal in it.
int CompareLines(const Settings& s, OrderColumn column, const AListStolB& a, const AListStolB& b,
                 QChar separator) {
    // Uses only `<`, so two equal values give 0 and the stable sort leaves such lines as they
    // were.
    const auto compareValues = [](Real x, Real y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
        case OrderColumn::Name:
            return a.Naim.compare(b.Naim, Qt::CaseInsensitive);
        case OrderColumn::Quantity:
            return compareValues(a.Kol, b.Kol);
        // Compares the rounded product, not the stored portion: portion 0.5 with quantity 3 is
        // compared as 1.5.
        case OrderColumn::Portions:
            // The column shows the portions of the line: portion × quantity.
            return compareValues(RoundPortion(a.Porc * a.Kol, separator),
                                 RoundPortion(b.Porc * b.Kol, separator));
        case OrderColumn::Price:
            return compareValues(a.Cena, b.Cena);
        case OrderColumn::Amount:
            // Compares what the amount column shows: quantity 2 at price 1.5 is compared as the
            // rounded 3.
            return compareValues(RoundMoney(s, a.Kol * a.Cena, separator),
                                 RoundMoney(s, b.Kol * b.Cena, separator));
        default:
            return 0;
    }
}

// Relies on Name to Amount being contiguous in OrderColumn (1 to 5), so Number, Responsible and
// Note are refused.
bool SortsLines(int column) {
    return column >= static_cast<int>(OrderColumn::Name) && column <= static_cast<int>(OrderColumn::Amount);
}

}  // namespace

bool SortOrderLines(Terminal& terminal, int column, QChar separator) {
    const OrderRef ref = EditableCurrentOrder(terminal);
    if (!ref) {
        return false;
    }
    // A click on a column that does not sort only asks for a redraw, and it leaves the remembered
    // sort column and direction as they were.
    if (!SortsLines(column)) {
        emit terminal.notifications.orderViewChanged();
        return false;
    }
    const Settings& s = terminal.settings;
    AListStol& order = *ref.order;
    // Returns before the sort state is touched, so the next click on this column still starts
    // ascending.
    if (order.PLStol.empty() || s.CheckBox_NeSumBlDoZk) {
        return false;
    }
    OrderEditingState& state = terminal.hall.editing;
    // A first click on Price sorts ascending, and a second click on Price sorts descending. A
    // click on another column resets to ascending.
    state.sortDescending = state.sortColumn == column ? !state.sortDescending : false;
    state.sortColumn = column;
    const OrderColumn by = static_cast<OrderColumn>(column);
    const bool descending = state.sortDescending;
    std::stable_sort(order.PLStol.begin(), order.PLStol.end(),
                     [&](const std::unique_ptr<AListStolB>& a, const std::unique_ptr<AListStolB>& b) {
                         const int compared = CompareLines(s, by, *a, *b, separator);
                         // Descending tests `compared > 0` rather than reversing the sorted
                         // result, so equal lines keep their relative order both ways.
                         return descending ? compared > 0 : compared < 0;
                     });
    MarkOrderChanged(terminal, terminal.hall.CurrentTableIndex, order, OrderChange::Arrangement);
    FinishOrderCommand(terminal);
    return true;
}

}  // namespace qv
