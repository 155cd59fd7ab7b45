/*
 * Wires hall order editing to the main window: the menu panel, the status-bar bar-code field, the
 * order list's popup menu, double-clicks, header sorts and drops, F1–F12 hot dishes, and typed
 * numbers. Order commands run inside the terminal's refresh hold-off. The bar-code field is read
 * on Enter, on each Timer_Strih tick and when the card reader hands in a code. An application-wide
 * event filter feeds keys to numberEntry_, which is timed by clock_ and Timer2. A finished number
 * opens a table or applies a modifier. ApplySettings shows or hides the field and runs its timer
 * to match.
 */
#include "app/hall_order_wiring.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "app/main_timers.h"
#include "hall/access/work_modes.h"
#include "hall/menu/hot_keys.h"
#include "hall/orders/discount_service.h"
#include "hall/orders/order_adding.h"
#include "hall/orders/order_moving.h"
#include "hall/orders/order_notes.h"
#include "hall/orders/order_quantity.h"
#include "hall/orders/order_removal.h"
#include "hall/orders/order_sorting.h"
#include "hall/orders/order_splitting.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/menu_panel_view.h"
#include "ui/hall/order_list_view.h"
#include "ui/hall/order_popup_menu.h"
#include "ui/hall/picture_list.h"
#include "ui/hall/table_button.h"
#include "ui/main/main_window.h"

