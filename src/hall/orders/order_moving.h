#pragma once

// Moving lines of the current order, or the whole order, to another table and check. The target is
// typed as a table number, a point and a check number ("5.2": table 5, its second check; "5": its
// first check).

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

#include "model/money.h"
#include "model/services.h"
#include "model/types.h"

namespace qv {

class Terminal;
struct CheckTabStrip;

// A place to move to: table and check index, both from 0.
struct MoveTarget {
    int tableIndex = 0;
    int checkIndex = 0;

    bool operator==(const MoveTarget&) const = default;
};

// The target a typed value names: the value × 10, three decimals kept, gives the table number
// before its last digit and the check number as that digit (0 counts as the first check). Nothing
// for a table outside 1..`tableCount` or a value that is not a number.
std::optional<MoveTarget> MoveTargetFromValue(Real value, int tableCount);
// The same for a typed text; an unreadable text names no target.
std::optional<MoveTarget> MoveTargetFromText(const QString& text, int tableCount,
                                             QChar separator = SystemDecimalSeparator());

// "Перенести блюдо на другой столик": the selected lines go to the typed target, the last first,
// joining an equal line there (same dish, notes and modifier) unless merging is off. The moving
// password is asked when its switch is on and a selected line was sent or the bill printed, else
// the order rule. The target is asked on the keypad with touch control (mode "t", answered with the
// table number and check digit as one whole number, e.g. 52 for 5.2) or in an input box; a wrong one is
// reported (message 522). A delivery check is no target. The target becomes the current table and check.
// Returns whether lines moved.
bool MoveLines(Terminal& terminal, const std::vector<int>& selectedRows,
               QChar separator = SystemDecimalSeparator());

// "Перенести заказ на другой столик": the whole current order goes to the typed target. A target
// with lines is confirmed first (message 523) and then receives the lines, equal ones joined, with
// the larger discount and the sums of the service charge, advance, cash, change and guests. The
// check the order is on is no target (message 522), nor is a delivery check. The source check is
// reset and the target becomes current. Returns whether the order moved.
bool MoveOrder(Terminal& terminal, QChar separator = SystemDecimalSeparator());

}  // namespace qv
