// The cash drawer in the table-state file: kept only when asked, trimmed by the days the order
// history keeps, emptied at start when neither is wanted.
#include "files/table_state_fixture.h"

namespace qv::test {
namespace {

using TableStateCash = TableStateFixture;

TEST_F(TableStateCash, EntriesAreStoredOnlyWhileTheDrawerIsKept) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        auto saved = NewTerminal();
        // CheckBox_HranKas decides whether the drawer entries are written into the table-state
        // file at all.
        saved->settings.CheckBox_HranKas = keep;
        saved->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow));
        saved->cash.CashList.push_back(DistinctCashEntry(2, kTableStateNow));
        ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);

        // The image is parsed directly, so the check sees what the file holds and not what a load
        // would filter.
        const TableStateParse stored = ParseTableStateImage(StateImage());
        ASSERT_EQ(stored.status, TableStateImageStatus::Read);
        EXPECT_EQ(stored.contents->CashList.size(), keep ? 2u : 0u);

        auto loaded = NewTerminal();
        // The loading terminal has the same setting, so a kept drawer comes back whole.
        loaded->settings.CheckBox_HranKas = keep;
        ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
        EXPECT_EQ(loaded->cash.CashList.size(), keep ? 2u : 0u);
    }
}

TEST_F(TableStateCash, EntriesOlderThanTheOrderHistoryKeepsAreDroppedAndTheFileRewritten) {
    struct Case {
        const char* what;
        double age;  // days before now
        bool kept;
    };
    // Times are day counts, so one second is 1/86400 of a day.
    const double second = 1.0 / 86400;
    const Case cases[] = {
        {"21 days old", 21, false},
        {"20 days and a second", 20 + second, false},
        {"exactly 20 days", 20, true},
        {"a second under 20 days", 20 - second, true},
        {"today", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto saved = NewTerminal();
        saved->settings.CheckBox_HranKas = true;
        // The day-old entry is always kept and stays first, so index 0 is the same entry in every
        // case.
        saved->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow - 1));
        saved->cash.CashList.push_back(DistinctCashEntry(2, kTableStateNow - c.age));
        ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);

        auto loaded = NewTerminal();
        // CheckBox_HranKas is left unset here: with the history on, its day limit alone decides
        // which entries survive.
        loaded->settings.CheckBox_IstorZakz = true;
        loaded->settings.SpinEdit_IstorZakz = 20;
        const TableStateLoadResult result = LoadTableState(*loaded);
        ASSERT_EQ(result.outcome, TableStateLoadOutcome::Loaded);
        EXPECT_EQ(result.cashEntriesDropped, c.kept ? 0 : 1);
        ASSERT_EQ(loaded->cash.CashList.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(loaded->cash.CashList[0]->NChek, 301);
        // A load that drops entries writes the file back itself, so no save is left pending.
        EXPECT_FALSE(loaded->run.TableStateDirty) << "the load saved what it dropped";

        const TableStateParse stored = ParseTableStateImage(StateImage());
        ASSERT_EQ(stored.status, TableStateImageStatus::Read);
        // The file matches the trimmed drawer, so the next start does not drop the same entry
        // again.
        EXPECT_EQ(stored.contents->CashList.size(), c.kept ? 2u : 1u) << "the file follows the drawer";
    }
}

TEST_F(TableStateCash, WithoutOrderHistoryTheDrawerSurvivesOnlyWhenKept) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        // Each round starts without the file the previous round saved.
        QFile::remove(StatePath());
        auto saved = NewTerminal();
        saved->settings.CheckBox_HranKas = true;
        // The entry is 30 days old, past any limit that might apply, yet it stays when the drawer
        // is kept.
        saved->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow - 30));
        ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);

        auto loaded = NewTerminal();
        loaded->settings.CheckBox_IstorZakz = false;
        loaded->settings.CheckBox_HranKas = keep;
        ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
        // No history, so nothing is old enough to drop: the kept drawer stays whole.
        EXPECT_EQ(loaded->cash.CashList.size(), keep ? 1u : 0u);
    }
}

TEST_F(TableStateCash, NoFileLeavesTheDrawerAndTheCounterAsTheyWere) {
    auto terminal = NewTerminal();
    terminal->settings.CheckBox_IstorZakz = false;
    terminal->settings.CheckBox_HranKas = false;
    // A counter value that no load would set, so any change to it shows that the load touched the
    // settings.
    terminal->settings.CurrentCheckNumber = 1234567;
    terminal->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow));
    EXPECT_EQ(LoadTableState(*terminal).outcome, TableStateLoadOutcome::NoFile);
    EXPECT_EQ(terminal->cash.CashList.size(), 1u);
    EXPECT_EQ(terminal->settings.CurrentCheckNumber, 1234567);
    // A missing file is not created by a load.
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

}  // namespace
}  // namespace qv::test