namespace qv {

namespace {

constexpr int kFunctionKeyCount = 12;

}  // namespace

// The wiring is a child of the hall page and is destroyed with it, so the terminal, window and
// timers it refers to must outlive the page.
HallOrderWiring::HallOrderWiring(Terminal& terminal, TAForm1& window, HallPage& hall, MainTimers& timers)
    : QObject(&hall), terminal_(terminal), window_(window), hall_(hall), timers_(timers) {
    // clock_ supplies the millisecond times that numberEntry_ compares with its deadlines; it is
    // started before any key can reach HandleNumberKey.
    clock_.start();
    menu_ = new MenuPanelView(terminal_);
    hall_.setMenuPanel(menu_);
    // The menu panel reads the field state through this pointer, which stays valid as long as this
    // object does.
    menu_->setBarCodeFieldState(&barCodeState_);

    barCodeField_ = new QLineEdit(window_.statusBar());
    barCodeField_->setObjectName(QStringLiteral("Edit_Strih"));
    barCodeField_->setMaximumWidth(160);
    window_.statusBar()->addPermanentWidget(barCodeField_);
    connect(barCodeField_, &QLineEdit::returnPressed, this, &HallOrderWiring::ProcessBarCodeField);
    // The timer also reads the field, so a code left there without Enter is still processed on the
    // next tick.
    connect(timers_.Timer_Strih, &QTimer::timeout, this, &HallOrderWiring::ProcessBarCodeField);
    // Timer2 marks the deadline of a typed number with no further key. It stops itself, so it
    // fires once per arming, and the entry is finished at the current elapsed time.
    connect(timers_.Timer2, &QTimer::timeout, this, [this] {
        timers_.Timer2->stop();
        FinishNumber(numberEntry_.TimePassed(clock_.elapsed()));
    });

    ConnectMenuPanel();
    ConnectOrderMenu();
    ConnectOrderList();
    CreateFunctionKeys();
    // Typed table and modifier numbers are read from every key of the window.
    qApp->installEventFilter(this);
    connect(&terminal_.notifications, &TerminalNotifications::settingsApplied, this,
            &HallOrderWiring::ApplySettings);
    // Called once here so the field and its timer match the settings before any settingsApplied
    // arrives.
    ApplySettings();
}

void HallOrderWiring::ApplySettings() {
    const bool barCodes = terminal_.settings.CheckBox_IspStrih;
    barCodeField_->setVisible(barCodes);
    if (barCodes) {
        timers_.Timer_Strih->start();
    } else {
        timers_.Timer_Strih->stop();
    }
}

void HallOrderWiring::OnHallEntered(const ModeEntryPlan& plan) {
    if (plan.rebuildMenu) {
        // The type list is refilled keeping the selected type; when no type is selected
        // (selectedType below zero, e.g. -1), std::max makes it 0.
        menu_->FillTypeList(std::max(0, menu_->selectedType()));
        menu_->ShowTypeDishes();
        window_.statusPanel(1)->setText(menu_->statusText());
    }
    // The hands go to the bar-code field when codes are scanned, else to the dishes.
    if (plan.focusBarCodeField && barCodeField_->isVisible()) {
        barCodeField_->setFocus();
    } else if (plan.focusDishPictures && menu_->pictureList()->isVisible()) {
        menu_->pictureList()->setFocus();
    } else {
        menu_->dishList()->setFocus();
    }
}

// A card code replaces any text in the field and is processed at once, as if typed and confirmed.
void HallOrderWiring::TakeReaderCode(const QString& code) {
    barCodeField_->setText(code);
    ProcessBarCodeField();
}

void HallOrderWiring::ConnectMenuPanel() {
    connect(menu_, &MenuPanelView::dishChosen, this, &HallOrderWiring::AddDish);
    connect(menu_, &MenuPanelView::statusTextChanged, this, [this](const QString& text) {
        // Menu status text reaches the window's status panel only while the hall mode is current.
        if (terminal_.run.CurrentMode == kModeHall) {
            window_.statusPanel(1)->setText(text);
        }
    });
}

void HallOrderWiring::AddDish(const DishToAdd& choice) {
    AListBl* dish = FindDish(terminal_, choice.dishId);
    // A dish id that no longer matches a dish is ignored without any message.
    if (dish == nullptr) {
        return;
    }
    terminal_.refresh.RunHeldOff(
        [&] { AddDishToOrder(terminal_, *dish, choice.merge, nullptr, true, choice.quantity); });
    // When sound is on, the beep follows every dish that reaches this point.
    if (terminal_.settings.IspolZvuk) {
        terminal_.prompts().Beep(MessageKind::Information);
    }
    FocusInput();
}

void HallOrderWiring::ProcessBarCodeField() {
    const QString text = barCodeField_->text();
    // Empty text is ignored unless the bar-code state is suspended; in that case the empty text
    // still goes to the menu panel.
    if (text.isEmpty() && !barCodeState_.suspended) {
        return;
    }
    // The field is emptied before processing, so a later Enter or timer tick does not process the
    // same text twice.
    barCodeField_->clear();
    menu_->ProcessBarCodeField(text);
}

void HallOrderWiring::ConnectOrderMenu() {
    OrderPopupMenu* menu = hall_.orderMenu();
    // Every command of the order runs with no refresh cycle in the middle of its dialogs.
    const auto on = [this, menu](OrderMenuItem item, auto&& command) {
        if (QAction* action = menu->action(item)) {
            connect(action, &QAction::triggered, this,
                    [this, command] { terminal_.refresh.RunHeldOff(command); });
        }
    };
    // ctrlHeld is evaluated when a note command runs, so the Ctrl state at the moment the item is
    // chosen is the one passed on.
    const auto ctrlHeld = [] { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); };
    on(OrderMenuItem::AddSeparately, [this] { AddOneOffDish(terminal_); });
    on(OrderMenuItem::EnterBarCode, [this] { menu_->EnterBarCodeByHand(); });
    on(OrderMenuItem::CorrectQuantity, [this] { ChangeFocusedRow(terminal_, FocusedRow()); });
    on(OrderMenuItem::Remove, [this] { RemoveSelectedLines(terminal_, SelectedRows()); });
    on(OrderMenuItem::Split, [this] { SplitLines(terminal_, SelectedRows()); });
    on(OrderMenuItem::Search, [this] { menu_->SearchMenu(); });
    on(OrderMenuItem::Discount, [this] { SetDiscountByHand(terminal_); });
    on(OrderMenuItem::Service, [this] { SetServiceByHand(terminal_); });
    on(OrderMenuItem::MoveDish, [this] { MoveLines(terminal_, SelectedRows()); });
    on(OrderMenuItem::MoveOrder, [this] { MoveOrder(terminal_); });
    on(OrderMenuItem::RemoveOrder, [this] { RemoveWholeOrder(terminal_); });
    on(OrderMenuItem::AddModifier, [this] { AddModifierToLines(terminal_, SelectedRows()); });
    // The note items share one command and differ only in the LineNoteCommand they pass.
    const std::pair<OrderMenuItem, LineNoteCommand> notes[] = {
        {OrderMenuItem::CookLater, LineNoteCommand::CookLater},
        {OrderMenuItem::TakeAway, LineNoteCommand::TakeAway},
        {OrderMenuItem::Served, LineNoteCommand::Served},
        {OrderMenuItem::CancelNotes, LineNoteCommand::Cancel}};
    for (const auto& [item, command] : notes) {
        on(item, [this, command, ctrlHeld] { SetLineNote(terminal_, command, SelectedRows(), ctrlHeld()); });
    }
    // update sets the menu items for the current settings and the number of selected rows. It runs
    // when the menu opens, when the selection changes and when settings are applied, and once now
    // for the initial state.
    const auto update = [this, menu] {
        menu->UpdateItems(terminal_.settings, static_cast<int>(SelectedRows().size()));
    };
    connect(menu, &OrderPopupMenu::aboutToShow, this, update);
    connect(hall_.orderList()->selectionModel(), &QItemSelectionModel::selectionChanged, this, update);
    connect(&terminal_.notifications, &TerminalNotifications::settingsApplied, this, update);
    update();
}

