#pragma once

// Where working alone from the terminal's files and working on the shared database differ in what
// the rules do, beside where the data go (which the storage ports decide). Each difference is one
// function here, named for what it decides; the rules ask these and never which mode runs.

#include <QString>

#include "model/types.h"

namespace qv {

struct Settings;

// A name typed by a person (a dish to search, a modifier, a removal reason, a table, a one-off dish,
// a unit) as it is kept: the database's statements take no "!", so it is removed there.
QString CleanTypedName(const Settings& settings, const QString& typed);

// Dish pictures are read from the database (`CheckBox_FotoBD`), not from the picture folder.
bool DishPicturesFromDatabase(const Settings& settings);

// A modifier typed in the modifier window has no id until the catalogue is published to the
// database; it cannot go onto lines before.
bool ModifierWaitsForStoring(const Settings& settings, Integer modifierId);

// Opening a new order is written to the action log (the database's journal records it otherwise).
bool NewOrderLogged(const Settings& settings);

// The dish id of a one-off dish, which is not on the menu.
Integer OneOffDishId(const Settings& settings);

// The stock of the stop list is kept by this terminal: taking it marks the data file changed and
// removing a line gives it back.
bool StockKeptLocally(const Settings& settings);

// Messages to the kitchen and the accountant travel through the database.
bool MessagesAvailable(const Settings& settings);

// A change of the number of tables is always put to the person (the shared database asks only
// when tables hold orders).
bool TableCountChangeConfirmed(const Settings& settings);

// The payment's log entry carries the total.
bool PaymentLogShowsTotal(const Settings& settings);

// A growing card discount climbs its steps at payment on this terminal.
bool GrowingDiscountAtPayment(const Settings& settings);

// A delivery check names the delivery's client and address from the terminal's own lists.
bool DeliveryDetailsOnCheck(const Settings& settings);
// The card's advance is known when a check is listed (not printed).
bool CardAdvanceKnownWhenListed(const Settings& settings);

// The history of orders, closed days and removed dishes is this terminal's own (the order history
// file), so the report period starts at the last closing, the closing report lists the removed
// dishes and a closed day is shown again from it.
bool HistoryKeptLocally(const Settings& settings);
// The closing of the cash day is refused while orders are open (with `CheckBox_ZaprZDpOZ`): only
// this terminal's orders can be seen.
bool OpenOrdersBlockClosing(const Settings& settings);
// The action log report reads this terminal's log file.
bool LogReportAvailable(const Settings& settings);
// Reports that read the shared database are offered.
bool DatabaseReportsOffered(const Settings& settings);
// The period dialog offers "Показать все", the orders of every terminal.
bool ReportsSpanTerminals(const Settings& settings);
// The drawer and the history can be cleared by hand on the cash page.
bool CashClearingOffered(const Settings& settings);

// The function keys name dishes by the ids of the menu just loaded from the data file.
bool HotKeysResolvedFromFile(const Settings& settings);
// The kitchen options that need the database are switched off (returns whether one changed).
bool ForceKitchenOptionsOfFileMode(Settings& settings);
// There is a refresh cycle to run at all: only with the shared database.
bool RefreshCyclesPossible(const Settings& settings);

}  // namespace qv
