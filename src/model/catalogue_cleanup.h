#pragma once

// The rules a catalogue is put through as soon as it is loaded, whichever store it came from (the
// local data file or the database): ids and discounts brought into range, records that cannot be
// used dropped, file names of pictures that are not in the photo folder cleared, dishes without
// stock switched off by the stop list, and the settings that depend on the lists made to fit them.

#include <QString>

namespace qv {

class Terminal;
struct Catalogue;
struct Customers;
struct Settings;

// A stored file name is a bare name inside the photo folder whose file is there; anything else is
// no picture.
bool PhotoFileExists(const QString& photoFolder, const QString& name);

// The rules of the catalogue's own lists: a staff id below 1 becomes the member's position + 1, a
// dish discount above 100 is 100, a dish's unit id is taken from the unit of its name, dishes
// without stock are switched off by the stop list (`settings`), removal reasons without text and
// menu languages without a name or without their flag picture are dropped, and the names of
// pictures, check templates and flags missing from `photoFolder` are cleared.
void CleanUpCatalogue(Catalogue& catalogue, const Settings& settings, const QString& photoFolder);

// The photo of a discount-card client missing from `photoFolder` is cleared.
void CleanUpCustomers(Customers& customers, const QString& photoFolder);

// A growing discount needs its steps: without any, the discount kind falls back to fixed.
void FallBackToFixedDiscountWithoutSteps(Settings& settings, const Customers& customers);

// Each function key takes the dish of its stored id (`HotKeyDishes` of the settings); an id the
// menu does not hold empties the key.
void ResolveHotKeyDishes(Terminal& terminal);

// Everything above for a terminal that has just taken over its settings and, when
// `catalogueLoaded`, a new catalogue and customers: the list rules for what was loaded, the
// discount kind, and in file mode the function keys.
void CleanUpAfterLoad(Terminal& terminal, bool catalogueLoaded);

}  // namespace qv
