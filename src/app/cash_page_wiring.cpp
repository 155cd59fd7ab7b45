/*
 * Builds the cash closing page inside the main window's CashClosing sheet and ties each page
 * button to a cash-desk command run on the terminal. A report chosen from the page goes to
 * RunCashReport. The page re-reads the settings when they are applied and when the cash closing
 * mode is entered. It takes the deposit and withdrawal enabled state from a mode entry plan only
 * when the plan carries that state.
 */
#include "app/cash_page_wiring.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "app/mode_switcher.h"
#include "cashdesk/cash_count.h"
#include "cashdesk/cash_day_closing.h"
#include "cashdesk/cash_deposit.h"
#include "cashdesk/cash_report_list.h"
#include "cashdesk/order_history_clearing.h"
#include "i18n/message_lines.h"
#include "model/terminal.h"
#include "ui/cashdesk/cash_page.h"
#include "ui/main/main_window.h"

namespace qv {

CashPageWiring::CashPageWiring(Terminal& terminal, TAForm1& window, ModeSwitcher& modes, QObject* parent)
    : QObject(parent), terminal_(terminal) {
    QWidget* sheet = window.page(MainPage::CashClosing);
    // The page is parented to the sheet and placed in its layout, so Qt destroys it with the
    // sheet; page_ is a plain, non-owning pointer.
    page_ = new CashPage(terminal_, sheet);
    sheet->layout()->addWidget(page_);

    connect(page_->closeDayButton(), &QPushButton::clicked, this, [this, &window] {
        // Status panel 1 shows the closing message only when CloseCashDay returns a non-null
        // result.
        if (CloseCashDay(terminal_) != nullptr) {
            window.statusPanel(1)->setText(terminal_.Message(kMsgCashDayClosing));
        }
    });
    connect(page_->countButton(), &QPushButton::clicked, this, [this] { CountCash(terminal_); });
    connect(page_->depositButton(), &QPushButton::clicked, this,
            [this] { MoveCash(terminal_, CashMovementKind::Deposit); });
    connect(page_->withdrawButton(), &QPushButton::clicked, this,
            [this] { MoveCash(terminal_, CashMovementKind::Withdrawal); });
    connect(page_->clearCashButton(), &QPushButton::clicked, this, [this] { ClearCash(terminal_); });
    connect(page_->clearHistoryButton(), &QPushButton::clicked, this,
            [this] { ClearOrderHistory(terminal_); });
    connect(page_, &CashPage::reportChosen, this,
            [this](const CashReportEntry* entry) { RunCashReport(terminal_, *entry); });

    connect(&terminal_.notifications, &TerminalNotifications::settingsApplied, page_,
            &CashPage::ApplySettings);
    connect(&modes, &ModeSwitcher::modeEntered, page_, [this](const ModeEntryPlan& plan) {
        // cashMovementsEnabled is optional: a plan without it leaves the buttons as they were,
        // whatever the mode.
        if (plan.cashMovementsEnabled) {
            page_->setCashMovementsEnabled(*plan.cashMovementsEnabled);
        }
        if (plan.mode == kModeCashClosing) {
            page_->ApplySettings();
        }
    });
}

}  // namespace qv
