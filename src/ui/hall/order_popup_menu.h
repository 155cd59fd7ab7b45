#pragma once

#include <QObject>
#include <array>

class QAction;
class QMenu;
class QWidget;

namespace qv {

// The commands of the order list's pop-up menu (`PopupMenu3`).
enum class OrderMenuItem {
    AddSeparately,    // Dobav_Otdel, Insert
    EnterBarCode,     // VvodStrih, Esc
    CorrectQuantity,  // Vvod_Kol, Enter
    Remove,           // UdalL3, Delete
    Split,            // RazdelBl
    Search,           // Poisk_Menu, Ctrl+F
    AddCheck,         // Dobav_Chek, Ctrl+Insert
    Discount,         // Skidka_Zak, Ctrl+S
    Service,          // Obsluz_Zak
    MoveLines,        // PerenesBl
    MoveOrder,        // PerenesZakaz
    RemoveOrder,      // Udal_Zakaz
    AddModifier,      // Dobav_Modif, Shift+Insert
    CookLater,        // PrigPozze
    TakeAway,         // NaVinos, Home
    Served,           // Podano, End
    CancelNotes,      // Otmen_Prim
};
inline constexpr int kOrderMenuItemCount = 17;

// The pop-up menu of the order list with its named actions and their shortcuts, which work while
// the list has the focus. It only carries the actions: what each does is connected by its owner.
class OrderPopupMenu : public QObject {
    Q_OBJECT
  public:
    explicit OrderPopupMenu(QWidget* orderList);

    QAction* action(OrderMenuItem item) const { return actions_[static_cast<int>(item)]; }
    QMenu* menu() const { return menu_; }
    // Whether the list offers the menu at all (a cashier who may not edit orders gets none).
    void setAvailable(bool available);
    bool available() const { return available_; }

  signals:
    // The menu is about to open: the owner enables and shows its items for the selection.
    void aboutToShow();

  private:
    QWidget* list_;
    QMenu* menu_;
    std::array<QAction*, kOrderMenuItemCount> actions_{};
    bool available_ = true;
};

}  // namespace qv
