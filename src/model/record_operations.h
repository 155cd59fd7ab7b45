#pragma once

#include "model/records.h"
#include "model/settings.h"

namespace qv {

class Terminal;

// Puts a line into its fresh state: no dish, quantity 1, portion 100, price 0, discounts off.
void InitOrderLine(AListStolB& line);

// Whether a reset check keeps its waiter: staff data recorded in orders, the worker kept after
// payment, and staff identified by password, assigned to tables or extra table properties on.
bool KeepsWaiterOnReset(const Settings& settings);

// Puts a check into its fresh state (one guest, nothing to write, no number, card or delivery).
// The waiter is cleared when `forceClearWaiter` is set or the settings do not keep it. With
// `createLineList` the check gets an empty line list and the lines it held are freed (a caller
// handing them on moves them out first); without it the lines stay.
void InitOrder(const Settings& settings, AListStol& order, bool forceClearWaiter, bool createLineList);

// Copies the dish's identity and prices into the line; quantity, notes, modifier and marks stay.
void FillLineFromDish(AListStolB& line, const AListBl& dish);

void CopyDish(AListBl& destination, const AListBl& source);
void CopyOrderLine(AListStolB& destination, const AListStolB& source);
// Copies every field; the two entries then share one line list, which goes with the last of them.
void CopyCashEntry(AListKas& destination, const AListKas& source);

// One order reached through its table and check index. Empty (false) when an index lies outside
// the lists.
struct OrderRef {
    AListStolK* table = nullptr;
    OwnedList<AListStol>* checks = nullptr;
    AListStol* order = nullptr;
    OwnedList<AListStolB>* lines = nullptr;

    explicit operator bool() const { return order != nullptr; }
};

// The one way to reach an order. An index outside the lists yields an empty reference, no error.
OrderRef GetOrder(Terminal& terminal, int tableIndex, int checkIndex);

// The first dish with this id, dish types in list order, then dishes in menu order; null if none.
AListBl* FindDish(Terminal& terminal, Integer id);
const AListBl* FindDish(const Terminal& terminal, Integer id);

// Frees every record of the list and empties it.
template <class List>
void ClearRecordList(List& list) {
    list.clear();
}

// Empties the cash drawer. Line lists shared with an entry elsewhere stay with that entry.
void ClearCashList(Terminal& terminal);

// Empties a list of cash entries (the order history) and with every entry that has a delivery
// removes the first delivery of that id from DeliveryList.
void ClearHistoryList(Terminal& terminal, OwnedList<AListKas>& list);

// Empties the kitchen screen's order list and tells the screen to hide its panels.
void ClearKitchenOrders(Terminal& terminal);

// When the stop list is in use and counts dishes, a dish that is on, not unlimited and has no
// stock left is switched off and marked changed. Returns whether it was switched off.
bool ApplyStopListOnLoad(const Settings& settings, AListBl& dish);

// The colour for a new kitchen panel: the pool entry used longest ago (the first of equals),
// which is stamped with the current time. 0 (black) when the pool is empty.
Integer TakePanelColour(Terminal& terminal);

// Gives the check the next check number when it has none yet (NChek below 1). Numbers run
// 1..999999: after 999999, or from a counter outside that range, the next number is 1. Returns the
// check's number.
Integer AssignCheckNumber(Terminal& terminal, AListStol& order);

// Sets the check-number counter to the largest number held by any check; 0 when that lies
// outside 0..999999. Start-up calls it when AutoCheckNumber is on.
void SetCheckCounterFromOrders(Terminal& terminal);

// The first id for dishes created without the database: the largest dish id plus 3.
Integer NextLocalDishIdFromCatalogue(const Terminal& terminal);

}  // namespace qv
