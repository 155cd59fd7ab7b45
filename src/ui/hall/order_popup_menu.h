#pragma once

#include <QObject>
#include <map>
#include <vector>

#include "hall/orders/order_menu_state.h"

class QAction;
class QMenu;
class QWidget;

namespace qv {

// The pop-up menu of the order list (`PopupMenu3`) with its named actions and their shortcuts,
// which work while the list has the focus. It carries the actions of the items it is given; what
// each does is connected by its owner, and which show and work for a selection the menu rules say.
class OrderPopupMenu : public QObject {
    Q_OBJECT
  public:
    OrderPopupMenu(QWidget* orderList, const std::vector<OrderMenuItem>& items);

    // The item's action; null for an item the menu does not carry.
    QAction* action(OrderMenuItem item) const;
    QMenu* menu() const { return menu_; }
    // Whether the list offers the menu at all (a cashier who may not edit orders gets none).
    void setAvailable(bool available);
    bool available() const { return available_; }
    // Shows and enables the items for the settings and the number of selected lines.
    void UpdateItems(const Settings& settings, int selectedLines);

  signals:
    // The menu is about to open at the person's request.
    void aboutToShow();

  private:
    QWidget* list_;
    QMenu* menu_;
    std::map<OrderMenuItem, QAction*> actions_;
    bool available_ = true;
};

}  // namespace qv
