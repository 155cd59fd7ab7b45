#pragma once

// The kitchen side of a terminal: the orders on the kitchen screen, the colours its panels take,
// and the roles whose dishes the screen shows.

#include <QStringList>
#include <array>
#include <vector>

#include "model/records.h"

namespace qv {

struct KitchenState {
    OwnedList<AListKuhn> KitchenOrderList;
    std::vector<PanelColour> PanelColourPool;  // kPanelColourCount entries
    // Roles whose dishes the kitchen screen shows: kitchen, barman, waiter, cashier.
    std::array<bool, 4> KitchenScreenRoleFlags{true, false, false, false};
    // Check templates (of service and guest's checks) found unreadable and already reported, by the
    // problem's text: each is told once, the built-in template prints meanwhile.
    QStringList ReportedTemplateProblems;
};

}  // namespace qv
