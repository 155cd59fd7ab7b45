/*
 * Loads a terminal's kept state into it at startup, with no window: each step reads what the step
 * before it filled in. The storage ports come from terminal.services, so each load goes through
 * whatever connectStorage has connected by then. The language is taken before the settings and
 * compared after the catalogue, so either file can bring the change. The result reports the change
 * and the removed temporaries, and the caller acts on both.
 */
#include "storage/startup_loading.h"

#include "files/atomic_file.h"
#include "model/clock.h"
#include "model/data_mode_policy.h"
#include "model/record_operations.h"
#include "model/startup_rules.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The highest check index a table can show; a PozZak above it is not used.
constexpr int kLastCheckIndex = kChecksPerTable - 1;

// Copies the ID, name and Otvets of the first staff entry. An empty staff list leaves CurrentUser
// as it was.
void TakeFirstStaffMemberAsCurrentUser(Terminal& terminal) {
    if (terminal.catalogue.StaffList.empty()) {
        return;
    }
    const AListOB& first = *terminal.catalogue.StaffList.front();
    terminal.hall.CurrentUser.ID = first.ID;
    terminal.hall.CurrentUser.Naim_OB = first.Naim_OB;
    terminal.hall.CurrentUser.Otvets = first.Otvets;
}

void SelectFirstTable(Terminal& terminal) {
    terminal.hall.CurrentTableIndex = 0;
    const Byte shown = terminal.hall.TableList[0]->PozZak;
    // For example, with kChecksPerTable at 5, a PozZak of 3 stays 3 and a PozZak of 9 becomes 0.
    terminal.hall.CurrentCheckIndex = shown <= kLastCheckIndex ? shown : 0;
}

}  // namespace

StartupLoadResult LoadTerminalAtStartup(Terminal& terminal, const StartupLoadOptions& options) {
    TerminalServices& storage = terminal.services;
    StartupLoadResult result;
    Settings& s = terminal.settings;

    result.leftoverTemporariesRemoved = RemoveLeftoverTemporaries(terminal.Paths.ProgramFolder);

    // The data file may carry another language than the one chosen before it was read.
    const int languageBefore = s.LanguageIndex;
    const QString languageFileBefore = s.LanguageFileName;
    // The settings name the data mode, so the storage is connected only after they are read, and
    // the catalogue is then read through that connection.
    storage.settingsFile().LoadSettings(terminal);
    if (options.connectStorage) {
        options.connectStorage();
    }
    storage.catalogueStore().LoadCatalogue(terminal);
    if (options.screenSize.isValid()) {
        CorrectKeyboardWindowAfterRead(s, options.screenSize);
    }
    result.languageChanged = s.LanguageIndex != languageBefore || s.LanguageFileName != languageFileBefore;
    if (result.languageChanged && options.applyLanguage) {
        options.applyLanguage();
    }

    // This is derived from the catalogue just loaded, so it must come after LoadCatalogue.
    terminal.catalogue.NextLocalDishId = NextLocalDishIdFromCatalogue(terminal);
    TakeFirstStaffMemberAsCurrentUser(terminal);
    const ReportPeriod period = StartupReportPeriod(CurrentTime(terminal), s.WorkDayStart);
    terminal.cash.ReportPeriodFrom = period.from;
    terminal.cash.ReportPeriodTo = period.to;

    // The open orders and the cash drawer of the last run.
    storage.orderBook().LoadOpenChecks(terminal);
    // The order history, closed days, removed dishes, time sheet and returns of the last runs.
    storage.ledger().LoadHistory(terminal);
    FinishListsAfterLoad(terminal);
    // This reads TableList[0] and its PozZak, so it runs only after the orders are loaded and the
    // lists are finished.
    SelectFirstTable(terminal);

    terminal.kitchen.KitchenScreenRoleFlags = KitchenScreenRoles(s.KitchenScreenRoles);
    if (s.AutoCheckNumber) {
        SetCheckCounterFromOrders(terminal);
    }
    // The forced options differ from what was read, so the data are marked changed.
    if (ForceKitchenOptionsOfFileMode(s)) {
        terminal.MarkDataChanged();
    }
    return result;
}

}  // namespace qv
