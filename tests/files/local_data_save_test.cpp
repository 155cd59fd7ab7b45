// Saving the data file: what a save changes in memory, what it writes, and what a failed save
// leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "files/local_data_file.h"
#include "i18n/message_lines.h"
#include "local_data_fixture.h"
#include "support/recording_services.h"

namespace qv {
namespace {

// Adds nothing of its own: every test takes NewTerminal, the Fill helpers, DataPath, Folder and
// the file readers from test::LocalDataFixture.
class LocalDataSave : public test::LocalDataFixture {};

TEST_F(LocalDataSave, NewDishesGetLocalIdsSpacedByThreeInFileMode) {
    auto terminal = NewTerminal();
    FillCatalogue(*terminal);  // ids up to 105
    auto& salads = terminal->catalogue.DishTypeList[0]->Bludi;
    auto& drinks = terminal->catalogue.DishTypeList[1]->Bludi;
    salads[1]->ID = 0;
    drinks[0]->ID = -4;
    drinks[2]->ID = 0;  // was 105, the largest: now 104 is
    // The save gives each dish whose id is 0 or below a new one, in list order with salads first.
    // Once 105 is cleared the largest kept id is 104, so the new ids are 104+3=107, then 110 and
    // 113. Kept ids such as 101 and 104 are untouched, and the next free id becomes 113+3=116.
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
    EXPECT_EQ(salads[0]->ID, 101);
    EXPECT_EQ(salads[1]->ID, 107);
    EXPECT_EQ(drinks[0]->ID, 110);
    EXPECT_EQ(drinks[1]->ID, 104);
    EXPECT_EQ(drinks[2]->ID, 113);
    EXPECT_EQ(terminal->catalogue.NextLocalDishId, 116);

    // A second terminal loads the file back, so the new ids must have been written, not only
    // assigned in memory.
    auto loaded = NewTerminal();
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(loaded->catalogue.DishTypeList[1]->Bludi[2]->ID, 113);
}

TEST_F(LocalDataSave, DatabaseModeLeavesDishIdsToTheDatabase) {
    auto terminal = NewTerminal();
    FillCatalogue(*terminal);
    // DataMode 2 is the database mode: the save assigns no ids, so an id of 0 stays 0.
    terminal->settings.DataMode = 2;
    terminal->catalogue.DishTypeList[0]->Bludi[0]->ID = 0;
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
    EXPECT_EQ(terminal->catalogue.DishTypeList[0]->Bludi[0]->ID, 0);
}

TEST_F(LocalDataSave, TablesBeyondTheTableCountAreResetAndAll301Written) {
    auto terminal = NewTerminal();
    FillTables(*terminal);
    // A value on a table beyond the count, to show that the reset clears it.
    terminal->hall.TableList[30]->ID_OB = 7;
    terminal->settings.TableCount = 30;
    // One order row on the same table, which the reset must keep.
    terminal->hall.TableList[30]->PLStol[0]->PLStol.push_back(std::make_unique<AListStolB>());
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);

    // Index 29 is the last table within a count of 30, so it keeps what FillTables set.
    const AListStolK& shown = *terminal->hall.TableList[29];
    EXPECT_EQ(shown.NameStol, QStringLiteral("Стол 30"));
    EXPECT_EQ(shown.Left, 290);
    const AListStolK& hidden = *terminal->hall.TableList[30];
    EXPECT_TRUE(hidden.NameStol.isEmpty());
    EXPECT_EQ(hidden.Left, 0);
    EXPECT_EQ(hidden.Top, 0);
    EXPECT_EQ(hidden.Width, 50);
    EXPECT_EQ(hidden.Height, 50);
    EXPECT_EQ(hidden.Color, 0);
    EXPECT_EQ(hidden.Skidka, 0);
    EXPECT_EQ(hidden.ID_OB, 0);
    EXPECT_TRUE(hidden.Naim_OB.isEmpty());
    EXPECT_EQ(hidden.PLStol[0]->PLStol.size(), 1u) << "the orders of a table are not the data file's";

