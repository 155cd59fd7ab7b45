#pragma once

// The pop-up menu of the order list (`PopupMenu3`): its items, which of them the settings show and
// which a selection of several lines leaves enabled.

#include <QString>
#include <array>

#include "model/settings.h"

namespace qv {

enum class OrderMenuItem {
    AddSeparately,      // "Добавить отдельно"
    EnterBarCode,       // "Ввести штрих-код вручную"
    CorrectQuantity,    // "Коррекция количества"
    Remove,             // "Удалить"
    Split,              // "Разделить"
    Search,             // "Поиск"
    AddCheck,           // "Добавить чек"
    Discount,           // "Скидка"
    Service,            // "Обслуживание"
    MoveDish,           // "Перенести блюдо на другой столик"
    MoveOrder,          // "Перенести заказ на другой столик"
    RemoveOrder,        // "Удалить весь заказ"
    Returns,            // "Возврат блюд"
    AddModifier,        // "Добавить модификатор"
    CookLater,          // "Приготовить попозже"
    TakeAway,           // "На вынос"
    Served,             // "Подано"
    CancelNotes,        // "Отмена"
    Photo,              // "Фото"
    TableNote,          // "Примечание для столика"
    BookTable,          // "Бронировать столик"
    MessageKitchen,     // "Отправить сообщение на Кухню"
    MessageAccountant,  // "Отправить сообщение Бухгалтеру"
};

// Every item, in the order of the menu.
inline constexpr std::array kOrderMenuItems = {
    OrderMenuItem::AddSeparately,
    OrderMenuItem::EnterBarCode,
    OrderMenuItem::CorrectQuantity,
    OrderMenuItem::Remove,
    OrderMenuItem::Split,
    OrderMenuItem::Search,
    OrderMenuItem::AddCheck,
    OrderMenuItem::Discount,
    OrderMenuItem::Service,
    OrderMenuItem::MoveDish,
    OrderMenuItem::MoveOrder,
    OrderMenuItem::RemoveOrder,
    OrderMenuItem::Returns,
    OrderMenuItem::AddModifier,
    OrderMenuItem::CookLater,
    OrderMenuItem::TakeAway,
    OrderMenuItem::Served,
    OrderMenuItem::CancelNotes,
    OrderMenuItem::Photo,
    OrderMenuItem::TableNote,
    OrderMenuItem::BookTable,
    OrderMenuItem::MessageKitchen,
    OrderMenuItem::MessageAccountant,
};

// The object name of the item's action (its caption comes with the language) and its shortcut as a
// key sequence text ("Ctrl+Insert"; empty for none).
QString OrderMenuObjectName(OrderMenuItem item);
QString OrderMenuShortcut(OrderMenuItem item);

// Items that act on the order as a whole, or on one line, are disabled while two or more lines are
// selected.
bool SingleOrderItem(OrderMenuItem item);

struct OrderMenuItemState {
    bool visible = true;
    bool enabled = true;

    bool operator==(const OrderMenuItemState&) const = default;
};

// How the item shows with `selectedLines` lines selected: the settings hide "Обслуживание" unless
// the service charge may be changed by hand, "Ввести штрих-код вручную" without bar codes, "Добавить
// отдельно" while adding separately is forbidden, "Бронировать столик" without bookings, and the two
// message items outside database mode or without their switches.
OrderMenuItemState OrderMenuStateFor(const Settings& settings, OrderMenuItem item, int selectedLines);

}  // namespace qv
