#pragma once

// Removing lines from the current order, or the whole order, with the accounting of removed
// dishes, the stock given back and the refusal checks for what the kitchen had already received.

#include <optional>
#include <vector>

#include "model/hall_prompts.h"
#include "model/records.h"
#include "model/services.h"
#include "model/settings.h"
#include "model/user_prompts.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

// The removal window when it is wanted (`CheckBox_VUchetUdalPS`), else an empty choice. Nothing
// when the person cancelled: the removal does not happen.
// With `recorded` false no removal is recorded and nothing is asked: an empty choice.
std::optional<RemovalReasonChoice> AskRemovalReasonWhenWanted(Terminal& terminal, bool recorded = true);

// Whether removing `quantityLeft` of the line (the rest of it staying) is recorded: accounting is
// on for the line's responsible and either every removal counts (`CheckBox_VnUdBlChek` off), the
// bill was printed once, or the kitchen received more than stays.
bool RemovalIsRecorded(const Settings& settings, const AListStol& order, const AListStolB& line,
                       Real quantityLeft);

// Who removes dishes of the order: the check's waiter; with personal passwords the first staff
// member whose password is the last code entered or whose name is the check's waiter.
struct RemovalActor {
    QString name;
    Integer id = 0;
};
RemovalActor WhoRemoves(const Terminal& terminal, const AListStol& order);

// Records `quantity` of the line as removed from check `order` of table `tableIndex`: a removed
// dish record, booked in the sales ledger, and the log entry (code 38). `logObjectId` false writes
// the entry without the staff member's id.
void RecordRemovedDish(Terminal& terminal, int tableIndex, const AListStol& order, const AListStolB& line,
                       Real quantity, const RemovalReasonChoice& reason, bool logObjectId = true);

// "Удалить": removes the selected lines of the current order, the last first. The removal password
// is asked when its switch is on and a selected line was sent or the bill printed, else the order
// rule. With warnings on, each line is confirmed (No keeps it); a cancelled removal window keeps it
// too. Returns whether any line was removed.
bool RemoveSelectedLines(Terminal& terminal, const std::vector<int>& selectedRows);

// "Удалить весь заказ": removes every line of the current order and resets the check, which keeps
// its waiter. With accounting on for one of its lines, and every removal counting, the bill printed
// once or something sent, the removal window is asked once (cancel keeps the order) and the
// accounted lines of a printed bill, or with a sent quantity, are recorded whole. Returns whether
// the order was removed.
bool RemoveWholeOrder(Terminal& terminal);

}  // namespace qv