    // The written image is parsed back: entry 300, the 301st, is present with the reset values.
    const LocalDataParse parse = ParseLocalDataImage(DataFileImage());
    ASSERT_EQ(parse.status, LocalDataImageStatus::Read) << parse.error.toStdString();
    EXPECT_EQ(parse.contents->tables[29].NameStol, QStringLiteral("Стол 30"));
    EXPECT_EQ(parse.contents->tables[300].Width, 50);
    EXPECT_TRUE(parse.contents->tables[300].NameStol.isEmpty());
}

TEST_F(LocalDataSave, SuccessClearsTheChangedFlagAndFileModeMarks) {
    // Each mode gets a fresh terminal, so marks left by one pass cannot reach the next.
    for (const std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{2}}) {
        auto terminal = NewTerminal();
        FillCatalogue(*terminal);
        terminal->settings.DataMode = mode;
        terminal->MarkDataChanged();
        terminal->catalogue.DishTypeList[0]->Tip_Izm = true;
        terminal->catalogue.DishTypeList[0]->Bludi[0]->Blud_Izm = true;
        terminal->catalogue.StaffList[0]->Izm = true;
        terminal->customers.CardClientList[0]->Izm = true;
        ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
        // DataChanged is cleared in both modes; only the per-record marks depend on the mode.
        EXPECT_FALSE(terminal->run.DataChanged);
        // In database mode the marks say what the database still lacks.
        const bool pending = mode == 2;
        EXPECT_EQ(terminal->catalogue.DishTypeList[0]->Tip_Izm, pending);
        EXPECT_EQ(terminal->catalogue.DishTypeList[0]->Bludi[0]->Blud_Izm, pending);
        EXPECT_EQ(terminal->catalogue.StaffList[0]->Izm, pending);
        EXPECT_EQ(terminal->customers.CardClientList[0]->Izm, pending);
    }
}

TEST_F(LocalDataSave, LogEntryNineteenOnlyWhenAskedAndSaved) {
    auto terminal = NewTerminal();
    test::RecordingServices services(*terminal);
    // The second argument asks for the log entry; without it a successful save logs nothing.
    ASSERT_EQ(SaveLocalData(*terminal, false), LocalDataSaveOutcome::Saved);
    EXPECT_TRUE(services.log.entries.empty());
    ASSERT_EQ(SaveLocalData(*terminal, true), LocalDataSaveOutcome::Saved);
    EXPECT_EQ(services.log.Codes(), std::vector<int>{kLocalDataSavedLogCode});

    // A folder now stands where the data file was, so the save fails and the log keeps its single
    // entry: a failed save logs nothing even when asked.
    ASSERT_TRUE(QFile::remove(DataPath()));
    ASSERT_TRUE(QDir().mkpath(DataPath() + QStringLiteral("/in-the-way")));
    EXPECT_EQ(SaveLocalData(*terminal, true), LocalDataSaveOutcome::Failed);
    EXPECT_EQ(services.log.entries.size(), 1u);
}

TEST_F(LocalDataSave, FailedWriteShowsMessage66AndLeavesTheOldFile) {
    auto terminal = NewTerminal();
    // A known name, so the first save writes a file to compare with afterwards.
    terminal->settings.Edit_Name_Zavd = QStringLiteral("Старое имя");
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
    const QByteArray oldFile = ReadFile(DataPath());

    // The folder disappears under the terminal: nothing can be written.
    auto elsewhere = NewTerminal();
    // The folder gone is never created, so this terminal has nowhere to write.
    elsewhere->Paths = ProgramPaths::FromFolder(Folder() + QStringLiteral("/gone"));
    elsewhere->MarkDataChanged();
    EXPECT_EQ(SaveLocalData(*elsewhere), LocalDataSaveOutcome::Failed);
    EXPECT_EQ(MessagesShown(*elsewhere, kMsgSaveFailed), 1);
    EXPECT_TRUE(elsewhere->run.DataChanged) << "the data are still to be saved";

    // The file cannot be replaced: the old one stays whole and no temporary file is left.
    const QString blocked = Folder() + QStringLiteral("/blocked");
    // A non-empty folder named Posl.qv9 stands where the data file would go, so the file cannot be
    // replaced.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/Posl.qv9/inside")));
    auto inBlocked = NewTerminal();
    inBlocked->Paths = ProgramPaths::FromFolder(blocked);
    EXPECT_EQ(SaveLocalData(*inBlocked), LocalDataSaveOutcome::Failed);
    // Only that folder is left in blocked: no temporary file remains next to it.
    EXPECT_EQ(QDir(blocked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Posl.qv9")});
    // The file from the first save is byte for byte as it was.
    EXPECT_EQ(ReadFile(DataPath()), oldFile);
}

// An image of 20 bytes is refused as too little data, and the refusal comes with no packed bytes.
TEST_F(LocalDataSave, TinyImageIsRefusedAsTooLittleData) {
    const LocalDataPack packed = PackLocalDataImage(QByteArray(20, 'x'));
    EXPECT_EQ(packed.refusal, LocalDataPackRefusal::TooLittleData);
    EXPECT_TRUE(packed.bytes.isEmpty());
}

}  // namespace
}  // namespace qv
