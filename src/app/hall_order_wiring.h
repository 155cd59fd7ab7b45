#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <vector>

#include "hall/access/work_modes.h"
#include "hall/menu/bar_codes.h"
#include "hall/menu/menu_dish_to_add.h"
#include "hall/orders/number_entry.h"
#include "model/services.h"

class QKeyEvent;
class QLineEdit;
class QTimer;

namespace qv {

class HallPage;
class MainTimers;
class MenuPanelView;
class TAForm1;
class Terminal;

// Where the person's hands meet the order on the hall page: the menu panel and what it adds, the
// function keys, typed table and modifier numbers, the bar-code field, and the order list's pop-up
// commands, double click and column clicks. Each path gathers what the person selected and calls
// the order rules; the views redraw on the terminal's notifications.
class HallOrderWiring : public QObject {
    Q_OBJECT
  public:
    HallOrderWiring(Terminal& terminal, TAForm1& window, HallPage& hall, MainTimers& timers);

    MenuPanelView* menuPanel() const { return menu_; }
    QLineEdit* barCodeField() const { return barCodeField_; }
    // Shows, starts or stops what follows the settings: the bar-code field and its timer.
    void ApplySettings();
    // The hall mode was entered: the menu lists are built again, the status tells the type, and
    // the focus goes where the plan says.
    void OnHallEntered(const ModeEntryPlan& plan);
    // A code read by the card reader: it fills the bar-code field and is handled at once, as a
    // scanned code is.
    void TakeReaderCode(const QString& code);
    // The keyboard goes back to the bar-code field when it is in use.
    void FocusInput();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectMenuPanel();
    void ConnectOrderMenu();
    void ConnectOrderList();
    void CreateFunctionKeys();
    void AddDish(const DishToAdd& choice);
    void ProcessBarCodeField();
    // Whether a running typed number takes the key for itself, and passing a key to it.
    bool TakesNumberKey(const QKeyEvent& event) const;
    bool HandleNumberKey(const QKeyEvent& event);
    bool IsDishDrag(QEvent* event) const;
    void FinishNumber(const std::optional<FinishedNumber>& finished);
    bool InHall() const;
    std::vector<int> SelectedRows() const;
    int FocusedRow() const;

    Terminal& terminal_;
    TAForm1& window_;
    HallPage& hall_;
    MainTimers& timers_;
    MenuPanelView* menu_ = nullptr;
    QLineEdit* barCodeField_ = nullptr;
    BarCodeFieldState barCodeState_;
    KeyboardNumberEntry numberEntry_;
    QElapsedTimer clock_;
};

}  // namespace qv
