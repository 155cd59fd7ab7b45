/*
 * Puts the settings page into the window's settings host and connects its requests to arrange
 * tables and to show table properties. Fill loads the page from the settings. Leave gathers the
 * page and applies it through ApplyEditedSettings; only when that is accepted does it follow a
 * language change and refresh the tool bar, the screens and the page. ApplyOnClose stores the
 * gathered page without touching the window. IsCurrent guards Leave and ApplyOnClose, so both do
 * nothing outside the settings mode or on the welcome page.
 */
#include "app/settings_mode.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/main_controller.h"
#include "app/table_scheme_switch.h"
#include "hall/access/work_modes.h"
#include "hall/orders/table_board_properties.h"
#include "hall/settings_apply.h"
#include "model/language_defaults.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/table_properties_dialog.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/main_window.h"
#include "ui/settings/settings_page.h"

namespace qv {

SettingsMode::SettingsMode(Terminal& terminal, TAForm1& window, MainController& controller)
    : QObject(&controller), terminal_(terminal), window_(window), controller_(controller) {
    QWidget* host = window_.page(MainPage::Settings);
    // The host's own layout is used when it is a box layout; otherwise a vertical layout is made
    // on the host, and its margins are cleared so the page fills the host.
    auto* layout = qobject_cast<QBoxLayout*>(host->layout());
    if (layout == nullptr) {
        layout = new QVBoxLayout(host);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new SettingsPage(terminal_, host);
    layout->addWidget(page_);
    connect(page_, &SettingsPage::arrangeTablesRequested, controller_.tableScheme(),
            &TableSchemeSwitch::ShowForArranging);
    // The properties dialog belongs to the table scheme page; while the controller has no such
    // page, the request does nothing.
    connect(page_, &SettingsPage::tablePropertiesRequested, this, [this] {
        if (TableSchemePage* scheme = controller_.tableSchemePage()) {
            scheme->propertiesDialog()->ShowTables();
        }
    });
}

void SettingsMode::Fill() {
    page_->Fill(terminal_.settings);
    page_->linkBar()->setFocus();
}

bool SettingsMode::IsCurrent() const {
    return terminal_.run.CurrentMode == kModeSettings && window_.currentPage() != MainPage::Welcome;
}

bool SettingsMode::Leave() {
    if (!IsCurrent()) {
        return true;
    }
    HallPage* hall = controller_.hallPage();
    // The language and the message catalogue are copied before the page is applied, because the
    // comparison below and FollowLanguageDefaults need the values as they were.
    const int languageBefore = terminal_.settings.LanguageIndex;
    const QString languageFileBefore = terminal_.settings.LanguageFileName;
    const MessageCatalogue textsBefore = terminal_.texts;
    const SettingsApplyResult result = ApplyEditedSettings(terminal_, page_->Gathered(terminal_.settings));
    // The hall is rebuilt before the acceptance check, so a changed table count is rebuilt even
    // when the result is not accepted and Leave returns false.
    if (result.tableCountChanged && hall != nullptr) {
        hall->RebuildAfterTableCountChange();
    }
    if (!result.accepted) {
        return false;
    }
    if (terminal_.settings.LanguageIndex != languageBefore ||
        terminal_.settings.LanguageFileName != languageFileBefore) {
        controller_.ApplyLanguageToWindow();
        // When FollowLanguageDefaults reports a change, the data is marked changed so that it is
        // saved.
        if (FollowLanguageDefaults(terminal_.settings, textsBefore, terminal_.texts)) {
            terminal_.MarkDataChanged();
        }
    }
    ApplyToWindow();
    return true;
}

void SettingsMode::ApplyOnClose() {
    if (!IsCurrent()) {
        return;
    }
    // The window goes: the settings are stored and saved, not put on the screens.
    ApplyEditedSettingsOnClose(terminal_, page_->Gathered(terminal_.settings));
}

// What follows the settings on the window: the screens, the title, the tool bar of a dedicated
// workplace.
void SettingsMode::ApplyToWindow() {
    // The tool bar follows the same rule as at start, so a changed setting enables items or rolls
    // the bar up at once.
    const StartupModeChoice choice = ChooseStartupMode(terminal_.settings);
    for (int item = 0; item < kToolBarItemCount; ++item) {
        window_.setToolBarItemEnabled(item, choice.toolBarItemsEnabled[item]);
    }
    window_.setToolBarRolledUp(choice.rollUpToolBar);
    // The pages follow the settings (their table buttons included) on the screens' notification.
    controller_.ApplySettingsToScreens();
    // Refilling shows the page as the settings now stand after applying, not as they were typed.
    Fill();
}

}  // namespace qv
