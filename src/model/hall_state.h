#pragma once

// The hall of one terminal: its tables with their checks, the function-key dishes, the table and
// check being worked on, who is signed in, and what the order commands keep between calls.

#include <QString>
#include <algorithm>
#include <vector>

#include "model/hall_prompts.h"
#include "model/records.h"

namespace qv {

// The state the order commands keep between calls.
struct OrderEditingState {
    // While set, dishes are not added: a removal or quantity correction is in progress, or the
    // order is being sent to the kitchen, so that no merged addition interleaves with it.
    bool additionsSuspended = false;
    // Portion, unit and responsible of the last one-off dish, offered for the next one.
    OneOffDish lastOneOffDish;
    // The column the check's lines were last sorted by (-1 none) and whether that was descending.
    int sortColumn = -1;
    bool sortDescending = false;
};

// The check tabs of the table being shown (`PageControlKZ`). A tab stays for a check once it has
// one, until another table is opened, so a check just added keeps its tab while the person looks
// at another one. The commands that open tables and empty checks keep them; the hall page draws
// them.
struct CheckTabStrip {
    int tableIndex = -1;
    std::vector<int> checks;  // check indexes in ascending order

    bool Contains(int checkIndex) const {
        return std::find(checks.begin(), checks.end(), checkIndex) != checks.end();
    }
    void Add(int checkIndex) {
        if (!Contains(checkIndex)) {
            checks.insert(std::lower_bound(checks.begin(), checks.end(), checkIndex), checkIndex);
        }
    }
    // The tabs are shown only when the table has two or more.
    bool Visible() const { return checks.size() >= 2; }
};

struct HallState {
    OwnedList<AListStolK> TableList;     // kTableCount tables, each with kChecksPerTable checks
    OwnedList<AListStolB> HotKeyDishes;  // kHotKeyDishCount slots, ID 0 = empty

    int CurrentTableIndex = 0;  // 0..300
    int CurrentCheckIndex = 0;  // 0..9

    // Sign-in.
    AListOB CurrentUser;      // the signed-in staff member
    QString LastEnteredCode;  // digits of the last password or card code entered
    bool HallSignedOut = false;
    bool OrderEditLocked = false;
    // A card window is open and reads the card reader itself: nobody else asks the reader meanwhile.
    bool CardWindowOpen = false;

    OrderEditingState editing;
    CheckTabStrip CheckTabs;

    // Tables whose checks changed (MarkOrderChanged) since the views were last told of them.
    std::vector<int> TablesToRedraw;
};

}  // namespace qv
