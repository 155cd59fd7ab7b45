/*
 * Builds and drives the hall's menu widget: a language combo above a type list and a dish panel
 * that shows either a captioned text list or a picture strip. Terminal notifications for menu,
 * catalogue and settings changes start a refill. FillTypeList rebuilds the type list,
 * ShowTypeDishes loads shown_ from the selected type, and ShowDishes renders shown_ in one of the
 * two dish views. Mouse presses and arrow keys reach the panel through its event filter, and the
 * page and step buttons move the selection. Every add path asks the qv menu rules and emits
 * dishChosen only when they return a dish. selectedDish maps the current row of the visible dish
 * view straight to an index into shown_.
 */
#include "ui/hall/menu_panel_view.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "hall/menu/hot_keys.h"
#include "hall/menu/menu_fonts.h"
#include "hall/menu/menu_paging.h"
#include "hall/menu/menu_panel.h"
#include "hall/menu/menu_search.h"
#include "model/terminal.h"
#include "ui/common/shortcut_keys.h"
#include "ui/hall/picture_list.h"

namespace qv {

namespace {

// Rows a finger can hit on a touch screen.
constexpr int kTouchRowHeight = 44;
// Edge length in pixels handed to the picture strip; OnDishPage and UpdatePagingButtons read it
// back through pictureSize() as the height of one picture step.
constexpr int kPictureSize = 96;
// Stretch factor against the type panel's 1, so spare width in the row splits 1:2 between types
// and dishes.
constexpr int kDishPanelStretch = 2;

// The captions of the function-key items: the keys F1..F12 as the number row shows them.
constexpr std::array<const char*, kHotKeyDishCount> kHotKeyCaptions = {"1", "2", "3", "4", "5", "6",
                                                                       "7", "8", "9", "0", "1", "2"};

// Creates a hidden page button that never takes focus; UpdatePagingButtons shows it only when
// paging is needed. NoFocus keeps keyboard focus on the list after a tap, so the list's arrow-key
// filter keeps working.
QPushButton* PageButton(const char* name, const QString& arrow, QWidget* parent) {
    auto* button = new QPushButton(arrow, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(false);
    return button;
}

// Creates an action that carries only an object name, parented to the given object so that object
// owns it.
QAction* MenuItem(const char* name, QObject* parent) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The row index at the top of a list.
int TopRow(const QListWidget* list) {
    // Asks for the item under pixel (1,1), just inside the viewport's top-left corner; an empty
    // list or blank space there gives an invalid index, which maps to row 0.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

// Out-of-range rows, including every row of an empty list, are ignored, so callers may pass -1 or
// count without checking first.
void SelectRow(QListWidget* list, int row, bool toTop) {
    if (row < 0 || row >= list->count()) {
        return;
    }
    list->setCurrentRow(row);
    // toTop puts the row at the top of the viewport, which page jumps use; otherwise the view
    // scrolls only as far as needed to show the row.
    list->scrollToItem(list->item(row),
                       toTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

}  // namespace

// The context-menu lambdas connected in BuildDishPanel use dishMenu_, which BuildDishMenu creates
// afterwards; this works because those lambdas run only on a later right-click.
MenuPanelView::MenuPanelView(Terminal& terminal, QWidget* parent) : QWidget(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("MenuPanelView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    languageCombo_ = new QComboBox(this);
    languageCombo_->setObjectName(QStringLiteral("OfficeComboBox_MultiYzik"));
    languageCombo_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(languageCombo_);
    // activated fires only on a person's choice, not on setCurrentIndex, so the panel's own index
    // changes do not call OnLanguageChosen.
    connect(languageCombo_, &QComboBox::activated, this, &MenuPanelView::OnLanguageChosen);

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the row of lists all spare height below the combo.
    layout->addLayout(lists, 1);
    BuildTypePanel();
    BuildDishPanel();
    lists->addWidget(typePanel_, 1);
    lists->addWidget(dishPanel_, kDishPanelStretch);
    BuildDishMenu();

    const TerminalNotifications* notifications = &terminal_.notifications;
    // A menu or catalogue change refills the lists and keeps the selected type by row number; a
    // settings change also reapplies fonts, step buttons and the language combo.
    connect(notifications, &TerminalNotifications::menuChanged, this, &MenuPanelView::RebuildMenu);
    connect(notifications, &TerminalNotifications::catalogueApplied, this, &MenuPanelView::RebuildMenu);
    connect(notifications, &TerminalNotifications::settingsApplied, this, &MenuPanelView::ApplySettings);

    // The first fill happens here: the type list is still empty, so selectedType gives -1 and
    // FillTypeList clamps it to row 0.
    ApplySettings();
}

void MenuPanelView::BuildTypePanel() {
    typePanel_ = new QWidget(this);
    typePanel_->setObjectName(QStringLiteral("PanelTipOB"));
    auto* layout = new QVBoxLayout(typePanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    typeUp_ = PageButton("ButtonTipUp", QStringLiteral("▲"), typePanel_);
    typeList_ = new CaptionedList(typePanel_);
    typeList_->setObjectName(QStringLiteral("ListBox1"));
    typeDown_ = PageButton("ButtonTipDown", QStringLiteral("▼"), typePanel_);
    layout->addWidget(typeUp_);
    layout->addWidget(typeList_, 1);
    layout->addWidget(typeDown_);

    // The filter goes on the viewport, which receives mouse presses, and on the list itself, which
    // receives key presses; eventFilter tells the two apart by the watched object.
    typeList_->viewport()->installEventFilter(this);
    typeList_->installEventFilter(this);
    typeList_->upButton()->setObjectName(QStringLiteral("ListBox1UpButton"));
    typeList_->downButton()->setObjectName(QStringLiteral("ListBox1DownButton"));
    // The small buttons inside the list move one row at a time; the panel's own buttons above and
    // below the list move a page.
    connect(typeList_->upButton(), &QToolButton::clicked, this, [this] { StepType(false); });
    connect(typeList_->downButton(), &QToolButton::clicked, this, [this] { StepType(true); });
    connect(typeUp_, &QPushButton::clicked, this, [this] { OnTypePage(false); });
    connect(typeDown_, &QPushButton::clicked, this, [this] { OnTypePage(true); });
}

void MenuPanelView::BuildDishPanel() {
    dishPanel_ = new QWidget(this);
    dishPanel_->setObjectName(QStringLiteral("PanelBlOB"));
    auto* layout = new QVBoxLayout(dishPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    dishUp_ = PageButton("ButtonBlUp", QStringLiteral("▲"), dishPanel_);
    dishList_ = new CaptionedList(dishPanel_);
    dishList_->setObjectName(QStringLiteral("ListBox2"));
    pictureBox_ = new QGroupBox(dishPanel_);
    pictureBox_->setObjectName(QStringLiteral("GroupBoxPicList"));
    auto* boxLayout = new QVBoxLayout(pictureBox_);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    pictureList_ = new PictureList(pictureBox_);
    pictureList_->setPictureSize(kPictureSize);
    boxLayout->addWidget(pictureList_);
    // Hidden until ShowDishes loads at least one picture; picturesShown reads this visibility.
    pictureBox_->setVisible(false);
    dishDown_ = PageButton("ButtonBlDown", QStringLiteral("▼"), dishPanel_);
    layout->addWidget(dishUp_);
    layout->addWidget(dishList_, 1);
    layout->addWidget(pictureBox_, 1);
    layout->addWidget(dishDown_);

    // Both dish views get the same mouse, key and context-menu wiring, because either one may be
    // the visible view.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(dishList_), static_cast<QAbstractItemView*>(pictureList_)}) {
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { dishMenu_->popup(view->viewport()->mapToGlobal(at)); });
    }
    dishList_->upButton()->setObjectName(QStringLiteral("ListBox2UpButton"));
    dishList_->downButton()->setObjectName(QStringLiteral("ListBox2DownButton"));
    connect(dishList_->upButton(), &QToolButton::clicked, this, [this] { StepDish(false); });
    connect(dishList_->downButton(), &QToolButton::clicked, this, [this] { StepDish(true); });
    connect(dishUp_, &QPushButton::clicked, this, [this] { OnDishPage(false); });
    connect(dishDown_, &QPushButton::clicked, this, [this] { OnDishPage(true); });
}

void MenuPanelView::BuildDishMenu() {
    dishMenu_ = new QMenu(this);
    dishMenu_->setObjectName(QStringLiteral("PopupMenuCLB22"));

    QAction* add = MenuItem("DobZakz", dishMenu_);
    connect(add, &QAction::triggered, this, [this] { AddSelectedDish(false); });
    QAction* addWithQuantity = MenuItem("DobZakzPorc", dishMenu_);
    addWithQuantity->setShortcuts(WithKeypadEnter(QKeySequence(Qt::CTRL | Qt::Key_Return)));
    connect(addWithQuantity, &QAction::triggered, this, [this] { AddSelectedDish(true); });
    QAction* search = MenuItem("PoiskMenu", dishMenu_);
    search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(search, &QAction::triggered, this, &MenuPanelView::SearchMenu);
    // Each action is also added to the panel itself, so its shortcut works while focus is inside
    // the panel even with the menu closed; WidgetWithChildrenShortcut keeps it from firing
    // elsewhere in the window.
    for (QAction* action : {add, addWithQuantity, search}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        dishMenu_->addAction(action);
        addAction(action);
    }
    dishMenu_->addSeparator();
    // Slots count from 1 while hotKeyItems_ and kHotKeyCaptions count from 0, hence slot - 1; the
    // object names come out as MM_F1, MM_F2 and so on.
    for (int slot = 1; slot <= kHotKeyDishCount; ++slot) {
        QAction* item = MenuItem(QStringLiteral("MM_F%1").arg(slot).toLatin1().constData(), dishMenu_);
        item->setText(QString::fromLatin1(kHotKeyCaptions[slot - 1]));
        item->setCheckable(true);
        // Choosing a slot assigns the currently selected dish, which is null when nothing is
        // selected, and refreshes the check marks at once.
        connect(item, &QAction::triggered, this, [this, slot] {
            AssignHotDish(terminal_, slot, selectedDish());
            MarkHotKeys();
        });
        dishMenu_->addAction(item);
        hotKeyItems_[slot - 1] = item;
    }
    // Marks are refreshed each time the menu opens, so assignments made elsewhere are reflected.
    connect(dishMenu_, &QMenu::aboutToShow, this, &MenuPanelView::MarkHotKeys);
}

// Copies the per-slot flags of HotKeyMarks onto the checkable items; entry i belongs to slot i +
// 1.
void MenuPanelView::MarkHotKeys() {
    const std::array<bool, kHotKeyDishCount> marks = HotKeyMarks(terminal_);
    for (int i = 0; i < kHotKeyDishCount; ++i) {
        hotKeyItems_[i]->setChecked(marks[i]);
    }
}

void MenuPanelView::setBarCodeFieldState(BarCodeFieldState* state) {
    // Null switches back to the panel's own state, so barCodeField_ is never null and SearchMenu
    // and the bar-code methods can dereference it.
    barCodeField_ = state != nullptr ? state : &ownBarCodeField_;
}

void MenuPanelView::FillTypeList(int index) {
    // The type list's signals stay blocked while it is cleared and refilled, so no change signal
    // fires partway through the rebuild.
    const QSignalBlocker blocker(typeList_);
    typeList_->clear();
    // The dish views and shown_ are emptied too, because they belong to the old type; callers
    // follow with ShowTypeDishes.
    dishList_->clear();
    pictureList_->clear();
    shown_.clear();
    typeList_->addItems(TypeListItems(terminal_));
    // Every row gets the same height from rowHeight; a width of 0 leaves the width to the view.
    const int height = rowHeight(typeList_);
    for (int row = 0; row < typeList_->count(); ++row) {
        typeList_->item(row)->setSizeHint(QSize(0, height));
    }
    // The wanted row is clamped into range: with 5 types, 7 selects row 4 and -1 selects row 0.
    // With no types, the clamp gives 0 and SelectRow ignores it.
    SelectRow(typeList_, std::clamp(index, 0, std::max(typeList_->count() - 1, 0)), false);
    UpdatePagingButtons();
}

void MenuPanelView::ShowTypeDishes() {
    // selectedType is -1 when the list is empty, and TypeDishes receives that value unchanged.
    shown_ = TypeDishes(terminal_, selectedType());
    ShowDishes();
}

// Renders shown_ as the picture strip when CheckBox_IspFotoBl is on and at least one picture
// loads; otherwise it renders shown_ as the text list.
void MenuPanelView::ShowDishes() {
    const Settings& settings = terminal_.settings;
    dishList_->clear();
    pictureList_->clear();
    // With no dish types in the catalogue, nothing is shown, whatever shown_ held before.
    if (terminal_.catalogue.DishTypeList.empty()) {
        shown_.clear();
    }
    int picturesLoaded = 0;
    if (settings.CheckBox_IspFotoBl) {
        for (const AListBl* dish : shown_) {
            if (pictureList_->AddEntry(DishPictureCaption(settings, *dish),
                                       DishPicturePath(terminal_, *dish))) {
                ++picturesLoaded;
            }
        }
    }
    // One loaded picture is enough for the strip. With none, the partly filled strip is cleared
    // and the text list is used instead.
    const bool pictures = picturesLoaded > 0;
    if (pictures) {
        pictureList_->setCurrentRow(0);
    } else {
        pictureList_->clear();
        dishList_->addItems(DishItemTexts(settings, shown_));
        const int height = rowHeight(dishList_);
        for (int row = 0; row < dishList_->count(); ++row) {
            QListWidgetItem* item = dishList_->item(row);
            item->setSizeHint(QSize(0, height));
            // The loop reads shown_[row] for each row, so it relies on DishItemTexts returning one
            // text per dish, in the order of shown_.
            const AListBl& dish = *shown_[static_cast<std::size_t>(row)];
            item->setToolTip(DishStockHint(terminal_, dish));
            // An invalid colour means no special background; only a valid one is set on the item.
            if (const QColor soldOut = DishItemBackground(settings, dish); soldOut.isValid()) {
                item->setBackground(soldOut);
            }
        }
        if (dishList_->count() > 0) {
            dishList_->setCurrentRow(0);
        }
    }
    // Exactly one of the two views is visible afterwards, and picturesShown, StepDish and
    // FocusDishes rely on this.
    pictureBox_->setVisible(pictures);
    dishList_->setVisible(!pictures);
    // Paging depends on which view is visible and how many rows it has, so it is recomputed after
    // the switch.
    UpdatePagingButtons();

    const QString status = MenuStatusText(terminal_, selectedType());
    // statusTextChanged fires only when the text differs, so refilling the same type emits
    // nothing.
    if (status != statusText_) {
        statusText_ = status;
        emit statusTextChanged(statusText_);
    }
}

void MenuPanelView::SearchMenu() {
    // The type list's enabled state is passed to the search rules; nullopt leaves the current
    // dishes in place.
    const std::optional<ShownDishList> found =
        qv::SearchMenu(terminal_, *barCodeField_, typeList_->isEnabled());
    if (!found) {
        return;
    }
    // Results replace shown_ without changing the type selection, and focus moves to the dishes so
    // keys act on the results.
    shown_ = *found;
    ShowDishes();
    FocusDishes();
}

void MenuPanelView::ApplyHallFonts() {
    const HallFonts fonts = HallFontsFor(terminal_.settings);
    // On a touch screen the page buttons are at least kTouchRowHeight tall: a font-derived height
    // of 30 becomes 44, while 50 stays 50.
    const int buttonHeight = terminal_.settings.CheckBox_IspSensor
                                 ? std::max(fonts.pagingButtonHeight, kTouchRowHeight)
                                 : fonts.pagingButtonHeight;
    // With default fonts, the fonts and caption fonts of the lists are reset to a plain QFont().
    if (fonts.useDefaultFonts) {
        for (QWidget* widget : {static_cast<QWidget*>(typeList_), static_cast<QWidget*>(dishList_),
                                static_cast<QWidget*>(pictureList_)}) {
            widget->setFont(QFont());
        }
        typeList_->setCaptionFont(QFont());
        dishList_->setCaptionFont(QFont());
    } else {
        typeList_->setFont(ToQFont(fonts.typeFont));
        typeList_->setCaptionFont(ToQFont(fonts.typeFont));
        dishList_->setFont(ToQFont(fonts.dishFont));
        // The dish list's caption uses the type font, not the dish font.
        dishList_->setCaptionFont(ToQFont(fonts.typeFont));
        pictureList_->setFont(ToQFont(fonts.dishFont));
    }
    for (QPushButton* button : {typeUp_, typeDown_, dishUp_, dishDown_}) {
        // A height of 0 or less means no fixed height, so both limits are reset and the layout
        // sizes the button.
        if (buttonHeight > 0) {
            button->setFixedHeight(buttonHeight);
        } else {
            button->setMinimumHeight(0);
            button->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
}

// The type list uses typeItemHeight and any other list uses dishItemHeight. With default fonts, or
// a height of 0 or less, the height falls back to the list's font line height plus kCaptionPadding
// on each side; a 16-pixel line with a padding of 4 gives 24, which becomes 44 on a touch screen.
int MenuPanelView::rowHeight(const QListWidget* list) const {
    const HallFonts fonts = HallFontsFor(terminal_.settings);
    int height = list == typeList_ ? fonts.typeItemHeight : fonts.dishItemHeight;
    if (fonts.useDefaultFonts || height <= 0) {
        height = list->fontMetrics().height() + 2 * kCaptionPadding;
    }
    return terminal_.settings.CheckBox_IspSensor ? std::max(height, kTouchRowHeight) : height;
}

// Fonts are applied first so that rowHeight and the button sizes are current before the combo and
// the lists are refilled.
void MenuPanelView::ApplySettings() {
    // The small buttons inside the lists step through them on a touch screen.
    for (CaptionedList* list : {typeList_, dishList_}) {
        list->setStepButtonsVisible(terminal_.settings.CheckBox_IspSensor);
    }
    ApplyHallFonts();
    FillLanguageCombo();
    // The row is read before FillTypeList clears the list, so the same type row stays selected
    // when it still exists.
    const int type = selectedType();
    FillTypeList(type);
    ShowTypeDishes();
}

void MenuPanelView::FillLanguageCombo() {
    const QSignalBlocker blocker(languageCombo_);
    languageCombo_->clear();
    for (const MenuLanguageItem& item : MenuLanguageItems(terminal_)) {
        if (item.flagPath.isEmpty()) {
            languageCombo_->addItem(item.text);
        } else {
            languageCombo_->addItem(QIcon(item.flagPath), item.text);
        }
    }
    const int current = terminal_.settings.MenuLanguageIndex;
    // A stored MenuLanguageIndex that is negative or past the last item falls back to item 0.
    languageCombo_->setCurrentIndex(current >= 0 && current < languageCombo_->count() ? current : 0);
    languageCombo_->setVisible(MenuLanguageComboVisible(terminal_));
}

void MenuPanelView::RebuildMenu() {
    // Read before the list is cleared; after the refill the clamp keeps this row or moves to the
    // last row if the list got shorter.
    const int type = selectedType();
    FillTypeList(type);
    ShowTypeDishes();
}

void MenuPanelView::OnLanguageChosen(int item) {
    // ChooseMenuLanguage returns the index to show, which may differ from the clicked item. The
    // combo is set to that index silently, and the new language starts again at the first type.
    const int chosen = ChooseMenuLanguage(terminal_, item);
    const QSignalBlocker blocker(languageCombo_);
    languageCombo_->setCurrentIndex(chosen);
    FillTypeList(0);
    ShowTypeDishes();
}

int MenuPanelView::selectedType() const {
    // -1 before the type list exists or when no row is current.
    return typeList_ != nullptr ? typeList_->currentRow() : -1;
}

bool MenuPanelView::picturesShown() const {
    // isVisibleTo(this) judges visibility relative to the panel, so the answer is right even while
    // the panel itself is hidden.
    return pictureBox_->isVisibleTo(this);
}

int MenuPanelView::selectedDishIndex() const {
    // The strip's row counts only while the strip is shown and enabled; otherwise the text list's
    // row is used.
    if (picturesShown() && pictureList_->isEnabled()) {
        return pictureList_->currentRow();
    }
    return dishList_->currentRow();
}

const AListBl* MenuPanelView::selectedDish() const {
    const int index = selectedDishIndex();
    // -1 or a row past the end of shown_ gives null.
    return index >= 0 && index < static_cast<int>(shown_.size()) ? shown_[index] : nullptr;
}

void MenuPanelView::AddSelectedDish(bool askQuantity, bool ctrlHeld) {
    // The rules receive the row index, the order list's state, askQuantity and whether Ctrl was
    // held, and return the dish to add or nullopt.
    const std::optional<DishToAdd> chosen = qv::AddSelectedDish(
        terminal_, shown_, {selectedDishIndex(), orderListEnabled_, askQuantity, ctrlHeld});
    // A question took the focus away: the panel takes it back for the next click or key.
    FocusDishes();
    if (chosen) {
        emit dishChosen(*chosen);
    }
}

void MenuPanelView::AddHotDish(int slot) {
    // The slot goes to the rules unchecked, and dishChosen fires only when they return a dish.
    if (const std::optional<DishToAdd> chosen = qv::AddHotDish(terminal_, slot, orderListEnabled_)) {
        emit dishChosen(*chosen);
    }
}

void MenuPanelView::ProcessBarCodeField(const QString& fieldText) {
    if (const std::optional<DishToAdd> chosen =
            qv::ProcessBarCodeField(terminal_, *barCodeField_, fieldText, orderListEnabled_)) {
        emit dishChosen(*chosen);
    }
}

void MenuPanelView::EnterBarCodeByHand() {
    if (const std::optional<DishToAdd> chosen =
            qv::EnterBarCodeByHand(terminal_, *barCodeField_, orderListEnabled_)) {
        emit dishChosen(*chosen);
    }
}

void MenuPanelView::FocusDishes() {
    // Activation is tried only for a visible window.
    if (window() != nullptr && window()->isVisible()) {
        window()->activateWindow();
    }
    // Focus goes to whichever dish view is visible, so arrow keys reach the filter for that view.
    QWidget* target =
        picturesShown() ? static_cast<QWidget*>(pictureList_) : static_cast<QWidget*>(dishList_);
    target->setFocus();
}

void MenuPanelView::UpdatePagingButtons() {
    const bool touch = terminal_.settings.CheckBox_IspSensor;
    const ListGeometry types{typeList_->count(), typeList_->viewport()->height(), rowHeight(typeList_)};
    // Type page buttons appear only on a touch screen and only when ListOverflows reports more
    // rows than fit the viewport.
    const bool typePaging = touch && ListOverflows(types);
    typeUp_->setVisible(typePaging);
    typeDown_->setVisible(typePaging);

    bool dishPaging = false;
    if (picturesShown()) {
        const int size = pictureList_->pictureSize();
        // For the strip, the picture size serves both as the leading height argument and as the
        // row height; the text list passes its caption height and rowHeight instead.
        dishPaging = PagingButtonsVisible(touch, dishPanel_->height(), size, pictureList_->count(), size);
    } else {
        dishPaging = PagingButtonsVisible(touch, dishPanel_->height(), dishList_->captionHeight(),
                                          dishList_->count(), rowHeight(dishList_));
    }
    dishUp_->setVisible(dishPaging);
    dishDown_->setVisible(dishPaging);
}

void MenuPanelView::OnTypePage(bool down) {
    const ListGeometry geometry{typeList_->count(), typeList_->viewport()->height(), rowHeight(typeList_)};
    const ListPosition before{TopRow(typeList_), typeList_->currentRow()};
    // PageUp or PageDown computes the new top row and the new selected row from the list's count,
    // viewport height and row height.
    const ListPosition after = down ? PageDown(geometry, before) : PageUp(geometry, before);
    // The view scrolls only when the top row changes; then the selected row is made current,
    // scrolling just enough to show it, and the new type's dishes are loaded.
    if (after.top != before.top) {
        SelectRow(typeList_, after.top, true);
    }
    SelectRow(typeList_, after.selected, false);
    ShowTypeDishes();
}

void MenuPanelView::OnDishPage(bool down) {
    // The strip pages by moving its top index and leaves its selection as it is.
    if (picturesShown()) {
        const int top = pictureList_->topIndex();
        const int height = pictureList_->viewport()->height();
        const int size = pictureList_->pictureSize();
        const int count = pictureList_->count();
        pictureList_->setTopIndex(down ? PicturePageDown(top, count, height, size)
                                       : PicturePageUp(top, count, height, size));
        return;
    }
    const ListGeometry geometry{dishList_->count(), dishList_->viewport()->height(), rowHeight(dishList_)};
    const ListPosition before{TopRow(dishList_), dishList_->currentRow()};
    const ListPosition after = down ? PageDown(geometry, before) : PageUp(geometry, before);
    if (after.top != before.top) {
        SelectRow(dishList_, after.top, true);
    }
    SelectRow(dishList_, after.selected, false);
}

void MenuPanelView::StepType(bool down) {
    const int count = typeList_->count();
    // The new row comes from StepDownWrapping or StepUpWrapping with the current row and count.
    // Unlike StepDish, this also reloads the dishes.
    const int row = down ? StepDownWrapping(typeList_->currentRow(), count)
                         : StepUpWrapping(typeList_->currentRow(), count);
    SelectRow(typeList_, row, false);
    ShowTypeDishes();
}

void MenuPanelView::StepDish(bool down) {
    // Steps in whichever dish view is visible.
    QListWidget* list = picturesShown() ? static_cast<QListWidget*>(pictureList_) : dishList_;
    const int count = list->count();
    SelectRow(list,
              down ? StepDownWrapping(list->currentRow(), count) : StepUpWrapping(list->currentRow(), count),
              false);
}

// Returns true only when a dish was added, which consumes the event; otherwise the view still gets
// the press and handles it as usual.
bool MenuPanelView::HandleDishMouse(QEvent* event, QAbstractItemView* view) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Other buttons pass through, so a right click still opens the custom context menu.
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const QModelIndex index = view->indexAt(mouse->position().toPoint());
    // A press below the last line adds nothing.
    if (!index.isValid()) {
        return false;
    }
    // The press makes the row under the pointer current before anything is added, so
    // selectedDishIndex sees that row.
    view->setCurrentIndex(index);
    // In single-click mode every press adds, the second press of a quick double tap too, which
    // arrives as a double click; in double-click mode only the double click adds.
    const bool singleClick = terminal_.settings.RadioBox_KolKlik1 == 1;
    const bool adds = singleClick || event->type() == QEvent::MouseButtonDblClick;
    if (adds) {
        // Holding Ctrl during the click is passed on to the add rules.
        AddSelectedDish(false, mouse->modifiers().testFlag(Qt::ControlModifier));
        return true;
    }
    return false;
}

bool MenuPanelView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A press on a type row selects it and loads its dishes at once, and the press is consumed so
    // the list does not handle it again. A press on blank space passes through.
    if (watched == typeList_->viewport() && type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = typeList_->indexAt(mouse->position().toPoint());
        if (index.isValid()) {
            typeList_->setCurrentRow(index.row());
            ShowTypeDishes();
        }
        return index.isValid();
    }
    if ((watched == dishList_->viewport() || watched == pictureList_->viewport()) &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        QAbstractItemView* view = watched == dishList_->viewport()
                                      ? static_cast<QAbstractItemView*>(dishList_)
                                      : static_cast<QAbstractItemView*>(pictureList_);
        return HandleDishMouse(event, view);
    }
    if (type == QEvent::KeyPress &&
        (watched == typeList_ || watched == dishList_ || watched == pictureList_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down are taken over, so stepping goes through StepType or StepDish and, in the
        // type list, reloads the dishes; other keys reach the list.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (watched == typeList_) {
                StepType(key == Qt::Key_Down);
            } else {
                StepDish(key == Qt::Key_Down);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuPanelView::resizeEvent(QResizeEvent* event) {
    // Resizing changes how many rows fit, so the page buttons are recomputed after the base class
    // handles the event.
    QWidget::resizeEvent(event);
    UpdatePagingButtons();
}

}  // namespace qv
