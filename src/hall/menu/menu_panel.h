#pragma once

// The menu panel of the hall: which dish types and dishes it offers, the texts of their items, the
// status text, where a dish's picture lies and adding the selected dish. The widgets show what
// these functions say and pass the person's clicks in.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "hall/menu/menu_dish_to_add.h"
#include "model/records.h"
#include "model/settings.h"

namespace qv {

class Terminal;

// The switched-on dish types (`Tip_Isp`) in list order; item n of the type list is entry n.
std::vector<const AListTip*> SwitchedOnTypes(const Terminal& terminal);

// The names of the switched-on types, as the type list shows them (`FillTypeList`).
QStringList TypeListItems(const Terminal& terminal);

// The switched-on dishes (`Blud_Isp`) of the n-th switched-on type, in menu order (`ShowTypeDishes`).
// Empty for an item outside the type list.
ShownDishList TypeDishes(const Terminal& terminal, int typeItem);

// The text of a dish's item: its shown name, followed by " - " and its price in the money format
// when prices are shown in the list (`CheckBox_DobCenaLB`).
QString DishItemText(const Settings& settings, const AListBl& dish);
QStringList DishItemTexts(const Settings& settings, const ShownDishList& dishes);

// The stock a dish shows in the menu: its stop-list quantity while the stop list counts dishes and
// the dish is not unlimited; nothing otherwise.
std::optional<Real> DishStockShown(const Settings& settings, const AListBl& dish);
// The hint of a dish in the menu: its stock ("Остаток блюда: 3") when it shows one, else empty.
QString DishStockHint(const Terminal& terminal, const AListBl& dish);
// The background of a sold-out dish still on the menu (`CheckBox_CvtNulBl`); invalid for none.
QColor DishItemBackground(const Settings& settings, const AListBl& dish);

// The caption under a dish's picture: the item text while names are shown under pictures
// (`CheckBox_IspFotoBl_Naim`), else empty.
QString DishPictureCaption(const Settings& settings, const AListBl& dish);

// The file of a dish's picture, or empty when the dish is to have none: no picture set, or pictures
// taken only from the database while working in database mode. An absolute path is used as it
// stands; any other is a file of the photo folder. Whether the file exists is not checked here.
QString DishPicturePath(const Terminal& terminal, const AListBl& dish);

// The status text of the panel: "Тип блюда N из M", N the selected type counted from 1 and M the
// number of switched-on types, counted as 0 in the administrator mode.
QString MenuStatusText(const Terminal& terminal, int typeItem);

// How the person asked for the selected dish.
struct DishRequest {
    int selectedIndex = -1;        // index in the shown dishes
    bool orderListEnabled = true;  // the order list (`ListView3`) takes input
    bool askQuantity = false;      // the trigger asks the quantity (Ctrl+Enter item)
    bool ctrlHeld = false;         // the Ctrl key was held while clicking
};

// Adding the selected dish (`AddSelectedDish`): nothing while order editing is locked, while the
// order list is disabled, for a delivery check, when the order rule refuses the password, or when
// no dish is selected. The quantity is 1 unless it is asked (Ctrl held, the trigger asks, or
// `CheckBox_DobBlKol`): with touch control the keypad in mode "k" starting at 1, otherwise an input
// box captioned with the dish's name, prompt message 17 + ": " and "1" preset; cancelling adds
// nothing and an unreadable entry gives 1. A quantity that comes to 0 adds nothing.
std::optional<DishToAdd> AddSelectedDish(Terminal& terminal, const ShownDishList& dishes,
                                         const DishRequest& request);

// The current check is a delivery: dishes are not added to it from the menu.
bool CurrentCheckIsDelivery(Terminal& terminal);

}  // namespace qv
