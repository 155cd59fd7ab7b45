/*
 * Builds the hall page and keeps it in step with the terminal. A vertical splitter holds the order
 * panel on top (itself a horizontal splitter whose second part is the menu added through
 * setMenuPanel) and the board panel below. After the widgets are built, ApplySettings makes the
 * table buttons, fills the combos, lays the page out and rebuilds the view; terminal notifications
 * later call RepaintTable, RebuildView and ApplySettings again. RebuildView keeps
 * terminal_.hall.CheckTabs matched to the current table and passes the OrderView it gets to the
 * list, the labels and the combos. Splitter moves and column widths are written back into
 * terminal_.settings and marked as changed data.
 */
#include "ui/hall/hall_page.h"

#include "hall/orders/table_board_properties.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

#include "hall/orders/order_view.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "ui/hall/order_list_view.h"
#include "ui/hall/order_popup_menu.h"
#include "ui/hall/table_button.h"

namespace qv {

namespace {

constexpr int kStaffComboFontPoints = 12;
constexpr int kGuestsComboFontPoints = 14;
// Used two ways: an order panel lower than this counts as squeezed in LayOutHallPage, and the
// splitter always leaves the order at least this much height.
constexpr int kOrderPanelMinHeight = 100;
// Taken when TotalsLabelHeight is zero or negative, and again whenever the order panel is
// squeezed.
constexpr int kDefaultTotalLabelHeight = 41;
// The board height a squeezed order panel falls back to, still clamped into the board's own height
// limits.
constexpr int kMinBoardHeight = 251;

// The small mark of a check tab whose bill was printed.
QIcon PrintedCheckIcon() {
    // The shapes sit on half-pixel coordinates so that the antialiased 1-pixel lines fall on whole
    // pixels; the loop draws three text lines, at y = 4, 7 and 10.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 1.5, 9, 13));
    painter.setPen(QPen(Qt::darkGray, 1));
    for (int y = 4; y <= 10; y += 3) {
        painter.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
    }
    return QIcon(pixmap);
}

QWidget* Panel(const char* name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    // The object name is the only thing that sets the panel apart, so lookups by name such as
    // findChild can reach it.
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QLabel* Label(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

HallPage::HallPage(Terminal& terminal, QWidget* parent)
    : QWidget(parent), terminal_(terminal), printedIcon_(PrintedCheckIcon()) {
    setObjectName(QStringLiteral("HallPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Children stay uncollapsible, so neither the order nor the board can be dragged to zero
    // height.
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("Splitter_StolBO"));
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_);
    // The order panel is built first so that it is splitter index 0 and the board index 1, which
    // the stretch factors and handle(1) in LayOutHallPage rely on.
    BuildOrderPanel();
    BuildBoardPanel();
    // Extra height goes to the order; the board keeps the height LayOutHallPage gives it.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    connect(splitter_, &QSplitter::splitterMoved, this, &HallPage::OnSplitterMoved);

    const TerminalNotifications* notifications = &terminal_.notifications;
    connect(notifications, &TerminalNotifications::tableChanged, this, &HallPage::RepaintTable);
    connect(notifications, &TerminalNotifications::orderViewChanged, this, &HallPage::RebuildView);
    // A paying total only rewrites the total label's text and does not rebuild the view.
    connect(notifications, &TerminalNotifications::payingTotal, this,
            [this](double total) { totalLabel_->setText(MoneyText(terminal_.settings, total)); });
    connect(notifications, &TerminalNotifications::settingsApplied, this, &HallPage::ApplySettings);
    connect(notifications, &TerminalNotifications::catalogueApplied, this, &HallPage::RebuildView);
    // Runs last, once every widget and connection exists, because it builds the table buttons and
    // rebuilds the view.
    ApplySettings();
}

void HallPage::BuildOrderPanel() {
    // The order on the left, the menu on the right.
    // The person may move the border between them.
    menuSplitter_ = new QSplitter(Qt::Horizontal, splitter_);
    menuSplitter_->setObjectName(QStringLiteral("Panel_ZakMenu"));
    menuSplitter_->setChildrenCollapsible(false);
    // The menu is not made here; setMenuPanel later adds it as index 1 of this splitter.
    orderPanel_ = Panel("Panel_ZakOB", menuSplitter_);
    menuSplitter_->addWidget(orderPanel_);
    menuSplitter_->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(orderPanel_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* header = new QHBoxLayout();
    tableLabel_ = Label("Label_Stol", orderPanel_);
    tableLabel_->setMinimumWidth(120);
    tableLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFont labelFont = tableLabel_->font();
    labelFont.setBold(true);
    tableLabel_->setFont(labelFont);
    header->addWidget(tableLabel_, 1);

    staffLabel_ = Label("Label_OB", orderPanel_);
    header->addWidget(staffLabel_);
    staffCombo_ = new QComboBox(orderPanel_);
    staffCombo_->setObjectName(QStringLiteral("OfficeComboBoxOB"));
    staffCombo_->setMinimumHeight(kMinTouchButtonSize);
    staffCombo_->setMinimumWidth(160);
    QFont staffFont = staffCombo_->font();
    staffFont.setPointSize(kStaffComboFontPoints);
    staffCombo_->setFont(staffFont);
    // activated fires only on a pick by the person, not on setCurrentIndex or on refilling, so
    // staffChosen is not raised by this page's own changes.
    connect(staffCombo_, &QComboBox::activated, this, &HallPage::staffChosen);
    header->addWidget(staffCombo_);

    guestsLabel_ = Label("Label_Klient", orderPanel_);
    header->addWidget(guestsLabel_);
    guestsCombo_ = new QComboBox(orderPanel_);
    guestsCombo_->setObjectName(QStringLiteral("OfficeComboBox_Klient"));
    guestsCombo_->setMinimumHeight(kMinTouchButtonSize);
    guestsCombo_->setMinimumWidth(90);
    QFont guestsFont = guestsCombo_->font();
    guestsFont.setPointSize(kGuestsComboFontPoints);
    guestsCombo_->setFont(guestsFont);
    connect(guestsCombo_, &QComboBox::activated, this, &HallPage::OnGuestsChosen);
    header->addWidget(guestsCombo_);
    layout->addLayout(header);

    checkTabs_ = new QTabBar(orderPanel_);
    checkTabs_->setObjectName(QStringLiteral("PageControlKZ"));
    checkTabs_->setExpanding(false);
    checkTabs_->setDrawBase(false);
    checkTabs_->setUsesScrollButtons(true);
    checkTabs_->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-height: %1px; min-width: %1px; }").arg(kMinTouchButtonSize - 4));
    // Stays hidden until RefreshTabs shows it for tabs whose Visible() is true.
    checkTabs_->hide();
    connect(checkTabs_, &QTabBar::tabBarClicked, this, &HallPage::OnTabClicked);
    layout->addWidget(checkTabs_);

    orderList_ = new OrderListView(orderPanel_);
    // A width is stored only for a column inside the settings vector and only when it differs, so
    // repeated equal reports do not mark the data changed.
    connect(orderList_, &OrderListView::columnWidthChanged, this, [this](int column, int width) {
        auto& widths = terminal_.settings.OrderEditColumnWidths;
        if (column >= 0 && column < static_cast<int>(widths.size()) && widths[column] != width) {
            widths[column] = width;
            terminal_.MarkDataChanged();
        }
    });
    layout->addWidget(orderList_, 1);

    // The popup menu belongs to the order list; its items are listed in the order given here.
    orderMenu_ = new OrderPopupMenu(
        orderList_,
        {OrderMenuItem::AddSeparately, OrderMenuItem::EnterBarCode, OrderMenuItem::CorrectQuantity,
         OrderMenuItem::Remove, OrderMenuItem::Split, OrderMenuItem::Search, OrderMenuItem::AddCheck,
         OrderMenuItem::Discount, OrderMenuItem::Service, OrderMenuItem::MoveDish, OrderMenuItem::MoveOrder,
         OrderMenuItem::RemoveOrder, OrderMenuItem::AddModifier, OrderMenuItem::CookLater,
         OrderMenuItem::TakeAway, OrderMenuItem::Served, OrderMenuItem::CancelNotes});
    // The page connects the AddCheck item itself, to AddCheckToCurrentTable.
    addCheckAction_ = orderMenu_->action(OrderMenuItem::AddCheck);
    connect(addCheckAction_, &QAction::triggered, this, &HallPage::AddCheckToCurrentTable);

    totalLabel_ = Label("ButtonLabel34", orderPanel_);
    totalLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shown or hidden later by LayOutHallPage from CheckBox_PokOtdeItogo.
    totalLabel_->hide();
    layout->addWidget(totalLabel_);
}

void HallPage::BuildBoardPanel() {
    boardPanel_ = Panel("Panel_StolBO", splitter_);
    auto* layout = new QVBoxLayout(boardPanel_);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(4);

    board_ = new QGroupBox(boardPanel_);
    board_->setObjectName(QStringLiteral("GroupBox3"));
    auto* boardLayout = new QVBoxLayout(board_);
    boardLayout->setContentsMargins(2, 2, 2, 2);
    boardScroll_ = new QScrollArea(board_);
    boardScroll_->setObjectName(QStringLiteral("ScrollBox_Stoli"));
    boardScroll_->setFrameShape(QFrame::NoFrame);
    // The canvas keeps the size LayOutBoard gives it, so a board larger than the viewport scrolls
    // instead of shrinking.
    boardScroll_->setWidgetResizable(false);
    boardCanvas_ = Panel("Panel_Stoli", boardScroll_);
    boardScroll_->setWidget(boardCanvas_);
    // A viewport resize lays the board out again through eventFilter.
    boardScroll_->viewport()->installEventFilter(this);
    // A board wider than the screen is swiped along with a finger.
    QScroller::grabGesture(boardScroll_->viewport(), QScroller::TouchGesture);
    boardLayout->addWidget(boardScroll_);
    layout->addWidget(board_, 1);

    actionPanel_ = Panel("Panel_KnopBO", boardPanel_);
    auto* actions = new QHBoxLayout(actionPanel_);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(2);
    // One button for each HallActionButton value, stored at the value's index so that actionButton
    // can index the array directly.
    for (int i = 0; i < kHallActionButtonCount; ++i) {
        auto* button = new QPushButton(actionPanel_);
        button->setObjectName(HallActionButtonName(static_cast<HallActionButton>(i)));
        button->setMinimumHeight(kMinTouchButtonSize);
        button->setMinimumWidth(kMinTouchButtonSize);
        // Ignored width with stretch 1 gives every visible button an equal share of the row,
        // whatever its text.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        actions->addWidget(button, 1);
        actionButtons_[static_cast<std::size_t>(i)] = button;
    }
    layout->addWidget(actionPanel_);
}

QPushButton* HallPage::actionButton(HallActionButton button) const {
    // No range check: the argument must be a HallActionButton below kHallActionButtonCount.
    return actionButtons_[static_cast<std::size_t>(button)];
}

TableButton* HallPage::tableButton(int tableIndex) const {
    // A negative index or one past the buttons made so far gives null instead of an out-of-range
    // read.
    if (tableIndex < 0 || static_cast<std::size_t>(tableIndex) >= tableButtons_.size()) {
        return nullptr;
    }
    return tableButtons_[static_cast<std::size_t>(tableIndex)];
}

void HallPage::CreateTableButtons() {
    const int count = BoardTableCount(terminal_.settings);
    // The group is found by name, so every call reuses one exclusive group; checking one table
    // button unchecks the one checked before.
    auto* group = boardCanvas_->findChild<QButtonGroup*>(QStringLiteral("BoardButtonGroup"));
    if (group == nullptr) {
        group = new QButtonGroup(boardCanvas_);
        group->setObjectName(QStringLiteral("BoardButtonGroup"));
        group->setExclusive(true);
    }
    // Buttons are only ever added, never deleted; each one's index is its position at creation.
    // With a count going 12, then 8, then 10, the vector stays at 12 and buttons 8–11 are hidden,
    // then only 10 and 11.
    while (static_cast<int>(tableButtons_.size()) < count) {
        auto* button =
            new TableButton(static_cast<int>(tableButtons_.size()), TableButtonKind::Board, boardCanvas_);
        group->addButton(button);
        connect(button, &QAbstractButton::clicked, this, &HallPage::OnTableButtonClicked);
        tableButtons_.push_back(button);
    }
    for (std::size_t i = 0; i < tableButtons_.size(); ++i) {
        tableButtons_[i]->setVisible(static_cast<int>(i) < count);
    }
    // Repainting before layout gives the newly made buttons their look and hint before they are
    // placed.
    RepaintAllTables();
    LayOutBoard();
}

void HallPage::ApplySettings() {
    const Settings& s = terminal_.settings;
    CreateTableButtons();

    const QStringList guestItems = GuestItems(s);
    QStringList current;
    for (int i = 0; i < guestsCombo_->count(); ++i) {
        current << guestsCombo_->itemText(i);
    }
    // The guest list is replaced only when its texts differ, so an unchanged list keeps its
    // current selection.
    if (current != guestItems) {
        guestsCombo_->clear();
        guestsCombo_->addItems(guestItems);
    }
    guestsCombo_->setVisible(s.CheckBox_Klient);
    guestsLabel_->setVisible(s.CheckBox_Klient);

    QStringList staffNames;
    std::vector<int> staffRoles;
    // Each staff member gives a trimmed name and, as the entry's data, the Otvets value.
    for (const auto& member : terminal_.catalogue.StaffList) {
        staffNames << member->Naim_OB.trimmed();
        staffRoles.push_back(member->Otvets);
    }
    setStaffItems(staffNames, staffRoles);
    staffCombo_->setVisible(s.Panel_IspDanBO);
    staffLabel_->setVisible(s.Panel_IspDanBO);

    // The list settings come first, then layout, then the view rebuild, which fills the widgets
    // laid out.
    orderList_->ApplySettings(terminal_);
    LayOutHallPage();
    RebuildView();
}

void HallPage::setStaffItems(const QStringList& names, const std::vector<int>& roles) {
    // The selection is kept by text; a name no longer in the list gives findText -1, which leaves
    // the combo showing nothing.
    const QString selected = staffCombo_->currentText();
    staffCombo_->clear();
    for (int i = 0; i < names.size(); ++i) {
        // A name without a matching role gets 0 as its data.
        staffCombo_->addItem(names[i], i < static_cast<int>(roles.size()) ? roles[i] : 0);
    }
    staffCombo_->setCurrentIndex(staffCombo_->findText(selected, Qt::MatchExactly));
}

void HallPage::LayOutHallPage() {
    Settings& s = terminal_.settings;
    const int count = BoardTableCount(s);

    // A squeezed order panel gets its room back: the board goes to its lowest height.
    const bool boardVisible = BoardVisible(s);
    const HeightLimits limits = BoardPanelHeightLimits(count);
    int totalHeight = s.TotalsLabelHeight > 0 ? s.TotalsLabelHeight : kDefaultTotalLabelHeight;
    // The stored strip height is forced into the limits for this count; with limits 150–400, a
    // stored 500 becomes 400.
    int boardHeight = std::clamp<int>(s.TableStripHeight, limits.minimum, limits.maximum);
    if (orderPanel_->isVisible() && orderPanel_->height() < kOrderPanelMinHeight) {
        // With limits 150–200 this gives 200; with limits 300–600 it gives 300, because the
        // minimum wins over 251.
        boardHeight = std::max(limits.minimum, std::min(kMinBoardHeight, limits.maximum));
        totalHeight = kDefaultTotalLabelHeight;
    }

    totalLabel_->setVisible(s.CheckBox_PokOtdeItogo);
    totalLabel_->setFixedHeight(totalHeight);
    QFont totalFont = totalLabel_->font();
    totalFont.setBold(true);
    // The font follows the label's height but is never below 8 pixels.
    totalFont.setPixelSize(std::max(8, TotalLabelFontSize(totalHeight)));
    totalLabel_->setFont(totalFont);

    const std::array<bool, kHallActionButtonCount> visible = HallActionButtonsVisible(terminal_);
    for (int i = 0; i < kHallActionButtonCount; ++i) {
        actionButtons_[static_cast<std::size_t>(i)]->setVisible(visible[static_cast<std::size_t>(i)]);
    }

    // Only the board goes when the scheme takes its place: the action buttons stay, and the panel
    // below the order is then just as high as they are.
    board_->setVisible(boardVisible);
    // Handle 1 sits between order and board; hiding it with the board stops the person from
    // dragging a border to nothing.
    if (QSplitterHandle* handle = splitter_->handle(1)) {
        handle->setVisible(boardVisible);
    }
    if (!boardVisible) {
        const QMargins margins = boardPanel_->layout()->contentsMargins();
        // setFixedHeight sets both minimum and maximum, which is why the other branch sets both
        // again.
        boardPanel_->setFixedHeight(actionPanel_->sizeHint().height() + margins.top() + margins.bottom());
    } else {
        boardPanel_->setMinimumHeight(limits.minimum);
        boardPanel_->setMaximumHeight(limits.maximum);
        // Before the page is shown the splitter height may be 0; with boardHeight 251 the whole
        // becomes 351 and the sizes {100, 251}, so the order keeps at least kOrderPanelMinHeight.
        const int whole = std::max(splitter_->height(), boardHeight + kOrderPanelMinHeight);
        splitter_->setSizes({whole - boardHeight, boardHeight});
    }

    QFont tableFont = tableLabel_->font();
    // The bold table label's font follows its width, but is never below 10 pixels.
    tableFont.setPixelSize(std::max(10, TableLabelFontHeight(tableLabel_->width())));
    tableLabel_->setFont(tableFont);

    const QWidget* top = window();
    // The drop-down length follows the window's height, or the page's own when no window is found.
    const int dropDown = ComboDropDownCount(top != nullptr ? top->height() : height());
    staffCombo_->setMaxVisibleItems(dropDown);
    guestsCombo_->setMaxVisibleItems(dropDown);
    LayOutBoard();
}

void HallPage::LayOutBoard() {
    // The count is capped at the buttons made so far, so the loop never indexes past
    // tableButtons_.
    const int count =
        std::min<int>(BoardTableCount(terminal_.settings), static_cast<int>(tableButtons_.size()));
    const BoardLayout layout = LayOutBoardButtons(count, boardScroll_->viewport()->size());
    // Resizing the canvas to the content size is what lets the scroll area scroll across a wide
    // board.
    boardCanvas_->resize(layout.contentSize);
    for (int i = 0; i < count; ++i) {
        TableButton* button = tableButtons_[static_cast<std::size_t>(i)];
        button->setGeometry(layout.buttons[static_cast<std::size_t>(i)]);
        button->setCaptionPixelSize(layout.fontSize);
    }
    // The check tabs take the board's caption size.
    QFont tabsFont = checkTabs_->font();
    // Half the board caption size, kept between 12 and 28 pixels: 40 gives 20, 80 gives 28, 16
    // gives 12.
    tabsFont.setPixelSize(std::clamp(layout.fontSize / 2, 12, 28));
    checkTabs_->setFont(tabsFont);
}

bool HallPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == boardScroll_->viewport() && event->type() == QEvent::Resize) {
        LayOutBoard();
    }
    // The event is never consumed; the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void HallPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Layout depends on real widget sizes, which exist only once the page is shown, so it runs
    // again on each show.
    LayOutHallPage();
    SizeMenuPanel();
}

// The menu starts as wide as its two lists are set to be, but never wider than half the page, nor
// so wide that the order loses a column up to its amount on a small screen.
void HallPage::SizeMenuPanel() {
    // Sizes the menu once per setMenuPanel call, and only after the menu has been added and the
    // page has a width.
    if (menuPanelSized_ || menuSplitter_->count() < 2 || width() <= 0) {
        return;
    }
    const Settings& s = terminal_.settings;
    const int whole = menuSplitter_->width() > 0 ? menuSplitter_->width() : width();
    const QMargins margins = orderPanel_->layout()->contentsMargins();
    const int orderWidth =
        orderList_->WidthToShowTheOrder() + margins.left() + margins.right() + menuSplitter_->handleWidth();
    // With list widths 200 and 300, a whole of 1000 and an order width of 600, this is min(500,
    // 500, 400) = 400, giving sizes {600, 400}; an order wider than the whole gives a negative
    // value, which the outer max turns into 0.
    const int menuWidth = std::max(0, std::min({std::max(0, s.TypeListWidth) + std::max(0, s.DishListWidth),
                                                whole / 2, whole - orderWidth}));
    menuSplitter_->setSizes({whole - menuWidth, menuWidth});
    menuPanelSized_ = true;
}

void HallPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QFont tableFont = tableLabel_->font();
    // The same width-based font rule as in LayOutHallPage, applied on every resize of the page.
    tableFont.setPixelSize(std::max(10, TableLabelFontHeight(tableLabel_->width())));
    tableLabel_->setFont(tableFont);
}

void HallPage::SelectCurrentTable() {
    // When the board rules refuse the stored current table, table 0 is tried in its place.
    if (!SelectTable(terminal_, terminal_.hall.CurrentTableIndex)) {
        SelectTable(terminal_, 0);
    }
}

bool HallPage::OpenTableFromButton(const QString& buttonName) {
    // Whatever button names the table (the board's or the scheme's), a table whose board button the
    // access rules have switched off is not opened.
    if (const std::optional<int> index = TableIndexFromButtonName(buttonName)) {
        // The check applies only when the name gives an index that has a board button; a name
        // without a made button goes on to ButtonClicked.
        if (const TableButton* board = tableButton(*index); board != nullptr && !board->isEnabled()) {
            return false;
        }
    }
    const bool opened = ButtonClicked(terminal_, buttonName);
    // A refused click leaves the pressed button where the current table is.
    if (!opened) {
        RebuildView();
    }
    return opened;
}

void HallPage::OpenTable(int tableIndex) {
    // The result of SelectTable is not used here.
    SelectTable(terminal_, tableIndex);
}

void HallPage::setMenuPanel(QWidget* menu) {
    menuSplitter_->addWidget(menu);
    // Stretch 0 leaves extra width to the order; clearing the flag lets the next showEvent size
    // the new menu.
    menuSplitter_->setStretchFactor(1, 0);
    menuPanelSized_ = false;
}

void HallPage::RebuildAfterTableCountChange() {
    // Buttons first, so that the repaint, the tabs and the view work on the new count.
    CreateTableButtons();
    RepaintAllTables();
    RefreshTabs();
    RebuildView();
}

void HallPage::AddCheckToCurrentTable() {
    // The new check is shown without taking away the waiter the combo shows.
    const int waiter = staffCombo_->currentIndex();
    // The tabs are refreshed so the new check shows up before the waiter's index is put back.
    AddCheck(terminal_);
    RefreshTabs();
    const QSignalBlocker quiet(staffCombo_);  // not a pick by the person
    staffCombo_->setCurrentIndex(waiter);
}

void HallPage::OnTableButtonClicked() {
    if (const auto* button = qobject_cast<TableButton*>(sender())) {
        // The button's object name is what the board rules read to find its table.
        OpenTableFromButton(button->objectName());
    }
}

void HallPage::OnTabClicked(int position) {
    // tabBarClicked reports -1 for a click outside any tab; that and any position past the tabs'
    // checks are ignored.
    if (position < 0 || position >= static_cast<int>(terminal_.hall.CheckTabs.checks.size())) {
        return;
    }
    SelectCheck(terminal_, terminal_.hall.CheckTabs.checks[static_cast<std::size_t>(position)]);
}

void HallPage::OnGuestsChosen(int item) {
    if (!ChooseGuests(terminal_, item)) {
        // Refused: the combo goes back to what the check has.
        const OrderRef ref =
            GetOrder(terminal_, terminal_.hall.CurrentTableIndex, terminal_.hall.CurrentCheckIndex);
        // With no order for the current table and check, -1 leaves the combo empty.
        guestsCombo_->setCurrentIndex(ref ? GuestItemOf(terminal_.settings, *ref.order) : -1);
    }
}

void HallPage::OnSplitterMoved() {
    // The board panel's height after the move becomes TableStripHeight, which the next
    // LayOutHallPage clamps and uses.
    const int height = boardPanel_->height();
    if (terminal_.settings.TableStripHeight != height) {
        terminal_.settings.TableStripHeight = height;
        terminal_.MarkDataChanged();
    }
}

void HallPage::RebuildView() {
    const int tableIndex = terminal_.hall.CurrentTableIndex;
    // The tabs are rebuilt only when the current table changes, so checks added to the same
    // table's tabs are kept.
    if (terminal_.hall.CheckTabs.tableIndex != tableIndex) {
        terminal_.hall.CheckTabs = TabsForTable(terminal_, tableIndex);
    }
    // Only a check index within 0 to kChecksPerTable − 1 on a board table is added to the tabs.
    if (IsBoardTable(terminal_, tableIndex) && terminal_.hall.CurrentCheckIndex >= 0 &&
        terminal_.hall.CurrentCheckIndex < kChecksPerTable) {
        terminal_.hall.CheckTabs.Add(terminal_.hall.CurrentCheckIndex);
    }
    RefreshTabs();

    // Whether the tabs are visible decides what kind of order view is built.
    const OrderView view = RebuildOrderView(terminal_, terminal_.hall.CheckTabs.Visible());
    orderList_->ShowOrderView(terminal_, view);
    tableLabel_->setText(view.tableLabel);
    ShowTableLabelLook(ShowTableState(terminal_, tableIndex));
    guestsCombo_->setCurrentIndex(view.guestItem);
    // A view without a waiter to select leaves the staff combo as it was.
    if (view.waiter.select) {
        staffCombo_->setCurrentIndex(staffCombo_->findText(*view.waiter.select, Qt::MatchExactly));
    }
    // With fixed assignment the combo shows the table's staff member and cannot be changed; only
    // a combo disabled for that reason is enabled again here, the access rules own the rest.
    if (view.waiter.disable) {
        staffCombo_->setEnabled(false);
        staffComboFixed_ = true;
    } else if (staffComboFixed_) {
        staffCombo_->setEnabled(true);
        staffComboFixed_ = false;
    }
    totalLabel_->setText(view.totalText);
    if (TableButton* button = tableButton(tableIndex)) {
        // In the exclusive group this also unchecks the table button pressed before.
        button->setChecked(true);
    }
    // Emitted only after every widget shows the new view.
    emit orderViewRebuilt();
}

void HallPage::RefreshTabs() {
    const std::vector<CheckTab> tabs = CheckTabs(terminal_, terminal_.hall.CheckTabs);
    // Blocking the bar keeps removeTab and setCurrentIndex from emitting its change signals while
    // the tabs are rewritten.
    const QSignalBlocker blocker(checkTabs_);
    // Existing tabs are reused: extras go from the end (three tabs with two needed loses the
    // third), missing ones are added, then each tab's caption, colour and icon is set again.
    while (checkTabs_->count() > static_cast<int>(tabs.size())) {
        checkTabs_->removeTab(checkTabs_->count() - 1);
    }
    int currentPosition = -1;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const CheckTab& tab = tabs[static_cast<std::size_t>(i)];
        if (i >= checkTabs_->count()) {
            checkTabs_->addTab(tab.caption);
        }
        checkTabs_->setTabText(i, tab.caption);
        checkTabs_->setTabTextColor(i, tab.textColour);
        checkTabs_->setTabIcon(i, tab.printed ? printedIcon_ : QIcon());
        if (tab.checkIndex == terminal_.hall.CurrentCheckIndex) {
            currentPosition = i;
        }
    }
    // When the current check has no tab, the bar keeps whatever tab it had as current.
    if (currentPosition >= 0) {
        checkTabs_->setCurrentIndex(currentPosition);
    }
    checkTabs_->setVisible(terminal_.hall.CheckTabs.Visible());
}

