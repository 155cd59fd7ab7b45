/*
 * Builds the order list's pop-up menu from a list of items. Each item gets one action named after
 * it; the action goes into the menu, with a separator before each item that opens a group, and
 * also onto the list itself when it has a shortcut. A custom context-menu request on the list
 * opens the menu only while it is available, and emits aboutToShow first. setAvailable and
 * UpdateItems both set the actions' enabled state, so UpdateItems combines availability with each
 * item's rule.
 */
#include "ui/hall/order_popup_menu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "ui/common/shortcut_keys.h"

namespace qv {

namespace {

// Separators fall before these items.
bool StartsGroup(OrderMenuItem item) {
    // Search, Discount, MoveDish, RemoveOrder and AddModifier each open a group; every other item
    // joins the group before it.
    switch (item) {
        case OrderMenuItem::Search:
        case OrderMenuItem::Discount:
        case OrderMenuItem::MoveDish:
        case OrderMenuItem::RemoveOrder:
        case OrderMenuItem::AddModifier:
            return true;
        default:
            return false;
    }
}

}  // namespace

OrderPopupMenu::OrderPopupMenu(QWidget* orderList, const std::vector<OrderMenuItem>& items)
    : QObject(orderList), list_(orderList) {
    menu_ = new QMenu(orderList);
    menu_->setObjectName(QStringLiteral("PopupMenu3"));
    // A duplicate item gets a second action in the menu, but actions_ keeps only the last one, so
    // action(), setAvailable and UpdateItems reach only that one.
    for (const OrderMenuItem item : items) {
        const QString name = OrderMenuObjectName(item);
        auto* action = new QAction(name, orderList);
        action->setObjectName(name);
        const QKeySequence shortcut(OrderMenuShortcut(item));
        if (!shortcut.isEmpty()) {
            action->setShortcuts(WithKeypadEnter(shortcut));
            // WidgetWithChildrenShortcut limits the keys to the list and its children, so they do
            // not fire while the focus is elsewhere in the window.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // The shortcut works while the list has the focus, whether or not the menu is open.
            orderList->addAction(action);
        }
        // The isEmpty check keeps a separator from heading the menu when a group's first item is
        // also the menu's first entry.
        if (StartsGroup(item) && !menu_->isEmpty()) {
            menu_->addSeparator();
        }
        menu_->addAction(action);
        actions_[item] = action;
    }
    orderList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(orderList, &QWidget::customContextMenuRequested, this, [this](const QPoint& where) {
        // While the menu is unavailable a right click opens nothing, and aboutToShow is not
        // emitted.
        if (!available_) {
            return;
        }
        // The signal is emitted before popup, so a directly connected receiver can call
        // UpdateItems for the current selection before the menu appears.
        emit aboutToShow();
        // A list reports the place in its viewport.
        const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(list_);
        const QWidget* origin = scrollArea != nullptr ? scrollArea->viewport() : list_;
        menu_->popup(origin->mapToGlobal(where));
    });
}

QAction* OrderPopupMenu::action(OrderMenuItem item) const {
    const auto found = actions_.find(item);
    return found != actions_.end() ? found->second : nullptr;
}

void OrderPopupMenu::setAvailable(bool available) {
    available_ = available;
    for (const auto& [item, action] : actions_) {
        // Without the menu its shortcuts are gone too.
        action->setEnabled(available);
    }
}

void OrderPopupMenu::UpdateItems(const Settings& settings, int selectedLines) {
    for (const auto& [item, action] : actions_) {
        const OrderMenuItemState state = OrderMenuStateFor(settings, item, selectedLines);
        action->setVisible(state.visible);
        // An item's rule cannot enable it while the menu is unavailable. A later
        // setAvailable(true) enables every action, including those the rules disabled, until
        // UpdateItems runs again.
        action->setEnabled(available_ && state.enabled);
    }
}

}  // namespace qv
