#pragma once

// What the commands that change the current order share: the guard every command passes first,
// the common end of a command, and the small rules several commands apply (selected lines,
// accounted roles, the check tabs after a check was emptied).

#include <QString>
#include <vector>

#include "model/hall_state.h"
#include "model/order_change.h"
#include "model/record_operations.h"
#include "model/records.h"
#include "model/services.h"
#include "model/settings.h"
#include "model/user_prompts.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

// Suspends additions for its lifetime and restores the previous state when it ends.
class AdditionsSuspension {
  public:
    explicit AdditionsSuspension(Terminal& terminal);
    ~AdditionsSuspension();
    AdditionsSuspension(const AdditionsSuspension&) = delete;
    AdditionsSuspension& operator=(const AdditionsSuspension&) = delete;

  private:
    OrderEditingState& state_;
    bool previous_;
};

// The current order when a command may change it: order editing is not locked and the check is
// not a delivery. Empty otherwise.
OrderRef EditableCurrentOrder(Terminal& terminal);

// The common end of a command that changed the current order (MarkOrderChanged): the changed
// tables and the current one are redrawn, then the order view, the order goes to the database
// (when the terminal does that at once), and a beep sounds when sounds are on.
void FinishOrderCommand(Terminal& terminal);

// The line indexes among the selected rows of the order list, ascending and each once: rows at or
// past the number of lines (separator, discount, service, total) never count.
std::vector<int> SelectedLineIndexes(const AListStol& order, const std::vector<int>& selectedRows);

// "table.check", both counted from 1, as log entries write an order.
QString TableCheckText(int tableIndex, int checkIndex);

// Removed dishes of this responsible are recorded (`CheckBox_VUchetUdal` and the role's switch).
// A responsible above 3 counts as the kitchen.
bool RemovalAccountedFor(const Settings& settings, Byte responsible);

// A quantity that counts as sent to the kitchen, or a line that was sent.
bool IsSentQuantity(Real sent);

// After a check of table `tableIndex` lost its last line: the first check of the table with lines
// (else check 0) becomes current and the table's shown check, the emptied check's tab goes, and
// the table is redrawn in the free colour when nothing is left on it. The strip hides itself when
// one tab is left.
void ShowFirstCheckAfterEmptied(Terminal& terminal, int tableIndex, int emptiedCheck);

}  // namespace qv
