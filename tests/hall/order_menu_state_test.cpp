// The order list's pop-up menu: items the settings hide and items a multiple selection disables.
#include <gtest/gtest.h>

#include "hall/orders/order_menu_state.h"

namespace qv {
namespace {

// With default settings every item is enabled when one line is selected. With two lines selected,
// exactly 15 items turn disabled, yet the five items listed below stay enabled even for five
// lines. Every item also carries a non-empty object name.
TEST(OrderMenuState, SeveralSelectedLinesDisableTheSingleOrderItems) {
    const Settings settings;
    int disabled = 0;
    for (const OrderMenuItem item : kOrderMenuItems) {
        EXPECT_TRUE(OrderMenuStateFor(settings, item, 1).enabled);
        if (!OrderMenuStateFor(settings, item, 2).enabled) {
            ++disabled;
        }
        EXPECT_FALSE(OrderMenuObjectName(item).isEmpty());
    }
    EXPECT_EQ(disabled, 15);
    for (const OrderMenuItem item : {OrderMenuItem::Remove, OrderMenuItem::Split, OrderMenuItem::MoveDish,
                                     OrderMenuItem::AddModifier, OrderMenuItem::CookLater}) {
        EXPECT_TRUE(OrderMenuStateFor(settings, item, 5).enabled);
    }
    // MoveOrder is one of the items a multiple selection disables; its object name and the
    // AddCheck shortcut are pinned as literal strings.
    EXPECT_FALSE(OrderMenuStateFor(settings, OrderMenuItem::MoveOrder, 2).enabled);
    EXPECT_EQ(OrderMenuObjectName(OrderMenuItem::MoveOrder), QStringLiteral("PerenesZakaz"));
    EXPECT_EQ(OrderMenuShortcut(OrderMenuItem::AddCheck), QStringLiteral("Ctrl+Insert"));
}

// Each item that one setting hides comes back once its companion setting is on. MessageKitchen
// also needs DataMode 2 rather than file mode, while MessageAccountant stays hidden under the same
// settings.
TEST(OrderMenuState, SettingsHideItems) {
    Settings s;
    s.CheckBox_NadbObsluz = true;
    s.CheckBox_ZaprDobOtdel = true;
    s.CheckBox_SoobKyh = true;
    EXPECT_FALSE(OrderMenuStateFor(s, OrderMenuItem::Service, 1).visible);
    EXPECT_FALSE(OrderMenuStateFor(s, OrderMenuItem::AddSeparately, 1).visible);
    EXPECT_FALSE(OrderMenuStateFor(s, OrderMenuItem::EnterBarCode, 1).visible);
    EXPECT_FALSE(OrderMenuStateFor(s, OrderMenuItem::BookTable, 1).visible);
    EXPECT_FALSE(OrderMenuStateFor(s, OrderMenuItem::MessageKitchen, 1).visible);  // file mode
    s.CheckBox_IzmNadbObsluz = true;
    s.CheckBox_IspStrih = true;
    s.CheckBox_IspBronStol = true;
    // This mode, not the checkboxes, is what makes MessageKitchen visible in the check below.
    s.DataMode = 2;
    EXPECT_TRUE(OrderMenuStateFor(s, OrderMenuItem::Service, 1).visible);
    EXPECT_TRUE(OrderMenuStateFor(s, OrderMenuItem::EnterBarCode, 1).visible);
    EXPECT_TRUE(OrderMenuStateFor(s, OrderMenuItem::BookTable, 1).visible);
    EXPECT_TRUE(OrderMenuStateFor(s, OrderMenuItem::MessageKitchen, 1).visible);
    EXPECT_FALSE(OrderMenuStateFor(s, OrderMenuItem::MessageAccountant, 1).visible);
}

}  // namespace
}  // namespace qv
