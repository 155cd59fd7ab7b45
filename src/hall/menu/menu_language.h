#pragma once

// The language of the menu (`ChooseMenuLanguage`): the base menu or one of the menu languages,
// which renames every dish of the catalogue and every line of the open orders.

#include <QString>
#include <functional>
#include <vector>

#include "model/services.h"
#include "model/types.h"

namespace qv {

class Terminal;

// One item of the menu-language combo (`OfficeComboBox_MultiYzik`). Item 0 is the base menu in the
// program's own language; item k is entry k - 1 of `MenuLanguageList`, every language having its
// item so that items and languages stay aligned. A language whose flag picture is missing shows its
// name alone.
struct MenuLanguageItem {
    QString text;
    QString flagPath;  // empty when there is no flag picture to show

    bool operator==(const MenuLanguageItem&) const = default;
};
std::vector<MenuLanguageItem> MenuLanguageItems(const Terminal& terminal);

// The combo is shown with the multi-language menu on and at least one menu language.
bool MenuLanguageComboVisible(const Terminal& terminal);

// `MenuLanguageId`: 0 for the base menu, else the id of the chosen language; 0 when the chosen
// index names no language.
Integer MenuLanguageId(const Terminal& terminal);

// The shown name for a base name in the chosen language: its translation for the language, or the
// base name itself when there is none.
QString NameInMenuLanguage(const Terminal& terminal, const QString& baseName);

// Choosing item `index` of the combo. Nothing happens for the index already chosen. An index that
// names no language chooses the base menu. Every dish gets its name in the chosen language (its
// base name when there is no translation), every line of every order likewise, the menu and the
// order view are redrawn, the client check template is switched, a beep sounds and the log gets
// code 76 with the language's id and name. Returns the item the combo is to show.
int ChooseMenuLanguage(Terminal& terminal, int index);

}  // namespace qv
