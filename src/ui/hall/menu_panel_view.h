#pragma once

#include <QWidget>
#include <array>

#include "hall/menu/bar_codes.h"
#include "hall/menu/menu_dish_to_add.h"
#include "hall/menu/menu_language.h"
#include "model/records.h"
#include "model/services.h"
#include "ui/hall/captioned_list.h"

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;

namespace qv {

class PictureList;
class Terminal;

// The menu of the hall page: the dish types (`PanelTipOB`) and the dishes of the selected type as a
// plain list or a picture strip (`PanelBlOB`), with the page buttons of touch screens, the dish
// list's pop-up menu and the menu-language combo. Every decision is taken by the menu rules; the
// panel shows their results and passes the person's clicks in. A dish the person chose comes out
// as `dishChosen` for the window to add to the order.
class MenuPanelView : public QWidget {
    Q_OBJECT
  public:
    explicit MenuPanelView(Terminal& terminal, QWidget* parent = nullptr);

    // Fills the type list with the switched-on types and selects item `index` (`FillTypeList`).
    void FillTypeList(int index);
    // Shows the dishes of the selected type (`ShowTypeDishes`).
    void ShowTypeDishes();
    // Shows the shown dishes as pictures or as the plain list (`ShowDishes`).
    void ShowDishes();
    // Asks for a text and shows the dishes that match it (`SearchMenu`).
    void SearchMenu();
    // Applies the hall fonts and row heights (`ApplyHallFonts`).
    void ApplyHallFonts();
    // Adds the selected dish (`AddSelectedDish`): the guards and questions run, then `dishChosen`.
    void AddSelectedDish(bool askQuantity, bool ctrlHeld = false);

    // The dish of function key `slot` 1..12 (`AddHotDish`); `dishChosen` when the guards let it through.
    void AddHotDish(int slot);
    // One processing of the bar-code field's text (`ProcessBarCodeField`); the caller empties the
    // field afterwards.
    void ProcessBarCodeField(const QString& fieldText);
    // A bar code typed by hand (`EnterBarCodeByHand`).
    void EnterBarCodeByHand();

    // What the window switches and lends: the order list's state and the bar-code field.
    void setOrderListEnabled(bool enabled) { orderListEnabled_ = enabled; }
    void setBarCodeFieldState(BarCodeFieldState* state);

    const ShownDishList& shownDishes() const { return shown_; }
    // The dish selected in the strip (when it is shown) or in the list; null when none.
    const AListBl* selectedDish() const;
    int selectedType() const;
    bool picturesShown() const;
    QString statusText() const { return statusText_; }

    CaptionedList* typeList() const { return typeList_; }
    CaptionedList* dishList() const { return dishList_; }
    PictureList* pictureList() const { return pictureList_; }
    QComboBox* languageCombo() const { return languageCombo_; }
    QMenu* dishMenu() const { return dishMenu_; }

  signals:
    // The person chose a dish and every guard let it through: the window adds it to the order.
    void dishChosen(const qv::DishToAdd& dish);
    // The status text of the panel changed (`StatusPanel1`).
    void statusTextChanged(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildTypePanel();
    void BuildDishPanel();
    void BuildDishMenu();
    void FillLanguageCombo();
    void RebuildMenu();
    void ApplySettings();
    void UpdatePagingButtons();
    void MarkHotKeys();
    void OnLanguageChosen(int item);
    void OnTypePage(bool down);
    void OnDishPage(bool down);
    void StepType(bool down);
    void StepDish(bool down);
    bool HandleDishMouse(QEvent* event, QAbstractItemView* view);
    int selectedDishIndex() const;
    int rowHeight(const QListWidget* list) const;
    void FocusDishes();

    Terminal& terminal_;
    BarCodeFieldState ownBarCodeField_;
    BarCodeFieldState* barCodeField_ = &ownBarCodeField_;
    bool orderListEnabled_ = true;
    ShownDishList shown_;
    QString statusText_;

    QComboBox* languageCombo_ = nullptr;
    QWidget* typePanel_ = nullptr;
    CaptionedList* typeList_ = nullptr;
    QPushButton* typeUp_ = nullptr;
    QPushButton* typeDown_ = nullptr;
    QWidget* dishPanel_ = nullptr;
    CaptionedList* dishList_ = nullptr;
    QGroupBox* pictureBox_ = nullptr;
    PictureList* pictureList_ = nullptr;
    QPushButton* dishUp_ = nullptr;
    QPushButton* dishDown_ = nullptr;
    QMenu* dishMenu_ = nullptr;
    std::array<QAction*, kHotKeyDishCount> hotKeyItems_{};
};

}  // namespace qv
