/*
 * Builds the main window in a fixed order. First comes a tool bar of five checkable actions in one
 * exclusive group, with their buttons kept by item index. Then a stack of seven named pages in
 * MainPage order, then a status bar of three labels. A tool-bar click is only passed on as
 * toolBarItemClicked with its index; which page shows and which items are enabled or marked is set
 * by callers through the setters. Captions are refitted whenever an action changes or the bar is
 * resized. Closing goes through the owner's closeQuery and formClose hooks.
 */
#include "ui/main/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "ui/main/tool_bar_icons.h"
#include "ui/main/welcome_page.h"

namespace qv {

namespace {
constexpr int kToolBarCaptionMargin = 14;  // what a tool button takes beside its caption
// Object names of the tool-bar buttons, indexed by item, in the same order as the tiles of
// WorkModeIcon.
constexpr std::array<const char*, kToolBarItemCount> kToolBarItems = {
    "ToolButton_Admin", "ToolButton_Hall", "ToolButton_Kitchen", "ToolButton_Cash", "ToolButton_Settings",
};

// Object names of the pages, indexed by MainPage value, so this order must follow the enum.
constexpr std::array<const char*, kMainPageCount> kPageNames = {
    "TabSheet_Ad_Of", "TabSheet_Nastr", "TabSheet_Zakr_Kass", "TabSheet_Privestv",
    "TabSheet_Admin", "TabSheet_Kuhna", "TabSheet_Stoli",
};
}  // namespace

TAForm1::TAForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TAForm1"));
    buildToolBar();
    buildPages();
    buildStatusBar();
}

void TAForm1::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBarEx1"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(36, 36));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBarGroup_ = new QActionGroup(this);
    toolBarGroup_->setExclusive(true);
    // Each action starts with an empty text. Any later change to it fires changed, which refits
    // every caption.
    for (int item = 0; item < kToolBarItemCount; ++item) {
        auto* action = new QAction(WorkModeIcon(item), QString(), this);
        action->setCheckable(true);
        toolBarGroup_->addAction(action);
        toolBar_->addAction(action);
        auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action));
        button->setObjectName(QString::fromLatin1(kToolBarItems[item]));
        button->setMinimumSize(96, 64);  // big enough for a finger
        toolBarItems_[item] = button;
        connect(action, &QAction::triggered, this, [this, item] { emit toolBarItemClicked(item); });
        connect(action, &QAction::changed, this, &TAForm1::fitToolBarCaptions);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // The filter catches the bar's resizes, because a resize changes each item's share of the
    // width.
    toolBar_->installEventFilter(this);
}

// A caption too wide for its item's share of the bar stands on two lines, broken at the blank
// nearest its middle, so no language cuts a mode's name; the hint keeps the caption whole.
void TAForm1::fitToolBarCaptions() {
    // The flag stops re-entry: setIconText below fires the action's changed signal, which is
    // connected back to this method.
    if (fittingCaptions_ || toolBar_ == nullptr) {
        return;
    }
    fittingCaptions_ = true;
    // Only when the names on one line do not fit the bar side by side.
    int needed = 0;
    // Each button needs the wider of its caption plus the margin and its minimum width of 96.
    for (QToolButton* button : toolBarItems_) {
        needed += std::max(
            button->fontMetrics().horizontalAdvance(button->defaultAction()->text()) + kToolBarCaptionMargin,
            button->minimumWidth());
    }
    const bool crowded = needed > toolBar_->width();
    // Width left for one caption, e.g. a 600-pixel bar gives 600 / 5 - 14 = 106.
    const int share = toolBar_->width() / kToolBarItemCount - kToolBarCaptionMargin;
    for (QToolButton* button : toolBarItems_) {
        QAction* action = button->defaultAction();
        const QString caption = action->text();
        QString shown = caption;
        if (crowded && button->fontMetrics().horizontalAdvance(caption) > share) {
            int middle = -1;
            // Keeps the blank nearest the middle, and the first one on a tie. For "Cash closing
            // and reports" (24 characters, middle 12) the blanks at 4, 12 and 16 give 12.
            for (int at = caption.indexOf(u' '); at >= 0; at = caption.indexOf(u' ', at + 1)) {
                if (middle < 0 || std::abs(at - caption.size() / 2) < std::abs(middle - caption.size() / 2)) {
                    middle = at;
                }
            }
            // A caption with no blank keeps one line. A blank at index 0 is skipped, since it
            // would leave an empty first line.
            if (middle > 0) {
                shown = caption.left(middle) + u'\n' + caption.mid(middle + 1);
            }
        }
        if (action->iconText() != shown) {
            action->setIconText(shown);
        }
    }
    fittingCaptions_ = false;
}

