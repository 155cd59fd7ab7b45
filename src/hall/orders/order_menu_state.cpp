/*
 * Keeps one constant row per item of the order list's pop-up menu: its object name, its shortcut
 * text, and whether it is disabled when several lines are selected. Visibility and enabled state
 * are derived from that table and the settings. EntryOf finds an item's row by scanning the table.
 * VisibleBySettings applies the per-item setting rules. OrderMenuStateFor combines those rules
 * with the number of selected lines.
 */
#include "hall/orders/order_menu_state.h"
#include "model/data_mode_policy.h"

namespace qv {

namespace {

// singleOrder true means the item is disabled while two or more lines are selected.
struct MenuEntry {
    OrderMenuItem item;
    const char* objectName;  // of the menu item; its caption comes with the language
    // Key sequence text; an empty string means the item has no shortcut.
    const char* shortcut;
    bool singleOrder;
};

// clang-format off
constexpr std::array<MenuEntry, kOrderMenuItems.size()> kMenuEntries = {{
    {OrderMenuItem::AddSeparately, "Dobav_Otdel", "Insert", true},
    {OrderMenuItem::EnterBarCode, "VvodStrih", "Esc", true},
    {OrderMenuItem::CorrectQuantity, "Vvod_Kol", "Return", true},
    {OrderMenuItem::Remove, "UdalL3", "Delete", false},
    {OrderMenuItem::Split, "RazdelBl", "", false},
    {OrderMenuItem::Search, "Poisk_Menu", "Ctrl+F", true},
    {OrderMenuItem::AddCheck, "Dobav_Chek", "Ctrl+Insert", true},
    {OrderMenuItem::Discount, "Skidka_Zak", "Ctrl+S", true},
    {OrderMenuItem::Service, "Obsluz_Zak", "", true},
    {OrderMenuItem::MoveDish, "PerenesBl", "", false},
    {OrderMenuItem::MoveOrder, "PerenesZakaz", "", true},
    {OrderMenuItem::RemoveOrder, "Udal_Zakaz", "", true},
    {OrderMenuItem::Returns, "VozvrBl_Of", "", true},
    {OrderMenuItem::AddModifier, "Dobav_Modif", "Shift+Insert", false},
    {OrderMenuItem::CookLater, "PrigPozze", "", false},
    {OrderMenuItem::TakeAway, "NaVinos", "Home", false},
    {OrderMenuItem::Served, "Podano", "End", false},
    {OrderMenuItem::CancelNotes, "Otmen_Prim", "", false},
    {OrderMenuItem::Photo, "FotoBlMZ", "", true},
    {OrderMenuItem::TableNote, "Prim_Stol", "Ctrl+P", true},
    {OrderMenuItem::BookTable, "Bron_Stol", "Ctrl+B", true},
    {OrderMenuItem::MessageKitchen, "OtprSoobKyh", "", true},
    {OrderMenuItem::MessageAccountant, "OtprSoobBuhg", "", true},
}};
// clang-format on

const MenuEntry& EntryOf(OrderMenuItem item) {
    // Rows are found by scanning, so lookup does not depend on the row order matching the enum.
    for (const MenuEntry& entry : kMenuEntries) {
        if (entry.item == item) {
            return entry;
        }
    }
    // Every item has its row, in the order of kOrderMenuItems.
    return kMenuEntries.front();
}

// Visibility depends only on the settings, never on the selection. Items without a rule here are
// always shown.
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
            return MessagesAvailable(s) && s.CheckBox_SoobKyh;
        case OrderMenuItem::MessageAccountant:
            return MessagesAvailable(s) && s.CheckBox_SoobBuhg;
        default:
            return true;
    }
}

}  // namespace

QString OrderMenuObjectName(OrderMenuItem item) {
    // The names in the table are plain ASCII, so the Latin-1 conversion keeps them exactly.
    return QString::fromLatin1(EntryOf(item).objectName);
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
    // With 2 lines selected, Discount (singleOrder) is disabled while Remove stays enabled. With 0
    // or 1 selected, every item is enabled.
    state.enabled = !(selectedLines >= 2 && SingleOrderItem(item));
    return state;
}

}  // namespace qv
