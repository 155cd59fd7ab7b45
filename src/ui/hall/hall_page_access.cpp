// What sign-in, sign-out and entering the hall mode change on the hall page.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/order_list_view.h"
#include "ui/hall/order_popup_menu.h"
#include "ui/hall/table_button.h"

namespace qv {

// The fields of an access plan, in the order the plan gives: the board, the staff combo, the order
// header, the order list, the hall controls and then the dish lists (so that the cashier's
// restriction wins), and the access button's caption.
void HallPage::ApplyAccessPlan(const HallAccessPlan& plan) {
    if (!plan.changed) {
        return;
    }
    for (std::size_t i = 0; i < plan.tableButtonsEnabled.size() && i < tableButtons_.size(); ++i) {
        setTableButtonEnabled(static_cast<int>(i), plan.tableButtonsEnabled[i]);
    }
    // The repaint comes first: it gives every button its hint, which a release then takes away.
    if (plan.repaintTableButtons) {
        RepaintAllTables();
    }
    if (plan.releaseTableButtons) {
        ReleaseTableButtons();
    }
    if (plan.layoutBoard) {
        LayOutHallPage();
    }
    if (plan.selectTable) {
        terminal_.hall.CurrentTableIndex = *plan.selectTable;
        SelectCurrentTable();
    }
    if (plan.staffComboSelection) {
        const QSignalBlocker quiet(staffCombo_);  // not a pick by the person
        staffCombo_->setCurrentIndex(*plan.staffComboSelection);
    }
    if (plan.staffComboEnabled) {
        staffCombo_->setEnabled(*plan.staffComboEnabled);
    }
    if (plan.clearOrderHeader) {
        tableLabel_->clear();
        totalLabel_->clear();
        checkTabs_->hide();
    }
    if (plan.orderListEnabled) {
        orderList_->setEnabled(*plan.orderListEnabled);
    }
    if (plan.clearOrderList) {
        orderList_->ShowOrderView(terminal_, OrderView{});
    }
    if (plan.orderListPopupMenu) {
        orderMenu_->setAvailable(*plan.orderListPopupMenu);
    }
    const auto setNamedEnabled = [this](const char* name, bool enabled) {
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name))) {
            widget->setEnabled(enabled);
        }
    };
    if (plan.hallControlsEnabled) {
        for (const char* name : kHallControlNames) {
            setNamedEnabled(name, *plan.hallControlsEnabled);
        }
    }
    if (plan.dishListsEnabled) {
        for (const char* name : kDishListNames) {
            setNamedEnabled(name, *plan.dishListsEnabled);
        }
    }
    if (plan.accessButtonCaption) {
        actionButton(HallActionButton::Dostup)->setText(*plan.accessButtonCaption);
    }
}

void HallPage::ReleaseTableButtons() {
    for (TableButton* button : tableButtons_) {
        if (button != nullptr) {
            button->Release();
        }
    }
}

void HallPage::ApplyModeEntry(const ModeEntryPlan& plan) {
    if (plan.selectPressedTable) {
        for (int index = 0; index < static_cast<int>(tableButtons_.size()); ++index) {
            const TableButton* button = tableButtons_[index];
            if (button != nullptr && button->isChecked() && button->isVisible()) {
                terminal_.hall.CurrentTableIndex = index;
                SelectCurrentTable();
                break;
            }
        }
    }
    if (plan.layoutBoard) {
        LayOutHallPage();
    }
}

void HallPage::setTableButtonEnabled(int tableIndex, bool enabled) {
    if (TableButton* button = tableButton(tableIndex)) {
        button->setEnabled(enabled);
    }
}

}  // namespace qv
