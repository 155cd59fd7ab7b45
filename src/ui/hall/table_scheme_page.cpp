/*
 * Places one checkable TableButton per board table on a scrollable canvas, at each table's stored
 * scheme position, with all buttons in one exclusive group. In arrange mode the mouse can move and
 * resize the buttons. CreateTableButtons only ever adds buttons; it hides those past the current
 * table count and lays out, repaints and sizes the shown ones. It runs at construction, on every
 * settingsApplied and on every showEvent. The terminal's notifications also repaint single tables
 * and check the current table's button. An event filter on each button turns presses, moves and
 * releases into a drag while arranging_ is set, and a finished drag stores the new geometry
 * through StoreSchemeGeometry.
 */
#include "ui/hall/table_scheme_page.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "hall/orders/table_board.h"
#include "model/terminal.h"
#include "ui/hall/table_button.h"
#include "ui/hall/table_properties_dialog.h"

namespace qv {

namespace {

QSize ScreenSize(const QWidget* widget) {
    // The page's own screen is used when it has one, then the primary screen; with neither, a
    // 1024x768 size is assumed.
    const QScreen* screen = widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

}  // namespace

TableSchemePage::TableSchemePage(Terminal& terminal, QWidget* parent) : QWidget(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("TableSchemePage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    arrangeBar_ = new QWidget(this);
    arrangeBar_->setObjectName(QStringLiteral("Panel_Rasstav"));
    auto* bar = new QHBoxLayout(arrangeBar_);
    bar->setContentsMargins(4, 4, 4, 4);
    arrangeHint_ = new QLabel(arrangeBar_);
    arrangeHint_->setObjectName(QStringLiteral("Label_Rasstav"));
    bar->addWidget(arrangeHint_, 1);
    propertiesButton_ = new QPushButton(arrangeBar_);
    propertiesButton_->setObjectName(QStringLiteral("Button_SvStol"));
    propertiesButton_->setMinimumHeight(kMinTouchButtonSize);
    bar->addWidget(propertiesButton_);
    arrangeBar_->hide();
    layout->addWidget(arrangeBar_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ScrollBox_Shema"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // widgetResizable is off, so the canvas keeps the size FitCanvas gives it and the scroll bars
    // appear when buttons lie beyond the viewport.
    scroll_->setWidgetResizable(false);
    canvas_ = new QWidget(scroll_);
    canvas_->setObjectName(QStringLiteral("Panel_Shema"));
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_, 1);

    // The dialog is created once and reused each time the properties button is clicked.
    propertiesDialog_ = new TablePropertiesDialog(terminal_, this);
    connect(propertiesButton_, &QPushButton::clicked, propertiesDialog_, &TablePropertiesDialog::ShowTables);

    const TerminalNotifications* notifications = &terminal_.notifications;
    connect(notifications, &TerminalNotifications::tableChanged, this, &TableSchemePage::RepaintTable);
    connect(notifications, &TerminalNotifications::orderViewChanged, this,
            &TableSchemePage::MarkCurrentTable);
    connect(notifications, &TerminalNotifications::settingsApplied, this, &TableSchemePage::ApplySettings);
    // The first build of the buttons, before any notification arrives.
    ApplySettings();
}

TableButton* TableSchemePage::tableButton(int tableIndex) const {
    // Negative or too-large indices give null, so callers such as RepaintTable and
    // MarkCurrentTable do nothing for them.
    if (tableIndex < 0 || static_cast<std::size_t>(tableIndex) >= tableButtons_.size()) {
        return nullptr;
    }
    return tableButtons_[static_cast<std::size_t>(tableIndex)];
}

void TableSchemePage::ApplySettings() {
    CreateTableButtons();
    propertiesButton_->setVisible(terminal_.settings.Panel_IspDopStol);
}

void TableSchemePage::CreateTableButtons() {
    const int count = BoardTableCount(terminal_.settings);
    // The group is found by its object name, so every call after the first reuses the same group.
    auto* group = canvas_->findChild<QButtonGroup*>(QStringLiteral("SchemeButtonGroup"));
    if (group == nullptr) {
        group = new QButtonGroup(canvas_);
        group->setObjectName(QStringLiteral("SchemeButtonGroup"));
        group->setExclusive(true);
    }
    // Buttons are only ever added, never removed, so button i always stands for table i; a smaller
    // count just hides the extra buttons.
    while (static_cast<int>(tableButtons_.size()) < count) {
        const int index = static_cast<int>(tableButtons_.size());
        auto* button = new TableButton(index, TableButtonKind::Scheme, canvas_);
        // The filter sees every mouse event of the button first, which is what makes dragging in
        // arrange mode possible.
        button->installEventFilter(this);
        group->addButton(button);
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            // While arranging, clicks do not choose a table.
            if (!arranging_) {
                emit tableChosen(button->objectName());
            }
        });
        tableButtons_.push_back(button);
    }
    const QSize screen = ScreenSize(this);
    std::vector<QRect> shown;
    for (std::size_t i = 0; i < tableButtons_.size(); ++i) {
        TableButton* button = tableButtons_[i];
        const bool visible = static_cast<int>(i) < count;
        button->setVisible(visible);
        if (visible) {
            // This step expects hall.TableList to hold at least count tables.
            button->setGeometry(SchemeButtonRect(*terminal_.hall.TableList[i], screen));
            shown.push_back(button->geometry());
            RepaintTable(static_cast<int>(i));
        }
    }
    // One font size is computed from all shown rectangles, so every visible button gets the same
    // caption size.
    const int fontSize = SchemeFontSize(shown);
    for (int i = 0; i < count; ++i) {
        tableButtons_[static_cast<std::size_t>(i)]->setCaptionPixelSize(fontSize);
    }
    // Checking the current table and sizing the canvas come after the geometry, because both
    // depend on the buttons just placed.
    MarkCurrentTable();
    FitCanvas();
}

void TableSchemePage::FitCanvas() {
    // Room for every button right and below of the origin; one moved past the left or top edge
    // comes back at 0 the next time the page is shown.
    QSize size = scroll_->viewport()->size();
    for (const TableButton* button : tableButtons_) {
        if (button->isVisibleTo(canvas_)) {
            // A button at (900,500) that is 80x60 has right 979 and bottom 559, so the canvas
            // grows to at least 980x560.
            size = size.expandedTo(QSize(button->geometry().right() + 1, button->geometry().bottom() + 1));
        }
    }
    canvas_->resize(size);
}

void TableSchemePage::setArranging(bool arranging) {
    arranging_ = arranging;
    // Entering or leaving arrange mode drops any drag in progress.
    drag_ = Drag();
    arrangeBar_->setVisible(arranging);
    for (TableButton* button : tableButtons_) {
        // Mouse tracking delivers MouseMove events without a pressed button, which the filter
        // needs for the hover cursor.
        button->setMouseTracking(arranging);
        button->unsetCursor();
    }
}

void TableSchemePage::showEvent(QShowEvent* event) {
    // A button left beyond an edge comes back into sight when the page is shown again.
    CreateTableButtons();
    QWidget::showEvent(event);
}

void TableSchemePage::RepaintTable(int tableIndex) {
    if (TableButton* button = tableButton(tableIndex)) {
        button->ShowLook(ShowTableState(terminal_, tableIndex));
        button->setToolTip(TableHintText(*terminal_.hall.TableList[static_cast<std::size_t>(tableIndex)]));
    }
}

void TableSchemePage::MarkCurrentTable() {
    // Checking one button of the exclusive group unchecks the one checked before; an index with no
    // button leaves the old check in place.
    if (TableButton* button = tableButton(terminal_.hall.CurrentTableIndex)) {
        button->setChecked(true);
    }
}

bool TableSchemePage::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<TableButton*>(watched);
    // Outside arrange mode, and for events the handler does not take, the buttons behave normally.
    if (button != nullptr && arranging_ && HandleArrangingEvent(button, event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TableSchemePage::HandleArrangingEvent(TableButton* button, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A right click ends the drag. The button stays wherever the drag left it, and that
            // geometry is not stored.
            if (mouse->button() == Qt::RightButton) {
                button->unsetCursor();
                drag_ = Drag();
                return true;
            }
            if (mouse->button() == Qt::LeftButton) {
                drag_.button = button;
                // Whether the drag moves or resizes is fixed at the press, from where on the
                // button it landed.
                drag_.grab = SchemeGrabAt(mouse->position().toPoint(), button->size());
                drag_.pressGlobal = mouse->globalPosition().toPoint();
                drag_.start = button->geometry();
                // The dragged button is raised so it paints above the others while it passes over
                // them.
                button->raise();
            }
            // Every press is consumed, so in arrange mode a button is never pressed, checked or
            // clicked.
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A move over a button that is not being dragged only sets the cursor.
            if (drag_.button != button) {
                // Hovering: the lower right corner shows that it resizes.
                const bool corner =
                    SchemeGrabAt(mouse->position().toPoint(), button->size()) == SchemeGrab::Resize;
                button->setCursor(corner ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
                return true;
            }
            // The offset is taken in global coordinates, because the button moves under the cursor
            // and local coordinates would shift with it.
            const QPoint moved = mouse->globalPosition().toPoint() - drag_.pressGlobal;
            if (drag_.grab == SchemeGrab::Resize) {
                // The size is worked out from the start size plus the total offset since the
                // press, not from the last step.
                button->resize(SchemeResizedSize(drag_.start.size(), moved));
            } else {
                button->move(drag_.start.topLeft() + moved);
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Only the left button's release over the dragged button stores the geometry and grows
            // the canvas to take it in.
            if (mouse->button() == Qt::LeftButton && drag_.button == button) {
                StoreSchemeGeometry(terminal_, button->tableIndex(), button->geometry());
                drag_ = Drag();
                FitCanvas();
            }
            return true;
        }
        default:
            // Events other than these reach the button unchanged.
            return false;
    }
}

void TableSchemePage::ApplyAccessPlan(const HallAccessPlan& plan) {
    // A plan marked as unchanged leaves every button as it is.
    if (!plan.changed) {
        return;
    }
    // Only as many buttons as both the plan and the page have are enabled or disabled.
    for (std::size_t i = 0; i < plan.tableButtonsEnabled.size() && i < tableButtons_.size(); ++i) {
        if (TableButton* button = tableButtons_[i]) {
            button->setEnabled(plan.tableButtonsEnabled[i]);
        }
    }
    if (!plan.releaseTableButtons) {
        return;
    }
    // Each button is unchecked, even inside the exclusive group, and loses its tooltip.
    for (TableButton* button : tableButtons_) {
        if (button != nullptr) {
            button->Release();
        }
    }
}

}  // namespace qv
