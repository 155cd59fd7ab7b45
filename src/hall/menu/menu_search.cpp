/*
 * Finds dishes by a typed text for the hall's search command. SearchMenu acts only in hall mode
 * with an enabled type list. It suspends the bar-code field through the shared BarCodeFieldState,
 * asks for the text, cleans and upper-cases it, and hands it to SearchDishes, which scans the
 * switched-on catalogue.
 */
#include "hall/menu/menu_search.h"

#include <algorithm>

#include "hall/access/work_modes.h"
#include "hall/menu/bar_codes.h"
#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/terminal.h"
#include "model/text_cleaning.h"

namespace qv {

namespace {

bool DishMatches(const AListBl& dish, const QString& upperText) {
    // Each field is upper-cased for the comparison and the caller upper-cases the text, so the
    // match ignores case.
    return dish.Naim_Bl.toUpper().contains(upperText) || dish.Naim_nBl.toUpper().contains(upperText) ||
           dish.Strih.toUpper().contains(upperText);
}

}  // namespace

ShownDishList SearchDishes(const Terminal& terminal, const QString& upperText) {
    ShownDishList found;
    // An empty text is contained in every string and would match every dish, so it finds none
    // instead.
    if (upperText.isEmpty()) {
        return found;
    }
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (!type || !type->Tip_Isp) {
            continue;
        }
        for (const auto& dish : type->Bludi) {
            if (dish && dish->Blud_Isp && DishMatches(*dish, upperText)) {
                found.push_back(dish.get());
            }
        }
    }
    // stable_sort keeps the catalogue order among dishes whose names compare equal without regard
    // to case.
    std::stable_sort(found.begin(), found.end(), [](const AListBl* a, const AListBl* b) {
        return QString::compare(a->Naim_Bl, b->Naim_Bl, Qt::CaseInsensitive) < 0;
    });
    return found;
}

std::optional<ShownDishList> SearchMenu(Terminal& terminal, BarCodeFieldState& barCodeField,
                                        bool typeListEnabled) {
    if (terminal.run.CurrentMode != kModeHall || !typeListEnabled) {
        return std::nullopt;
    }
    // The suspension is set before the prompt; on this path only the empty-text branch clears it.
    barCodeField.suspended = true;
    const std::optional<QString> typed = terminal.prompts().AskText(
        terminal.Message(kMsgMenuSearch), terminal.Message(kMsgSearch) + QStringLiteral(": "), QString());
    if (!typed) {
        return std::nullopt;
    }
    const QString text = CleanTypedName(terminal.settings, *typed).toUpper();
    if (text.isEmpty()) {
        barCodeField.suspended = false;
        return std::nullopt;
    }
    ShownDishList found = SearchDishes(terminal, text);
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    return found;
}

}  // namespace qv
