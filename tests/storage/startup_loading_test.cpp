// Start-up loading without a window: a program folder written by the data-file and table-state
// writers is loaded into a new terminal, which comes out as the window expects to find it.
#include <gtest/gtest.h>

#include "files/local_data_file.h"
#include "files/order_history_fixture.h"
#include "files/table_state.h"
#include "model/startup_rules.h"
#include "storage/local_file_storage.h"
#include "storage/startup_loading.h"
#include "storage/storage_fixture.h"

namespace qv {
namespace {

using StartupLoading = test::StorageFixture;

// The start-up load with the terminal's files as its storage, connected for the load only.
StartupLoadResult LoadAtStartup(Terminal& terminal, LocalFileStorage& storage,
                                const StartupLoadOptions& options = {}) {
    terminal.services.ConnectStorage(&storage);
    const StartupLoadResult result = LoadTerminalAtStartup(terminal, options);
    // Typed as LocalFileStorage* so the call resolves to the same overload that connected the
    // storage. The terminal is left without the caller's storage once the load returns.
    terminal.services.ConnectStorage(static_cast<LocalFileStorage*>(nullptr));
    return result;
}

TEST_F(StartupLoading, TerminalComesUpAsTheLastRunLeftIt) {
    WriteFolderOfALastRun();
    // A leftover temporary file from a write that was cut off. Loading removes it and counts it.
    WriteFile(DataPath() + QStringLiteral(".tmp-cutoff"), "half a file");
    auto terminal = StartingTerminal();
    LocalFileStorage storage;
    StartupLoadOptions options;
    options.screenSize = QSize(1024, 768);
    const StartupLoadResult result = LoadAtStartup(*terminal, storage, options);
    const Terminal& t = *terminal;

    EXPECT_EQ(result.leftoverTemporariesRemoved, 1);
    EXPECT_FALSE(QFile::exists(DataPath() + QStringLiteral(".tmp-cutoff")));
    // The data carry LanguageIndex 1, which differs from the new terminal's, so the language
    // counts as changed.
    EXPECT_TRUE(result.languageChanged);
    EXPECT_EQ(t.settings.Edit_Name_Zavd, QStringLiteral("Кафе «Берёзка»"));
    EXPECT_EQ(t.catalogue.DishTypeList.size(), 3u);
    // The keyboard window is kept on the given screen.
    EXPECT_EQ(t.settings.KeyboardHeight, 350);
    EXPECT_EQ(t.settings.KeyboardWidth, 900);

    EXPECT_EQ(t.catalogue.NextLocalDishId, 108) << "the largest dish id, 105, plus 3";
    EXPECT_EQ(t.hall.CurrentUser.ID, 1);
    EXPECT_EQ(t.hall.CurrentUser.Naim_OB, QStringLiteral("Анна Смирнова"));
    EXPECT_EQ(t.hall.CurrentUser.Otvets, 3);
    // 02:00 is before the working day starts at 10:00: the period starts at 10:00 of yesterday.
    const double today = std::floor(test::kFixtureNow);
    EXPECT_DOUBLE_EQ(t.cash.ReportPeriodFrom, today - 1 + test::kTenInTheMorning);
    EXPECT_DOUBLE_EQ(t.cash.ReportPeriodTo, today + 1 - 0.00001);

    // Three lines: 2 on table 0, check 2 and 1 on table 6, check 0.
    EXPECT_EQ(LineCount(t), 3);
    EXPECT_EQ(t.hall.TableList[6]->PLStol[0]->NChek, 57);
    EXPECT_EQ(t.hall.CurrentTableIndex, 0);
    // Checks 0 and 1 of table 0 have no lines, so check 2 is the current one.
    EXPECT_EQ(t.hall.CurrentCheckIndex, 2) << "table 0 shows its first check with lines";
    EXPECT_EQ(t.hall.TableList.size(), static_cast<std::size_t>(kTableCount));
    EXPECT_EQ(t.hall.HotKeyDishes.size(), 12u);

    // KitchenScreenRoles 0b0100 has only bit 2 set, so only flag 2 is true.
    EXPECT_EQ(t.kitchen.KitchenScreenRoleFlags, (std::array<bool, 4>{false, false, true, false}));
    // The last run had this option on. Loading in file mode turns it off and marks the data
    // changed.
    EXPECT_FALSE(t.settings.CheckBox_OtmKuh) << "file mode has no database for it";
    EXPECT_TRUE(t.settings.CheckBox_AvtoDobav);
    EXPECT_TRUE(t.run.DataChanged) << "the forced options are saved at the first show";
}

TEST_F(StartupLoading, OrderHistoryOfTheLastRunComesBackAged) {
    WriteFolderOfALastRun([](Terminal& last) {
        last.cash.CashHistoryList.push_back(test::DistinctHistoryEntry(1, test::kFixtureNow - 1));
        last.cash.CashHistoryList.push_back(test::DistinctHistoryEntry(2, test::kFixtureNow - 40));
        last.cash.TimeSheetList.push_back(test::DistinctTimeSheetRecord(test::kFixtureNow - 1));
        LocalFileStorage storage;
        storage.SaveHistory(last);
    });
    auto terminal = StartingTerminal();
    LocalFileStorage storage;
    LoadAtStartup(*terminal, storage);
    const CashState& cash = terminal->cash;
    // History entries are 1 and 40 days old. Only the entry within the 20 days kept comes back.
    ASSERT_EQ(cash.CashHistoryList.size(), 1u) << "the entry of 40 days ago is past the 20 days kept";
    EXPECT_EQ(cash.CashHistoryList[0]->NChek, 301);
    EXPECT_EQ(cash.CashHistoryList[0]->PLStol->size(), 2u);
    EXPECT_EQ(cash.TimeSheetList.size(), 1u);
}

TEST_F(StartupLoading, LanguageOfTheDataIsAppliedBeforeTheOrdersAreRead) {
    WriteFolderOfALastRun();
    auto terminal = StartingTerminal();
    int applied = 0;
    int linesWhenApplied = -1;
    StartupLoadOptions options;
    options.applyLanguage = [&] {
        ++applied;
        // The callback runs while no order lines have been read yet. This shows the language is
        // applied before the orders are loaded.
        linesWhenApplied = LineCount(*terminal);
        EXPECT_EQ(terminal->settings.LanguageIndex, 1);
    };
    LocalFileStorage storage;
    EXPECT_TRUE(LoadAtStartup(*terminal, storage, options).languageChanged);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(linesWhenApplied, 0);

    // Started again with the language the data carry: nothing to apply.
    auto again = StartingTerminal();
    again->settings.LanguageIndex = 1;
    options.applyLanguage = [&applied] { ++applied; };
    // The starting terminal already has LanguageIndex 1, so the callback does not run and applied
    // stays at 1.
    EXPECT_FALSE(LoadAtStartup(*again, storage, options).languageChanged);
    EXPECT_EQ(applied, 1);

    // A language file of its own is another language too.
    WriteFolderOfALastRun([](Terminal& last) { last.settings.LanguageFileName = QStringLiteral("kz.lng"); });
    auto third = StartingTerminal();
    third->settings.LanguageIndex = 1;
    // The index is still 1, but the data now name a language file, and that alone counts as a
    // change.
    EXPECT_TRUE(LoadAtStartup(*third, storage, options).languageChanged);
}

TEST_F(StartupLoading, CheckCounterFollowsTheOrdersWhenNumberedAutomatically) {
    struct Case {
        bool automatic;
        Integer stored;  // the counter of the last run
        Integer expected;
    };
    const Case cases[] = {
        {true, 900, 57},  // the largest number held by an order, even below the counter
        {false, 900, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.automatic);
        WriteFolderOfALastRun([&c](Terminal& last) {
            last.settings.AutoCheckNumber = c.automatic;
            last.settings.CurrentCheckNumber = c.stored;
        });
        auto terminal = StartingTerminal();
        LocalFileStorage storage;
        LoadAtStartup(*terminal, storage);
        EXPECT_EQ(terminal->settings.CurrentCheckNumber, c.expected);
    }
}

TEST_F(StartupLoading, WithoutAScreenSizeTheKeyboardWindowStaysAsRead) {
    WriteFolderOfALastRun();
    auto terminal = StartingTerminal();
    LocalFileStorage storage;
    LoadAtStartup(*terminal, storage);
    // Without options.screenSize, the height of 2000 from the last run is not fitted to any
    // screen.
    EXPECT_EQ(terminal->settings.KeyboardHeight, 2000);
}

TEST_F(StartupLoading, DatabaseModeKeepsItsKitchenOptions) {
    WriteFolderOfALastRun([](Terminal& last) { last.settings.DataMode = 2; });
    auto terminal = StartingTerminal();
    LocalFileStorage storage;
    LoadAtStartup(*terminal, storage);
    EXPECT_TRUE(terminal->settings.CheckBox_OtmKuh);
    // In database mode the option stays on, nothing is forced, and the data are not marked
    // changed.
    EXPECT_FALSE(terminal->run.DataChanged);
}

TEST_F(StartupLoading, FirstStartInAnEmptyFolder) {
    auto terminal = StartingTerminal();
    LocalFileStorage storage;
    const StartupLoadResult result = LoadAtStartup(*terminal, storage);
    EXPECT_FALSE(result.languageChanged);
    EXPECT_EQ(result.leftoverTemporariesRemoved, 0);
    // An empty folder gets a data file of defaults during the load. No state file is written, and
    // nothing is selected or current.
    EXPECT_TRUE(QFile::exists(DataPath())) << "the defaults are saved at once";
    EXPECT_FALSE(QFile::exists(StatePath()));
    EXPECT_EQ(LineCount(*terminal), 0);
    EXPECT_EQ(terminal->hall.CurrentTableIndex, 0);
    EXPECT_EQ(terminal->hall.CurrentCheckIndex, 0);
    EXPECT_EQ(terminal->hall.CurrentUser.ID, 0);
    // With no saved roles, only flag 0 is set.
    EXPECT_EQ(terminal->kitchen.KitchenScreenRoleFlags, (std::array<bool, 4>{true, false, false, false}));
}

}  // namespace
}  // namespace qv
