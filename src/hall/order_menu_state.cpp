/*
 * Describes each item of the order's pop-up menu through one constant table holding its caption,
 * its shortcut text and whether it works on only one selected line. The visible and enabled state
 * of each item is derived from the settings and from the count of selected lines. The caption,
 * shortcut and single-line queries all read the same table through a linear search in EntryOf.
 * OrderMenuStateFor combines the settings switches in VisibleBySettings with that single-line
 * flag.
 */
#include "hall/order_menu_state.h"

namespace qv {

namespace {

// One row of the menu table. When singleOrder is true, the item is disabled once two or more lines
// are selected. An empty shortcut means the item has no key.
struct MenuEntry {
    OrderMenuItem item;
    const char* caption;
    const char* shortcut;
    bool singleOrder;
};

// clang-format off
constexpr std::array<MenuEntry, kOrderMenuItems.size()> kMenuEntries = {{
    {OrderMenuItem::AddSeparately, "Добавить отдельно", "Insert", true},
    {OrderMenuItem::EnterBarCode, "Ввести штрих-код вручную", "Esc", true},
    {OrderMenuItem::CorrectQuantity, "Коррекция количества", "Return", true},
    {OrderMenuItem::Remove, "Удалить", "Delete", false},
    {OrderMenuItem::Split, "Разделить", "", false},
    {OrderMenuItem::Search, "Поиск", "Ctrl+F", true},
    {OrderMenuItem::AddCheck, "Добавить чек", "Ctrl+Insert", true},
    {OrderMenuItem::Discount, "Скидка", "Ctrl+S", true},
    {OrderMenuItem::Service, "Обслуживание", "", true},
    {OrderMenuItem::MoveDish, "Перенести блюдо на другой столик", "", false},
    {OrderMenuItem::MoveOrder, "Перенести заказ на другой столик", "", true},
    {OrderMenuItem::RemoveOrder, "Удалить весь заказ", "", true},
    {OrderMenuItem::Returns, "Возврат блюд", "", true},
    {OrderMenuItem::AddModifier, "Добавить модификатор", "Shift+Insert", false},
    {OrderMenuItem::CookLater, "Приготовить попозже", "", false},
    {OrderMenuItem::TakeAway, "На вынос", "Home", false},
    {OrderMenuItem::Served, "Подано", "End", false},
    {OrderMenuItem::CancelNotes, "Отмена", "", false},
    {OrderMenuItem::Photo, "Фото", "", true},
    {OrderMenuItem::TableNote, "Примечание для столика", "Ctrl+P", true},
    {OrderMenuItem::BookTable, "Бронировать столик", "Ctrl+B", true},
    {OrderMenuItem::MessageKitchen, "Отправить сообщение на Кухню", "", true},
    {OrderMenuItem::MessageAccountant, "Отправить сообщение Бухгалтеру", "", true},
}};
// clang-format on

const MenuEntry& EntryOf(OrderMenuItem item) {
    for (const MenuEntry& entry : kMenuEntries) {
        if (entry.item == item) {
            return entry;
        }
    }
    // Every item has its row, in the order of kOrderMenuItems.
    return kMenuEntries.front();
}

// Items not listed here are always visible. Service needs both of its switches on, and the two
// message items also need IsFileMode to be false. AddSeparately is hidden when its switch is on,
// the opposite sense of the other cases.
bool VisibleBySettings(const Settings& s, OrderMenuItem item) {
    switch (item) {
        case OrderMenuItem::Service:
            return s.CheckBox_NadbObsluz && s.CheckBox_IzmNadbObsluz;
        case OrderMenuItem::EnterBarCode:
            return s.CheckBox_IspStrih;
        case OrderMenuItem::AddSeparately:
            return !s.CheckBox_ZaprDobOtdel;
        case OrderMenuItem::BookTable:
            return s.CheckBox_IspBronStol;
        case OrderMenuItem::MessageKitchen:
            return !IsFileMode(s) && s.CheckBox_SoobKyh;
        case OrderMenuItem::MessageAccountant:
            return !IsFileMode(s) && s.CheckBox_SoobBuhg;
        default:
            return true;
    }
}

}  // namespace

QString OrderMenuCaption(OrderMenuItem item) {
    // Captions hold non-ASCII text, hence fromUtf8, while shortcuts are plain key names read with
    // fromLatin1.
    return QString::fromUtf8(EntryOf(item).caption);
}

QString OrderMenuShortcut(OrderMenuItem item) {
    return QString::fromLatin1(EntryOf(item).shortcut);
}

bool SingleOrderItem(OrderMenuItem item) {
    return EntryOf(item).singleOrder;
}

OrderMenuItemState OrderMenuStateFor(const Settings& settings, OrderMenuItem item, int selectedLines) {
    OrderMenuItemState state;
    state.visible = VisibleBySettings(settings, item);
    // With 3 selected lines, Search (singleOrder true) is disabled while Remove (false) stays
    // enabled. With 0 or 1 selected, every item is enabled.
    state.enabled = !(selectedLines >= 2 && SingleOrderItem(item));
    return state;
}

}  // namespace qv
