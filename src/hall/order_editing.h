#pragma once

// What the commands that change the current order share: the guard every command passes first, how a change
// marks the check, the common end of a command, and the small rules several commands apply (selected lines,
// accounted roles, the check tabs after a check was emptied, the customer display lines).

#include <QString>
#include <vector>

#include "model/hall_state.h"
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

// The service charge is a percent of the order (EffectiveServiceMethod: per guest without guests
// counts as percent).
bool PercentServiceMethod(const Settings& settings);

// A change of the check: `DAT_IZM` becomes now and it is to be written. When lines changed the
// bill is to be printed again (`BPChek` off) and, with the percent service method, a charge set
// by hand gives way to the computed one.
void MarkOrderChanged(Terminal& terminal, AListStol& order, bool linesChanged);

// The common end of a command that changed the current order: the table-state file is to be
// saved, the current table and the order view are redrawn, the order goes to the database (when
// the terminal does that at once), and a beep sounds when sounds are on.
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
void ShowFirstCheckAfterEmptied(Terminal& terminal, CheckTabStrip& strip, int tableIndex, int emptiedCheck);

// The two lines of the customer display for a line of the order: the name with the line's amount
// at the right end of the first line, "Итого: " and the total on the second.
struct CustomerDisplayText {
    QString upper;
    QString lower;
};
CustomerDisplayText CustomerDisplayForLine(const Terminal& terminal, const QString& name, Real lineAmount,
                                           Real total);
// Shows it on the customer display in use.
void ShowLineOnCustomerDisplay(Terminal& terminal, const QString& name, Real lineAmount, Real total);

}  // namespace qv
