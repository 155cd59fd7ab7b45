#pragma once

// Where the commands that change an order reach the parts of the program outside the hall: the
// action log, the customer display, the order history file, the refusal checks of the kitchen,
// the shared database and the local data file. Any outlet may be empty: the command then goes
// without it.

#include <QString>
#include <functional>
#include <vector>

#include "model/records.h"
#include "model/services.h"
#include "model/types.h"

namespace qv {

struct OrderCommandHooks {
    // An action-log entry: action code, object kind (0 none, 9 order), object id, text.
    std::function<void(int code, int objectKind, Integer objectId, const QString& text)> logAction;
    // The two lines of the customer display.
    std::function<void(const QString& firstLine, const QString& secondLine)> showOnCustomerDisplay;
    // The order history file (removed dishes live there) is to be saved now.
    std::function<void()> saveHistory;
    // Refusal checks for the current table and check, one item per line taken back.
    std::function<void(const std::vector<RefusalItem>& items)> printRefusal;
    // The changed order is to reach the shared database now (database mode, orders added
    // automatically); the next refresh cycle writes it otherwise.
    std::function<void()> syncOrders;
    // The local data file is to be saved now.
    std::function<void()> saveLocalData;
};

}  // namespace qv
