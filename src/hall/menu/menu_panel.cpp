/*
 * Derives what the hall's menu panel shows and what a click on a dish adds. The type list and the
 * dish list count only switched-on entries, so an item index from the type list maps onto the n-th
 * type with Tip_Isp set, and TypeDishes walks the catalogue the same way. Item texts, stock hints,
 * sold-out colours and picture paths are computed from the settings and the stop list's
 * StockCounted rule. AddSelectedDish checks the lock, delivery checks and the order rule, asks for
 * a quantity when needed, and returns a DishToAdd for the caller to apply.
 */
#include "hall/menu/menu_panel.h"

#include <QDir>
#include <cmath>

#include "hall/access/access.h"
#include "hall/access/work_modes.h"
#include "hall/menu/stop_list.h"
#include "i18n/message_lines.h"
#include "model/colour.h"
#include "model/data_mode_policy.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {

namespace {

const QString kQuantityKeypadMode = QStringLiteral("k");

// The quantity the person typed or chose; nothing when the person cancelled.
std::optional<Real> AskQuantity(Terminal& terminal, const AListBl& dish) {
    // With touch control the keypad is used; a non-finite or negative keypad value becomes 1
    // rather than cancelling.
    if (terminal.settings.CheckBox_IspSensor) {
        const std::optional<double> chosen = terminal.prompts().AskKeypadNumber(kQuantityKeypadMode, 1);
        if (!chosen) {
            return std::nullopt;
        }
        return std::isfinite(*chosen) && *chosen >= 0 ? *chosen : 1.0;
    }
    const std::optional<QString> typed = terminal.prompts().AskText(
        dish.Naim_Bl, terminal.Message(kMsgEnterQuantity) + QStringLiteral(": "), QStringLiteral("1"));
    if (!typed) {
        return std::nullopt;
    }
    // A negative typed quantity becomes 1. Whatever ReadNumber makes of unreadable text is passed
    // on, and a 0 is refused later by AddSelectedDish.
    const Real quantity = ReadNumber(*typed);
    return quantity < 0 ? 1.0 : quantity;
}

}  // namespace

std::vector<const AListTip*> SwitchedOnTypes(const Terminal& terminal) {
    std::vector<const AListTip*> types;
    types.reserve(terminal.catalogue.DishTypeList.size());
    for (const auto& type : terminal.catalogue.DishTypeList) {
        // Null types are skipped as well as switched-off ones, so item positions count only the
        // entries the type list shows.
        if (type && type->Tip_Isp) {
            types.push_back(type.get());
        }
    }
    return types;
}

QStringList TypeListItems(const Terminal& terminal) {
    QStringList items;
    for (const AListTip* type : SwitchedOnTypes(terminal)) {
        items << type->Naim_Tip;
    }
    return items;
}

ShownDishList TypeDishes(const Terminal& terminal, int typeItem) {
    ShownDishList dishes;
    if (typeItem < 0) {
        return dishes;
    }
    int item = -1;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        // The pre-increment counts only shown types, so item is the type's position in the type
        // list; e.g. typeItem 1 with types [on, off, on] picks the third entry.
        if (!type || !type->Tip_Isp || ++item != typeItem) {
            continue;
        }
        dishes.reserve(type->Bludi.size());
        for (const auto& dish : type->Bludi) {
            // Switched-off and null dishes are left out, so indexes in the shown list differ from
            // indexes in Bludi.
            if (dish && dish->Blud_Isp) {
                dishes.push_back(dish.get());
            }
        }
        break;
    }
    return dishes;
}

QString DishItemText(const Settings& settings, const AListBl& dish) {
    if (!settings.CheckBox_DobCenaLB) {
        return dish.Naim_Bl;
    }
    return dish.Naim_Bl + QStringLiteral(" - ") + MoneyText(settings, dish.Cena);
}

QStringList DishItemTexts(const Settings& settings, const ShownDishList& dishes) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(dishes.size()));
    for (const AListBl* dish : dishes) {
        texts << DishItemText(settings, *dish);
    }
    return texts;
}

