/*
 * Records that a check changed and queues its table so that each table is redrawn once per
 * command. MarkOrderChanged stamps the check and clears its stored flag. Depending on the kind of
 * change, it also drops the printed bill and a hand-set service charge. It then marks the table
 * state dirty and queues the table through RedrawTable. TellViewsOfChangedTables later empties
 * that queue and emits tableChanged for each table in it.
 */
#include "model/order_change.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/clock.h"
#include "model/money.h"
#include "model/records.h"
#include "model/terminal.h"

namespace qv {

bool PercentServiceMethod(const Settings& settings) {
    return EffectiveServiceMethod(settings) == kServicePercent;
}

void MarkOrderChanged(Terminal& terminal, int tableIndex, AListStol& order, OrderChange change,
                      std::optional<TDateTime> at) {
    if (change != OrderChange::Arrangement) {
        // A payment passes its own moment, so the check's stamp equals the payment's. Otherwise
        // the terminal clock's current time is taken.
        order.DAT_IZM = at ? *at : CurrentTime(terminal);
    }
    order.ZapBD = false;
    if (change == OrderChange::Bill || change == OrderChange::Lines) {
        order.BPChek = false;
    }
    // With the percent method, clearing IzmObsl makes OrderTotals compute the charge from the new
    // lines. Fixed and per-guest charges set by hand stay as they are.
    if (change == OrderChange::Lines && PercentServiceMethod(terminal.settings)) {
        order.IzmObsl = false;
    }
    terminal.run.TableStateDirty = true;
    RedrawTable(terminal, tableIndex);
}

void RedrawTable(Terminal& terminal, int tableIndex) {
    std::vector<int>& pending = terminal.hall.TablesToRedraw;
    // The linear search keeps each table once in the queue, in the order it was first marked.
    if (std::find(pending.begin(), pending.end(), tableIndex) == pending.end()) {
        pending.push_back(tableIndex);
    }
}

void TellViewsOfChangedTables(Terminal& terminal) {
    // A view redrawn here may start another command that marks tables: take the list first.
    const std::vector<int> tables = std::exchange(terminal.hall.TablesToRedraw, {});
    for (const int tableIndex : tables) {
        emit terminal.notifications.tableChanged(tableIndex);
    }
}

void StampLine(const AListStol& order, AListStolB& line) {
    line.DAT_IZM = order.DAT_IZM;
}

}  // namespace qv