bool TAForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == toolBar_ && event->type() == QEvent::Resize) {
        fitToolBarCaptions();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAForm1::buildPages() {
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setFrameShape(QFrame::NoFrame);
    for (int index = 0; index < kMainPageCount; ++index) {
        QWidget* sheet = nullptr;
        // Only the welcome page has its own class. The other pages are empty sheets with a
        // margin-free layout ready for their content.
        if (index == static_cast<int>(MainPage::Welcome)) {
            welcome_ = new WelcomePage(pages_);
            sheet = welcome_;
        } else {
            sheet = new QWidget(pages_);
            auto* layout = new QVBoxLayout(sheet);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        sheet->setObjectName(QString::fromLatin1(kPageNames[index]));
        pages_->addWidget(sheet);
    }
    setCentralWidget(pages_);
}

void TAForm1::buildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The third panel gets stretch 1, so it takes the rest of the bar's width.
    for (int index = 0; index < 3; ++index) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(index + 1));
        label->setFrameShape(QFrame::StyledPanel);
        bar->addWidget(label, index == 2 ? 1 : 0);
        statusPanels_[index] = label;
    }
}

QWidget* TAForm1::page(MainPage page) const {
    return pages_->widget(static_cast<int>(page));
}

void TAForm1::showPage(MainPage page) {
    pages_->setCurrentIndex(static_cast<int>(page));
}

MainPage TAForm1::currentPage() const {
    return static_cast<MainPage>(pages_->currentIndex());
}

QToolButton* TAForm1::toolBarItem(int item) const {
    return item >= 0 && item < kToolBarItemCount ? toolBarItems_[item] : nullptr;
}

void TAForm1::setToolBarItemEnabled(int item, bool enabled) {
    if (auto* button = toolBarItem(item)) {
        button->defaultAction()->setEnabled(enabled);
    }
}

void TAForm1::setCurrentToolBarItem(int item) {
    // An out-of-range item, such as -1, unchecks whatever is checked, so no item is marked;
    // currentToolBarItem then gives -1.
    if (auto* button = toolBarItem(item)) {
        button->defaultAction()->setChecked(true);
    } else if (QAction* checked = toolBarGroup_->checkedAction()) {
        checked->setChecked(false);
    }
}

int TAForm1::currentToolBarItem() const {
    for (int item = 0; item < kToolBarItemCount; ++item) {
        if (toolBarItems_[item]->defaultAction()->isChecked()) {
            return item;
        }
    }
    return -1;
}

void TAForm1::setToolBarRolledUp(bool rolledUp) {
    toolBar_->setVisible(!rolledUp);
}

QLabel* TAForm1::statusPanel(int index) const {
    // Panels are numbered from 1 here, while the array counts from 0.
    return index >= 1 && index <= 3 ? statusPanels_[index - 1] : nullptr;
}

void TAForm1::enterKioskState() {
    kiosk_ = true;
    setWindowFlag(Qt::FramelessWindowHint, true);
    // Falls back to the primary screen while the window has none. Changing the frame flag hides a
    // shown window, so showFullScreen is needed afterwards to bring it back.
    if (QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
}

void TAForm1::enterNormalState(const QRect& geometry) {
    const bool wasKiosk = kiosk_;
    kiosk_ = false;
    // The flag is only cleared when it was set, because the change hides the window. showNormal
    // shows it again before the remembered geometry is applied, and an invalid rectangle keeps
    // whatever showNormal gives.
    if (wasKiosk || (windowFlags() & Qt::FramelessWindowHint)) {
        setWindowFlag(Qt::FramelessWindowHint, false);
    }
    showNormal();
    if (geometry.isValid()) {
        setGeometry(geometry);
    }
    activateWindow();
}

void TAForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        emit firstShown();
    }
}

void TAForm1::closeEvent(QCloseEvent* event) {
    // Once a close has been accepted, any later close passes straight through, so formClose runs
    // once.
    if (closed_) {
        event->accept();
        return;
    }
    // With no closeQuery set, the window may close.
    if (closeQuery && !closeQuery()) {
        event->ignore();
        return;
    }
    // Set before formClose, so a close started from inside formClose is accepted without asking
    // again.
    closed_ = true;
    if (formClose) {
        formClose();
    }
    event->accept();
}

}  // namespace qv
