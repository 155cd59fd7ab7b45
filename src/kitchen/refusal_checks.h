#pragma once

// Refusal checks: what the kitchen had received and is now taken back, printed as "Отказ от блюда"
// on the printers that had received it. Nothing is printed with `CheckBox_ChekUdlBl` off.

#include <vector>

#include "kitchen/dispatch_run.h"
#include "model/services.h"

namespace qv {

class Terminal;

// A refusal of every sent quantity of the current order that belongs to `role` and `station` (0 for
// a role's own check), on `printer`.
void PrintOrderRefusal(Terminal& terminal, DispatchRun& run, Byte role, Integer station,
                       const QString& printer, const QString& title, const QString& stationFile);

// One refusal check per item, for the current order, on every printer its line went to: its station
// (or else the kitchen's), the role's printer and the duplicates.
void PrintRefusalChecks(Terminal& terminal, const std::vector<RefusalItem>& items);

// The current order is removed whole: one refusal per station and role printer of all it had sent.
void PrintWholeOrderRefusal(Terminal& terminal);

}  // namespace qv
