#include "app/mode_switcher.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <array>

#include "app/hall_access_control.h"
#include "app/hall_order_wiring.h"
#include "app/main_timers.h"
#include "app/settings_mode.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/main/alert_window.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {

namespace {
// Page of the main window for each work mode 0..4.
constexpr std::array<MainPage, kWorkModeCount> kModePages = {
    MainPage::Admin, MainPage::Hall, MainPage::Kitchen, MainPage::CashClosing, MainPage::Settings};
}  // namespace

ModeSwitcher::ModeSwitcher(Terminal& terminal, TAForm1& window, MainTimers& timers, QObject* parent)
    : QObject(parent), terminal_(terminal), window_(window), timers_(timers) {
    connect(&window_, &TAForm1::toolBarItemClicked, this, &ModeSwitcher::OnToolBarItemClicked);
    connect(window_.welcomePage(), &WelcomePage::touched, this, &ModeSwitcher::OnWelcomeTouched);
}

void ModeSwitcher::EnterStartupMode() {
    const StartupModeChoice choice = ChooseStartupMode(terminal_.settings);
    for (int item = 0; item < kToolBarItemCount; ++item) {
        window_.setToolBarItemEnabled(item, choice.toolBarItemsEnabled[item]);
    }
    window_.setToolBarRolledUp(choice.rollUpToolBar);
    if (choice.showWelcomePage) {
        window_.showPage(MainPage::Welcome);
        window_.setCurrentToolBarItem(-1);
        return;
    }
    EnterMode(choice.mode, false);
}

bool ModeSwitcher::EnterMode(int mode, bool ask) {
    if (mode != kModeSettings && pages_.settings != nullptr && pages_.settings->IsCurrent()) {
        // The mode's password comes before the page is applied: a refusal leaves the page, and
        // what was typed on it, as they are.
        if (ask && ModePasswordDenied(terminal_, mode)) {
            return false;
        }
        ask = false;
        if (!pages_.settings->Leave()) {
            return false;
        }
    }
    const ModeEntryPlan plan = EnterWorkMode(terminal_, mode, ask);
    if (!plan.entered) {
        return false;
    }
    ApplyModeEntryPlan(plan);
    return true;
}

void ModeSwitcher::ApplyModeEntryPlan(const ModeEntryPlan& plan) {
    if (plan.mode < 0 || plan.mode >= static_cast<int>(kModePages.size())) {
        return;
    }
    // No refresh runs while the mode changes: the cycles are stopped first and scheduled last.
    terminal_.refresh.Stop();
    window_.setWindowTitle(plan.windowCaption);
    // The program's name as the desktop shows it beside the window's caption.
    QGuiApplication::setApplicationDisplayName(plan.applicationTitle);
    window_.showPage(kModePages[plan.mode]);
    window_.setCurrentToolBarItem(plan.mode);

    const int width = window_.width();
    int panel1 = width / 3;
    int panel2 = width / 3;
    if (plan.statusPanels == StatusPanelLayout::AdministratorLists) {
        // The first panel stands under the administrator's dish-type list, as wide as the list is kept.
        panel1 = terminal_.settings.TypeListWidth;
        panel2 = qMax(0, width - panel1) / 2;
    }
    window_.statusPanel(1)->setMinimumWidth(panel1);
    window_.statusPanel(2)->setMinimumWidth(panel2);
    if (plan.statusPanel1Text) {
        window_.statusPanel(1)->setText(*plan.statusPanel1Text);
    }
    if (plan.alertDisplayMs > 0 && pages_.alerts != nullptr) {
        pages_.alerts->setDisplayTime(plan.alertDisplayMs);
    }

    // The half-minute table-state save runs only while the hall is current.
    if (plan.tableStateTimerRuns) {
        timers_.Timer3->start();
    } else {
        timers_.Timer3->stop();
    }
    if (plan.hallAccess && pages_.hallAccess != nullptr) {
        pages_.hallAccess->Apply(*plan.hallAccess);
    }
    if (pages_.hall != nullptr) {
        pages_.hall->ApplyModeEntry(plan);
    }
    if (plan.mode == kModeHall && pages_.hallOrders != nullptr) {
        pages_.hallOrders->OnHallEntered(plan);
    }
    if (plan.fillSettingsControls && pages_.settings != nullptr) {
        pages_.settings->Fill();
    }
    terminal_.refresh.EnterMode(plan.refreshTimerRuns, plan.refreshIntervalMs);
    emit modeEntered(plan);
}

void ModeSwitcher::OnToolBarItemClicked(int item) {
    if (!EnterMode(item, true)) {
        // The click marked the item; the mode did not change, so the mark goes back.
        const bool onWelcomePage = window_.currentPage() == MainPage::Welcome;
        window_.setCurrentToolBarItem(onWelcomePage ? -1 : terminal_.run.CurrentMode);
    }
}

void ModeSwitcher::OnWelcomeTouched() {
    if (const std::optional<int> mode = ModeForWelcomeTouch(terminal_)) {
        EnterMode(*mode, false);
    }
}

}  // namespace qv