std::optional<Real> DishStockShown(const Settings& settings, const AListBl& dish) {
    if (!StockCounted(settings, dish)) {
        return std::nullopt;
    }
    return dish.KolSL;
}

QString DishStockHint(const Terminal& terminal, const AListBl& dish) {
    const std::optional<Real> stock = DishStockShown(terminal.settings, dish);
    if (!stock) {
        return {};
    }
    return terminal.Message(kMsgStockLeft) + QStringLiteral(": ") + QuantityText(*stock);
}

QColor DishItemBackground(const Settings& settings, const AListBl& dish) {
    const std::optional<Real> stock = DishStockShown(settings, dish);
    // Only a counted dish whose stock is at or below zero gets the colour. An invalid QColor
    // leaves the choice of background to the caller.
    if (!settings.CheckBox_CvtNulBl || !stock || *stock > 0) {
        return {};
    }
    return ToQColor(settings.ColorButton_CvtNulBlC);
}

QString DishPictureCaption(const Settings& settings, const AListBl& dish) {
    return settings.CheckBox_IspFotoBl_Naim ? DishItemText(settings, dish) : QString();
}

QString DishPicturePath(const Terminal& terminal, const AListBl& dish) {
    if (dish.Foto.trimmed().isEmpty()) {
        return {};
    }
    // In database mode with pictures taken from the database, the picture has no file path, even
    // when Foto is set.
    if (DishPicturesFromDatabase(terminal.settings)) {
        return {};
    }
    if (QDir::isAbsolutePath(dish.Foto)) {
        return dish.Foto;
    }
    return QDir(terminal.Paths.PhotoFolder).filePath(dish.Foto);
}

QString MenuStatusText(const Terminal& terminal, int typeItem) {
    // In the administrator mode the type count shows 0 while N still comes from typeItem, so
    // typeItem 2 there reads as type 3 of 0.
    const int typeCount = terminal.run.CurrentMode == kModeAdministrator
                              ? 0
                              : static_cast<int>(SwitchedOnTypes(terminal).size());
    return terminal.Message(kMsgDishType) + QLatin1Char(' ') + QString::number(typeItem + 1) +
           QLatin1Char(' ') + terminal.Message(kMsgOf) + QLatin1Char(' ') + QString::number(typeCount);
}

bool CurrentCheckIsDelivery(Terminal& terminal) {
    const OrderRef current =
        GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex);
    // A missing order is not a delivery; an ID_Dost of 1 or more marks one.
    return current && current.order->ID_Dost >= 1;
}

std::optional<DishToAdd> AddSelectedDish(Terminal& terminal, const ShownDishList& dishes,
                                         const DishRequest& request) {
    // The lock, the disabled order list and a delivery check are tested before OrderRuleDenied, so
    // the order rule is consulted only when the dish could otherwise be added.
    if (terminal.hall.OrderEditLocked || !request.orderListEnabled || CurrentCheckIsDelivery(terminal)) {
        return std::nullopt;
    }
    if (OrderRuleDenied(terminal)) {
        return std::nullopt;
    }
    // The index is checked against the shown dishes, not the catalogue, and a null entry there
    // adds nothing.
    if (request.selectedIndex < 0 || request.selectedIndex >= static_cast<int>(dishes.size()) ||
        dishes[request.selectedIndex] == nullptr) {
        return std::nullopt;
    }
    const AListBl& dish = *dishes[request.selectedIndex];
    Real quantity = 1;
    if (request.ctrlHeld || request.askQuantity || terminal.settings.CheckBox_DobBlKol) {
        const std::optional<Real> asked = AskQuantity(terminal, dish);
        if (!asked) {
            return std::nullopt;
        }
        // The asked quantity is rounded before the zero test, so a tiny entry that rounds to 0 is
        // refused too.
        quantity = RoundQuantity(*asked);
    }
    // A line of nothing would only clutter the order and the kitchen's checks.
    if (quantity <= 0) {
        return std::nullopt;
    }
    return DishToAdd{dish.ID, quantity, true};
}

}  // namespace qv
