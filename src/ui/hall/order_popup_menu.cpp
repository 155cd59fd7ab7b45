#include "ui/hall/order_popup_menu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace qv {

namespace {

struct ItemInfo {
    const char* name;
    QKeySequence shortcut;
    bool separatorBefore;
};

const std::array<ItemInfo, kOrderMenuItemCount>& Items() {
    static const std::array<ItemInfo, kOrderMenuItemCount> items = {{
        {"Dobav_Otdel", QKeySequence(Qt::Key_Insert), false},
        {"VvodStrih", QKeySequence(Qt::Key_Escape), false},
        {"Vvod_Kol", QKeySequence(Qt::Key_Return), false},
        {"UdalL3", QKeySequence(Qt::Key_Delete), false},
        {"RazdelBl", QKeySequence(), false},
        {"Poisk_Menu", QKeySequence(Qt::CTRL | Qt::Key_F), true},
        {"Dobav_Chek", QKeySequence(Qt::CTRL | Qt::Key_Insert), false},
        {"Skidka_Zak", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"Obsluz_Zak", QKeySequence(), false},
        {"PerenesBl", QKeySequence(), true},
        {"PerenesZakaz", QKeySequence(), false},
        {"Udal_Zakaz", QKeySequence(), true},
        {"Dobav_Modif", QKeySequence(Qt::SHIFT | Qt::Key_Insert), true},
        {"PrigPozze", QKeySequence(), false},
        {"NaVinos", QKeySequence(Qt::Key_Home), false},
        {"Podano", QKeySequence(Qt::Key_End), false},
        {"Otmen_Prim", QKeySequence(), false},
    }};
    return items;
}

}  // namespace

OrderPopupMenu::OrderPopupMenu(QWidget* orderList) : QObject(orderList), list_(orderList) {
    menu_ = new QMenu(orderList);
    menu_->setObjectName(QStringLiteral("PopupMenu3"));
    for (int i = 0; i < kOrderMenuItemCount; ++i) {
        const ItemInfo& info = Items()[static_cast<std::size_t>(i)];
        auto* action = new QAction(QString::fromLatin1(info.name), orderList);
        action->setObjectName(QString::fromLatin1(info.name));
        if (!info.shortcut.isEmpty()) {
            action->setShortcut(info.shortcut);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // The shortcut works while the list has the focus, whether or not the menu is open.
            orderList->addAction(action);
        }
        if (info.separatorBefore) {
            menu_->addSeparator();
        }
        menu_->addAction(action);
        actions_[static_cast<std::size_t>(i)] = action;
    }
    orderList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(orderList, &QWidget::customContextMenuRequested, this, [this](const QPoint& where) {
        if (!available_) {
            return;
        }
        emit aboutToShow();
        // A list reports the place in its viewport.
        const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(list_);
        const QWidget* origin = scrollArea != nullptr ? scrollArea->viewport() : list_;
        menu_->popup(origin->mapToGlobal(where));
    });
}

void OrderPopupMenu::setAvailable(bool available) {
    available_ = available;
    for (QAction* action : actions_) {
        // Without the menu its shortcuts are gone too.
        action->setEnabled(available);
    }
}

}  // namespace qv
