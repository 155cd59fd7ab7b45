#pragma once

#include <QMetaType>
#include <vector>

#include "model/records.h"
#include "model/types.h"

namespace qv {

// A dish the person chose to put into the current order, decided by the menu commands after their
// guards and questions. The window hands it to the order editing, which adds the line, rebuilds
// the order view and beeps. The dish is named by its id, so that a catalogue reloaded in between
// leaves nothing dangling: a dish that is gone by then is not added.
struct DishToAdd {
    Integer dishId = 0;
    Real quantity = 1;
    bool merge = true;  // an equal line of the order may take the quantity
};

// The dishes the menu panel offers now (`ShownDishList`): entry k is item k of the dish list or of
// the picture strip. The dishes belong to the catalogue; the list is rebuilt whenever the
// catalogue or the selected type changes.
using ShownDishList = std::vector<const AListBl*>;

}  // namespace qv

Q_DECLARE_METATYPE(qv::DishToAdd)