void HallPage::RepaintTable(int tableIndex) {
    if (TableButton* button = tableButton(tableIndex)) {
        button->ShowLook(ShowTableState(terminal_, tableIndex));
        // TableList is indexed with the same index, so each table with a button must have an entry
        // there.
        button->setToolTip(TableHintText(*terminal_.hall.TableList[static_cast<std::size_t>(tableIndex)]));
    }
    // Only the current table also changes the label colour and the tabs.
    if (tableIndex == terminal_.hall.CurrentTableIndex) {
        ShowTableLabelLook(ShowTableState(terminal_, tableIndex));
        RefreshTabs();
    }
}

// The label of the current table takes the caption colour of its button.
void HallPage::ShowTableLabelLook(const TableButtonLook& look) {
    QPalette labelPalette = tableLabel_->palette();
    // A look with no valid caption colour falls back to the page's own text colour.
    labelPalette.setColor(QPalette::WindowText, look.captionColour.isValid()
                                                    ? look.captionColour
                                                    : palette().color(QPalette::WindowText));
    tableLabel_->setPalette(labelPalette);
}

void HallPage::RepaintAllTables() {
    // Hidden buttons beyond the board's count are repainted too.
    for (std::size_t i = 0; i < tableButtons_.size(); ++i) {
        RepaintTable(static_cast<int>(i));
    }
}

}  // namespace qv
