/*
 * Shared helpers for commands that edit the current order. EditableCurrentOrder gives the order
 * only when editing is not locked and the order is not a delivery. MarkOrderChanged stamps the
 * order and clears its flags so it is written again, and FinishOrderCommand then marks the table
 * state dirty, signals redraws and syncs. AdditionsSuspension sets additionsSuspended for its
 * lifetime and restores the earlier value, so suspensions nest. Other helpers pick the selected
 * lines, decide whether a removal is accounted, move the check tabs after a check empties and
 * build the two customer-display lines.
 */
#include "hall/order_editing.h"

#include <QObject>
#include <algorithm>

#include "checks/customer_display.h"
#include "hall/table_board.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kDisplayWidth = 20;  // characters of one customer display line
constexpr Real kLeastQuantity = 0.001;

}  // namespace

AdditionsSuspension::AdditionsSuspension(Terminal& terminal)
    : state_(terminal.hall.editing), previous_(state_.additionsSuspended) {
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
    // A delivery order (ID_Dost above 0) is treated as not editable, the same as no order.
    if (!ref || ref.order->ID_Dost > 0) {
        return {};
    }
    return ref;
}

bool PercentServiceMethod(const Settings& settings) {
    return EffectiveServiceMethod(settings) == kServicePercent;
}

void MarkOrderChanged(Terminal& terminal, AListStol& order, bool linesChanged) {
    order.DAT_IZM = CurrentTime(terminal);
    // Clearing ZapBD makes the order due for writing again. When lines changed, BPChek is cleared
    // as well, and IzmObsl too under the percent service method.
    order.ZapBD = false;
    if (linesChanged) {
        order.BPChek = false;
        if (PercentServiceMethod(terminal.settings)) {
            order.IzmObsl = false;
        }
    }
}

void FinishOrderCommand(Terminal& terminal) {
    terminal.run.TableStateDirty = true;
    emit terminal.notifications.tableChanged(terminal.hall.CurrentTableIndex);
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
        // Rows outside the order or on null lines are dropped, then sort and unique give ascending
        // indexes without duplicates; e.g. rows {3, 1, 3, 9} on five lines give {1, 3}.
        if (row >= 0 && row < lineCount && order.PLStol[row] != nullptr) {
            lines.push_back(row);
        }
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

QString TableCheckText(int tableIndex, int checkIndex) {
    // Indexes are shown counted from 1; e.g. table 0, check 2 gives "1.3".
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
        // Any responsible value other than barman, waiter or cashier falls back to
        // CheckBox_VUchetUdalK.
        default:
            return settings.CheckBox_VUchetUdalK;
    }
}

bool IsSentQuantity(Real sent) {
    return sent >= kLeastQuantity;
}

void ShowFirstCheckAfterEmptied(Terminal& terminal, CheckTabStrip& strip, int tableIndex, int emptiedCheck) {
    const OrderRef first = GetOrder(terminal, tableIndex, 0);
    if (!first) {
        return;
    }
    AListStolK& table = *first.table;
    int shown = 0;
    // The first check that has lines is shown; when none has lines, check 0 is shown.
    for (int j = 0; j < static_cast<int>(table.PLStol.size()); ++j) {
        if (table.PLStol[j] != nullptr && !table.PLStol[j]->PLStol.empty()) {
            shown = j;
            break;
        }
    }
    // When the strip already shows this table, the emptied check's tab is removed and the shown
    // check added; otherwise the strip is rebuilt for the table.
    if (strip.tableIndex == tableIndex) {
        strip.checks.erase(std::remove(strip.checks.begin(), strip.checks.end(), emptiedCheck),
                           strip.checks.end());
        strip.Add(shown);
    } else {
        strip = TabsForTable(terminal, tableIndex);
    }
    // PozZak keeps the table's shown check, and the current check follows it only when this is the
    // current table.
    table.PozZak = static_cast<Byte>(shown);
    if (terminal.hall.CurrentTableIndex == tableIndex) {
        terminal.hall.CurrentCheckIndex = shown;
    }
    emit terminal.notifications.tableChanged(tableIndex);
}

CustomerDisplayText CustomerDisplayForLine(const Terminal& terminal, const QString& name, Real lineAmount,
                                           Real total) {
    const Settings& s = terminal.settings;
    const QString amount = MoneyDisplayText(s, lineAmount);
    // The name gets what is left of 20 characters after the amount and one space; e.g. an
    // 8-character amount leaves 11 for the name, and the padding fills the line to 20 with at
    // least one space.
    const int room = std::max(0, kDisplayWidth - static_cast<int>(amount.size()) - 1);
    const QString shownName = name.left(room);
    const int padding = std::max(1, kDisplayWidth - static_cast<int>(shownName.size() + amount.size()));
    CustomerDisplayText text;
    text.upper = shownName + QString(padding, QLatin1Char(' ')) + amount;
    text.lower = terminal.Message(kMsgTotal) + QStringLiteral(": ") + MoneyDisplayText(s, total);
    return text;
}

void ShowLineOnCustomerDisplay(Terminal& terminal, const QString& name, Real lineAmount, Real total) {
    const CustomerDisplayText text = CustomerDisplayForLine(terminal, name, lineAmount, total);
    ShowOnCustomerDisplay(terminal, text.upper, text.lower);
}

}  // namespace qv
