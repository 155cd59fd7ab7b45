#pragma once

// "Фото" of the order list: the picture of the focused line's dish.

#include <QString>
#include <optional>

#include "model/types.h"

namespace qv {

class Terminal;

// What the picture window shows for a dish: kind 1 (a dish), its id, its name as the title and its
// picture file name.
struct DishPicture {
    int kind = 1;
    Integer dishId = 0;
    QString title;
    QString fileName;

    bool operator==(const DishPicture&) const = default;
};

// The picture of the dish of the line on `focusedRow` of the current check, the dish looked up on
// the menu by id. Nothing for a row that is no line or a dish no longer on the menu.
std::optional<DishPicture> FocusedLinePicture(Terminal& terminal, int focusedRow);

}  // namespace qv