void HallOrderWiring::ConnectOrderList() {
    OrderListView* list = hall_.orderList();
    // A double-click corrects the quantity of the clicked row, the same command as CorrectQuantity
    // but for the row under the mouse.
    connect(list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        terminal_.refresh.RunHeldOff([&] { ChangeFocusedRow(terminal_, index.row()); });
    });
    // Columns 1..5 sort the check's own lines; the view follows the rebuilt order.
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { terminal_.refresh.RunHeldOff([&] { SortOrderLines(terminal_, column); }); });
    // The menu adds only while the order list takes changes.
    list->installEventFilter(this);
    // A dish dragged from the menu onto the order is added as by a click.
    for (QAbstractItemView* source : {static_cast<QAbstractItemView*>(menu_->dishList()),
                                      static_cast<QAbstractItemView*>(menu_->pictureList())}) {
        // Both menu views only start drags and accept no drops themselves.
        source->setDragEnabled(true);
        source->setDragDropMode(QAbstractItemView::DragOnly);
    }
    // Drops are accepted on the viewport, where the mouse actually lands, and handled in
    // eventFilter.
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
    // The menu gets the list's enabled state now; later changes arrive as EnabledChange in
    // eventFilter.
    menu_->setOrderListEnabled(list->isEnabled());
}

void HallOrderWiring::CreateFunctionKeys() {
    for (int slot = 1; slot <= kFunctionKeyCount; ++slot) {
        auto* action = new QAction(&window_);
        action->setObjectName(QStringLiteral("BAction%1").arg(slot));
        // Qt's function key codes are consecutive, so slot 5 gives Key_F1 + 4, which is F5, and
        // slot 12 gives F12.
        action->setShortcut(QKeySequence(Qt::Key_F1 + (slot - 1)));
        // WindowShortcut lets each key fire from anywhere inside the main window.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, slot] {
            // Outside the hall mode and page the key does nothing.
            if (InHall()) {
                menu_->AddHotDish(slot);
            }
        });
        window_.addAction(action);
    }
}

bool HallOrderWiring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hall_.orderList() && event->type() == QEvent::EnabledChange) {
        menu_->setOrderListEnabled(hall_.orderList()->isEnabled());
    }
    // Drags from the menu views are consumed here. Each of them is accepted so the drop is
    // allowed, and only the Drop itself adds the menu's selected dish, and only in the hall.
    if (watched == hall_.orderList()->viewport() && IsDishDrag(event)) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop && InHall() && menu_->selectedDish() != nullptr) {
            menu_->AddSelectedDish(false);
        }
        return true;
    }
    // Keys are checked in two phases: ShortcutOverride decides whether a window shortcut may take
    // the key, and KeyPress then feeds it to the number entry.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // One key reaches the filter once per widget it passes; only the window's own copy counts.
        const auto* widget = qobject_cast<QWidget*>(watched);
        const QWidget* focus = QApplication::focusWidget();
        // The copy that counts goes to the focused widget, or to the window itself when nothing
        // has focus.
        const bool target = focus != nullptr ? watched == focus : watched == &window_;
        // Keys in other top-level windows, such as dialogs, are not read.
        if (widget != nullptr && target && widget->window() == &window_) {
            if (event->type() == QEvent::ShortcutOverride) {
                // The keys a running entry takes are not a shortcut's (Enter corrects a quantity in
                // the order list, Ctrl+Enter adds a dish asking its quantity).
                if (TakesNumberKey(*key)) {
                    event->accept();
                    return true;
                }
            } else if (!key->isAutoRepeat() && HandleNumberKey(*key)) {
                return true;
            }
        }
    }
    // Events not consumed above go on to their receiver.
    return QObject::eventFilter(watched, event);
}

