/*
 * Builds the table scheme page inside the window's scheme host and shows it in two ways: for
 * choosing, from the hall's Stoli button or Ctrl+Shift+S, and for arranging, from the settings
 * page. A table chosen on the scheme switches the window back to the hall page and opens it there.
 * The access control's changes go straight to the scheme page.
 */
#include "app/table_scheme_switch.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>

#include "app/hall_access_control.h"
#include "hall/access/work_modes.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/main_window.h"

namespace qv {

namespace {
constexpr int kTablesStatusLine = 274;  // "Столики"
}  // namespace

TableSchemeSwitch::TableSchemeSwitch(Terminal& terminal, TAForm1& window, HallPage& hall,
                                     HallAccessControl& access, QObject* parent)
    : QObject(parent), terminal_(terminal), window_(window), hall_(hall) {
    QWidget* host = window_.page(MainPage::TableScheme);
    page_ = new TableSchemePage(terminal_, host);
    host->layout()->addWidget(page_);

    connect(hall_.actionButton(HallActionButton::Stoli), &QPushButton::clicked, this,
            &TableSchemeSwitch::ShowForChoosing);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &window_);
    connect(shortcut, &QShortcut::activated, this, &TableSchemeSwitch::ShowForChoosing);
    connect(&access, &HallAccessControl::accessChanged, page_, &TableSchemePage::ApplyAccessPlan);
    connect(page_, &TableSchemePage::tableChosen, this, [this](const QString& buttonName) {
        window_.showPage(MainPage::Hall);
        hall_.OpenTableFromButton(buttonName);
    });
}

void TableSchemeSwitch::ShowForChoosing() {
    // The shortcut arrives even while the button is disabled, so the button's state is checked
    // here along with hall mode and Check_PokStoli.
    if (terminal_.run.CurrentMode != kModeHall || !terminal_.settings.Check_PokStoli ||
        !hall_.actionButton(HallActionButton::Stoli)->isEnabled()) {
        return;
    }
    page_->setArranging(false);
    window_.showPage(MainPage::TableScheme);
}

void TableSchemeSwitch::ShowForArranging() {
    page_->setArranging(true);
    window_.showPage(MainPage::TableScheme);
    // Opening for arranging marks the data changed at once, before any table is moved, and puts
    // the tables caption in the first status panel.
    terminal_.MarkDataChanged();
    window_.statusPanel(1)->setText(terminal_.Message(kTablesStatusLine));
}

}  // namespace qv
