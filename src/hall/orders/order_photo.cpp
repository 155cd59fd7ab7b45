/*
 * Builds the picture description of the dish on the focused line of the current check, looking the
 * dish up by the line's id; a row out of range, an empty row or an unknown dish gives nothing.
 */
#include "hall/orders/order_photo.h"

#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

std::optional<DishPicture> FocusedLinePicture(Terminal& terminal, int focusedRow) {
    const OrderRef ref = GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    if (!ref || focusedRow < 0 || focusedRow >= static_cast<int>(ref.lines->size()) ||
        (*ref.lines)[focusedRow] == nullptr) {
        return std::nullopt;
    }
    const AListBl* const dish = FindDish(terminal, (*ref.lines)[focusedRow]->ID);
    if (dish == nullptr) {
        return std::nullopt;
    }
    return DishPicture{1, dish->ID, dish->Naim_Bl, dish->Foto};
}

}  // namespace qv