// Only a drag from one of the menu's two views counts. The QDropEvent cast holds for all three
// event types checked, since Qt's drag-enter and drag-move events derive from it.
bool HallOrderWiring::IsDishDrag(QEvent* event) const {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    const QObject* source = static_cast<QDropEvent*>(event)->source();
    return source == menu_->dishList() || source == menu_->pictureList();
}

bool HallOrderWiring::TakesNumberKey(const QKeyEvent& event) const {
    // Takes only asks and does not advance the entry, so ShortcutOverride can use it before the
    // KeyPress arrives.
    const std::optional<NumberEntryKeyPress> pressed = NumberEntryKeyOf(event.key(), event.modifiers());
    return pressed && InHall() && numberEntry_.Takes(pressed->key);
}

bool HallOrderWiring::HandleNumberKey(const QKeyEvent& event) {
    const std::optional<NumberEntryKeyPress> pressed = NumberEntryKeyOf(event.key(), event.modifiers());
    if (!pressed || !InHall()) {
        return false;
    }
    const long long now = clock_.elapsed();
    // A started entry lets its key through (Ctrl and Shift still work as such); digits, and Enter
    // after a digit, are the running entry's.
    const bool taken = numberEntry_.Takes(pressed->key);
    const std::optional<FinishedNumber> finished = numberEntry_.KeyPressed(pressed->key, pressed->digit, now);
    if (numberEntry_.Running()) {
        // Timer2 runs for the time left until the deadline, but at least 1 ms. A deadline of 5300
        // with now at 5000 gives 300 ms; a deadline already passed gives 1 ms.
        timers_.Timer2->start(static_cast<int>(std::max<long long>(1, numberEntry_.DeadlineMs() - now)));
    } else {
        timers_.Timer2->stop();
    }
    // A key that completed a number acts on it right away, after the timer has been stopped or
    // rearmed.
    FinishNumber(finished);
    return taken;
}

void HallOrderWiring::FinishNumber(const std::optional<FinishedNumber>& finished) {
    if (!finished) {
        return;
    }
    const std::optional<NumberEntryAction> action = ResolveFinishedNumber(terminal_, *finished);
    // With no action the finished number is dropped.
    if (!action) {
        return;
    }
    if (action->kind == NumberEntryKind::Table) {
        // A typed number opens only a table the person may open by its button.
        const TableButton* button = hall_.tableButton(action->index);
        // A missing or disabled button leaves the typed number without effect.
        if (button != nullptr && button->isEnabled()) {
            hall_.OpenTable(action->index);
        }
    } else {
        // Modifier numbers are passed one-based: index 0 becomes modifier 1.
        ApplyModifierNumber(terminal_, action->index + 1, SelectedRows());
    }
}

bool HallOrderWiring::InHall() const {
    // Both the mode and the visible page must be the hall; either one alone is not enough.
    return terminal_.run.CurrentMode == kModeHall && window_.currentPage() == MainPage::Hall;
}

// Rows come back in ascending order whatever the order of selection, and empty when the list has
// no selection model.
std::vector<int> HallOrderWiring::SelectedRows() const {
    std::vector<int> rows;
    const QItemSelectionModel* selection = hall_.orderList()->selectionModel();
    if (selection == nullptr) {
        return rows;
    }
    for (const QModelIndex& index : selection->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int HallOrderWiring::FocusedRow() const {
    // Gives -1 when the list has no current index.
    return hall_.orderList()->currentIndex().row();
}

void HallOrderWiring::FocusInput() {
    // Focus moves only when scanning is on and the field is visible; otherwise it stays where it
    // is.
    if (terminal_.settings.CheckBox_IspStrih && barCodeField_->isVisible()) {
        barCodeField_->setFocus();
    }
}

}  // namespace qv
