/*
 * Shared pieces of the commands that change the current order. EditableCurrentOrder is the guard
 * each command calls first, and FinishOrderCommand is the common tail: redraw, signals, sync, then
 * a beep. The other functions are small rules used by several commands: selected rows to line
 * indexes, "table.check" text, whether a removal is recorded, the sent threshold, and re-showing a
 * check after one was emptied. AdditionsSuspension sets the shared additionsSuspended flag for a
 * scope and puts back the value it found.
 */
#include "hall/orders/order_editing.h"

#include <QObject>
#include <algorithm>

#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Quantities are kept to three decimals, so anything below this counts as zero.
constexpr Real kLeastQuantity = 0.001;

}  // namespace

AdditionsSuspension::AdditionsSuspension(Terminal& terminal)
    : state_(terminal.hall.editing), previous_(state_.additionsSuspended) {
    // The old value was captured in the initializer before this, so a nested suspension restores
    // true and only the outermost one restores false.
    state_.additionsSuspended = true;
}

AdditionsSuspension::~AdditionsSuspension() {
    state_.additionsSuspended = previous_;
}

OrderRef EditableCurrentOrder(Terminal& terminal) {
    if (terminal.hall.OrderEditLocked) {
        return {};
    }
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    // A missing order and a delivery check (ID_Dost above 0) both give an empty ref, so callers
    // test only the ref.
    if (!ref || ref.order->ID_Dost > 0) {
        return {};
    }
    return ref;
}

void FinishOrderCommand(Terminal& terminal) {
    RedrawTable(terminal, terminal.hall.CurrentTableIndex);
    TellViewsOfChangedTables(terminal);
    emit terminal.notifications.orderViewChanged();
    SyncOrders(terminal);
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
}

std::vector<int> SelectedLineIndexes(const AListStol& order, const std::vector<int>& selectedRows) {
    const int lineCount = static_cast<int>(order.PLStol.size());
    std::vector<int> lines;
    for (const int row : selectedRows) {
        // Rows past the lines and empty slots are dropped. For example, rows {5, 2, 2, 9} of a
        // 6-line order give {2, 5}.
        if (row >= 0 && row < lineCount && order.PLStol[row] != nullptr) {
            lines.push_back(row);
        }
    }
    // Sorted ascending and unique, so a caller can erase from the highest index down without
    // shifting the indexes it still has to visit.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

QString TableCheckText(int tableIndex, int checkIndex) {
    // Table index 0 and check index 1 give "1.2".
    return QStringLiteral("%1.%2").arg(tableIndex + 1).arg(checkIndex + 1);
}

bool RemovalAccountedFor(const Settings& settings, Byte responsible) {
    if (!settings.CheckBox_VUchetUdal) {
        return false;
    }
    switch (responsible) {
        case kResponsibleBarman:
            return settings.CheckBox_VUchetUdalB;
        case kResponsibleWaiter:
            return settings.CheckBox_VUchetUdalO;
        case kResponsibleCashier:
            return settings.CheckBox_VUchetUdalKs;
        // The kitchen and any other value of responsible use the kitchen's switch.
        default:
            return settings.CheckBox_VUchetUdalK;
    }
}

bool IsSentQuantity(Real sent) {
    return sent >= kLeastQuantity;
}

void ShowFirstCheckAfterEmptied(Terminal& terminal, int tableIndex, int emptiedCheck) {
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    const OrderRef first = GetOrder(terminal, tableIndex, 0);
    if (!first) {
        return;
    }
    AListStolK& table = *first.table;
    // Stays 0 when no check of the table has lines.
    int shown = 0;
    for (int j = 0; j < static_cast<int>(table.PLStol.size()); ++j) {
        if (table.PLStol[j] != nullptr && !table.PLStol[j]->PLStol.empty()) {
            shown = j;
            break;
        }
    }
    // When the strip already shows this table, only the emptied tab is removed and the shown one
    // added. Otherwise the whole strip is rebuilt for the table.
    if (strip.tableIndex == tableIndex) {
        strip.checks.erase(std::remove(strip.checks.begin(), strip.checks.end(), emptiedCheck),
                           strip.checks.end());
        strip.Add(shown);
    } else {
        strip = TabsForTable(terminal, tableIndex);
    }
    table.PozZak = static_cast<Byte>(shown);
    if (terminal.hall.CurrentTableIndex == tableIndex) {
        terminal.hall.CurrentCheckIndex = shown;
    }
    emit terminal.notifications.tableChanged(tableIndex);
}

}  // namespace qv
