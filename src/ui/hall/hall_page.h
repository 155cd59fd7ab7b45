#pragma once

#include <QIcon>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "hall/access/hall_sign_in.h"
#include "hall/access/work_modes.h"
#include "hall/orders/discount_service.h"
#include "hall/orders/table_board.h"
#include "hall/orders/table_board_layout.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabBar;

namespace qv {

class OrderListView;
class OrderPopupMenu;
class TableButton;
class Terminal;

// The hall page (`TabSheet_Ad_Of`): the current table's label, the staff and guests combos, the check
// tabs, the order list and its total above; the board of table buttons with the row of action buttons
// below. It shows what the board rules decide and passes clicks to them; it redraws when the
// terminal announces a changed table or order.
class HallPage : public QWidget {
    Q_OBJECT
  public:
    explicit HallPage(Terminal& terminal, QWidget* parent = nullptr);

    // The board buttons of the tables the board shows, made the first time a table needs one; the
    // buttons of tables beyond the count are hidden.
    void CreateTableButtons();
    // Sizes and places everything on the page for the settings and the window (`LayOutHallPage`).
    void LayOutHallPage();
    // Opens the current table on the board again.
    void SelectCurrentTable();
    // A click on a table button of the board or of the scheme: opens its table.
    bool OpenTableFromButton(const QString& buttonName);
    // Puts the menu panel to the right of the order.
    void setMenuPanel(QWidget* menu);
    // The number of tables changed: the board, its tabs and the order view are built again.
    void RebuildAfterTableCountChange();
    // "Добавить чек" of the order list.
    void AddCheckToCurrentTable();

    // Takes a sign-in or sign-out: the table buttons, the selected table, the staff combo, the
    // order header and list, the hall controls, the dish lists and the access button.
    void ApplyAccessPlan(const HallAccessPlan& plan);
    // The hall mode was entered: a pressed table button becomes the current table and the board
    // is laid out, as the plan says.
    void ApplyModeEntry(const ModeEntryPlan& plan);
    void setTableButtonEnabled(int tableIndex, bool enabled);
    // The entries of the staff combo: names with the role of each.
    void setStaffItems(const QStringList& names, const std::vector<int>& roles);
    // Where the log entries of the page's commands go.

    QComboBox* staffCombo() const { return staffCombo_; }
    QComboBox* guestsCombo() const { return guestsCombo_; }
    QPushButton* actionButton(HallActionButton button) const;
    OrderListView* orderList() const { return orderList_; }
    QTabBar* checkTabs() const { return checkTabs_; }
    QLabel* tableLabel() const { return tableLabel_; }
    QLabel* totalLabel() const { return totalLabel_; }
    QAction* addCheckAction() const { return addCheckAction_; }
    OrderPopupMenu* orderMenu() const { return orderMenu_; }
    // The board button of a table; null until the board has needed it.
    TableButton* tableButton(int tableIndex) const;
    // Opens a table of the board (a typed table number).
    void OpenTable(int tableIndex);

  signals:
    // The order view was rebuilt after a change of the current order.
    void orderViewRebuilt();
    // The person picked entry `index` of the staff combo.
    void staffChosen(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildOrderPanel();
    void BuildBoardPanel();
    void ApplySettings();
    void LayOutBoard();
    void RebuildView();
    void RefreshTabs();
    void RepaintTable(int tableIndex);
    void ShowTableLabelLook(const TableButtonLook& look);
    void RepaintAllTables();
    // Every table button unpressed and without its hint.
    void ReleaseTableButtons();
    void OnTableButtonClicked();
    void OnTabClicked(int position);
    void OnGuestsChosen(int item);
    void OnSplitterMoved();
    void SizeMenuPanel();

    Terminal& terminal_;
    QIcon printedIcon_;

    QSplitter* splitter_ = nullptr;
    QSplitter* menuSplitter_ = nullptr;
    bool menuPanelSized_ = false;
    QWidget* orderPanel_ = nullptr;
    QWidget* boardPanel_ = nullptr;
    QLabel* tableLabel_ = nullptr;
    QLabel* staffLabel_ = nullptr;
    QComboBox* staffCombo_ = nullptr;
    QLabel* guestsLabel_ = nullptr;
    QComboBox* guestsCombo_ = nullptr;
    QTabBar* checkTabs_ = nullptr;
    OrderListView* orderList_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QAction* addCheckAction_ = nullptr;
    OrderPopupMenu* orderMenu_ = nullptr;
    QGroupBox* board_ = nullptr;
    QScrollArea* boardScroll_ = nullptr;
    QWidget* boardCanvas_ = nullptr;
    QWidget* actionPanel_ = nullptr;
    std::array<QPushButton*, kHallActionButtonCount> actionButtons_{};
    std::vector<TableButton*> tableButtons_;
    bool staffComboFixed_ = false;
};

}  // namespace qv
