// Storage in the terminal's folder: what it saves comes back, the table state is a snapshot taken
// on the calling thread and written on the writer's, a failed write asks for the save again on the
// calling thread, and loading waits for what was handed over.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/order_history_fixture.h"
#include "i18n/message_lines.h"
#include "storage/local_file_storage.h"
#include "storage/storage_fixture.h"

namespace qv {
namespace {

using test::CapturedWarnings;

// Gives the file's inode number, or 0 when stat fails. The tests compare inodes to tell a file
// that was left alone (same inode) from one that a new file replaced by renaming over it (new
// inode).
ino_t InodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

class LocalFileStorageTest : public test::StorageFixture {
  protected:
    // A terminal with a catalogue, named tables and open orders on tables 3 and 7.
    std::unique_ptr<Terminal> WorkingTerminal() {
        auto terminal = NewTerminal();
        FillCatalogue(*terminal);
        FillTables(*terminal);
        terminal->settings.Edit_Name_Zavd = QStringLiteral("Кафе «Берёзка»");
        AddOrder(*terminal, 3, 0, 2, 15);
        AddOrder(*terminal, 7, 1, 1, 16);
        return terminal;
    }

    // Sets the dirty flag first, because a save that nothing asked for writes nothing (see
    // TableStateIsWrittenOnlyWhenAskedAndAllowed). With false as the second argument, the save
    // happens in file mode but not in database mode (DataMode 2).
    static void SaveTables(LocalFileStorage& storage, Terminal& terminal) {
        terminal.run.TableStateDirty = true;
        storage.SaveTableState(terminal, false);
    }
};

TEST_F(LocalFileStorageTest, WhatIsSavedComesBack) {
    auto source = WorkingTerminal();
    {
        // The storage is destroyed at the end of this block, before a second storage reads the
        // folder back below.
        LocalFileStorage storage;
        ASSERT_TRUE(storage.SaveSettings(*source));
        SaveTables(storage, *source);
    }  // the storage waits for its writes as it goes

    auto loaded = NewTerminal();
    LocalFileStorage storage;
    storage.LoadSettings(*loaded);
    storage.LoadOpenChecks(*loaded);
    // The whole images are compared byte for byte, so every saved field has to survive the round
    // trip, not just the values checked next.
    EXPECT_EQ(BuildLocalDataImage(*loaded), BuildLocalDataImage(*source));
    EXPECT_EQ(BuildTableStateImage(*loaded), BuildTableStateImage(*source));
    // Table 3, check 0 got 2 lines from AddOrder(3, 0, 2, 15), and table 7, check 1 got number 16.
    EXPECT_EQ(loaded->hall.TableList[3]->PLStol[0]->PLStol.size(), 2u);
    EXPECT_EQ(loaded->hall.TableList[7]->PLStol[1]->NChek, 16);
}

TEST_F(LocalFileStorageTest, TableStateIsTheSnapshotTakenWhenItWasHandedOver) {
    auto terminal = WorkingTerminal();
    AListStol& empty = *terminal->hall.TableList[5]->PLStol[0];
    empty.NChek = 40;  // a check without lines keeps no number
    // A note of 350 characters, longer than the 299 that preparing the table state keeps (checked
    // below).
    terminal->hall.TableList[9]->Prim = test::TextOfLength(QStringLiteral("у окна "), 350);
    std::vector<int> announced;
    QObject::connect(&terminal->notifications, &TerminalNotifications::tableChanged,
                     [&announced](int table) { announced.push_back(table); });

    LocalFileStorage storage;
    SaveTables(storage, *terminal);
    // Before anything is written, on this thread: the flag, the prepared values, the announced tables.
    EXPECT_FALSE(terminal->run.TableStateDirty);
    EXPECT_EQ(empty.NChek, 0);
    EXPECT_EQ(terminal->hall.TableList[9]->Prim.size(), 299);
    // Only tables 5 and 9 are announced, the two whose values the preparation changed; tables 3
    // and 7 already held valid values.
    EXPECT_EQ(announced, (std::vector<int>{5, 9}));
    const QByteArray snapshot = BuildTableStateImage(*terminal);

    // What changes after the hand-over waits for the next save.
    AddOrder(*terminal, 11, 0, 4, 17);
    storage.Flush();
    EXPECT_EQ(StateImage(), snapshot);
}

TEST_F(LocalFileStorageTest, TableStateIsWrittenOnlyWhenAskedAndAllowed) {
    auto terminal = WorkingTerminal();
    LocalFileStorage storage;
    // Database writes are allowed here, but the dirty flag is false, so nothing asks for a save
    // and no file appears.
    storage.SaveTableState(*terminal, true);
    storage.Flush();
    EXPECT_FALSE(QFile::exists(StatePath())) << "nothing asked for a save";

    terminal->settings.DataMode = 2;
    terminal->run.TableStateDirty = true;
    storage.SaveTableState(*terminal, false);
    storage.Flush();
    EXPECT_FALSE(QFile::exists(StatePath())) << "in database mode only while the refresh cycle runs";
    // The flag stays set, so a later call that is allowed still saves. The writer's count of 0
    // shows that nothing was even handed over.
    EXPECT_TRUE(terminal->run.TableStateDirty);
    EXPECT_EQ(storage.writer().writesCarriedOut(), 0);

    storage.SaveTableState(*terminal, true);
    storage.Flush();
    EXPECT_FALSE(terminal->run.TableStateDirty);
    EXPECT_EQ(StateImage(), BuildTableStateImage(*terminal));
}

TEST_F(LocalFileStorageTest, UnchangedTablesAreNotRewritten) {
    auto terminal = WorkingTerminal();
    LocalFileStorage storage;
    SaveTables(storage, *terminal);
    storage.Flush();
    const ino_t written = InodeOf(StatePath());
    ASSERT_NE(written, 0u);

    // The tables are the same as those already in the file, so the file is not replaced and keeps
    // its inode.
    SaveTables(storage, *terminal);
    storage.Flush();
    EXPECT_EQ(InodeOf(StatePath()), written) << "the file already held the tables";

    AddOrder(*terminal, 1, 0, 1, 18);
    SaveTables(storage, *terminal);
    storage.Flush();
    EXPECT_NE(InodeOf(StatePath()), written);
    EXPECT_EQ(StateImage(), BuildTableStateImage(*terminal));
}

TEST_F(LocalFileStorageTest, FailedWriteAsksForTheSaveAgainAndKeepsTheOldFile) {
    // The value is shared and atomic because the lambda is copied into the options and runs on the
    // writer's thread, while the loop below changes which step it refuses. A false return refuses
    // that step.
    auto failAt = std::make_shared<std::atomic<int>>(-1);  // the step to refuse; -1: none
    LocalFileStorageOptions options;
    options.tableStateWriteOptions.beforeStep = [failAt](AtomicWriteStep step) {
        return static_cast<int>(step) != failAt->load();
    };
    auto terminal = WorkingTerminal();
    LocalFileStorage storage(options);
    SaveTables(storage, *terminal);
    storage.Flush();
    const QByteArray oldFile = ReadFile(StatePath());

    for (const AtomicWriteStep step : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                       AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        CapturedWarnings warnings;
        *failAt = static_cast<int>(step);
        // Each pass adds an order on a different table (20 + step), so the tables differ from the
        // file and a write is really attempted. Unchanged tables would be skipped.
        AddOrder(*terminal, 20 + static_cast<int>(step), 0, 1, 30);
        SaveTables(storage, *terminal);
        EXPECT_FALSE(terminal->run.TableStateDirty) << "cleared as the snapshot is taken";
        // The failure comes back through this thread's event loop.
        ASSERT_TRUE(QTest::qWaitFor([&terminal] { return terminal->run.TableStateDirty; }, 10000));
        EXPECT_EQ(warnings.Count(QStringLiteral("the table state was not saved")), 1);
        EXPECT_EQ(ReadFile(StatePath()), oldFile);
        // Whichever of the four steps failed, the folder holds only foto and Stol.qv9, so the
        // temporary file was removed.
        EXPECT_EQ(FilesInFolder(), (QStringList{QStringLiteral("foto"), QStringLiteral("Stol.qv9")}))
            << "no temporary file is left";
    }

    *failAt = -1;
    // The last failure set the flag, so this call saves without setting it. The file then holds
    // all four orders added by the loop.
    storage.SaveTableState(*terminal, false);  // the flag the failure set again
    storage.Flush();
    EXPECT_FALSE(terminal->run.TableStateDirty);
    EXPECT_EQ(StateImage(), BuildTableStateImage(*terminal));
}

// Each write here fails at the rename. Flush itself delivers the failure, so the flag is set again
// without running the event loop. The file never existed, because the first write already failed.
TEST_F(LocalFileStorageTest, FailureLearntAtFlushIsDeliveredBeforeFlushReturns) {
    LocalFileStorageOptions options;
    options.tableStateWriteOptions.beforeStep = [](AtomicWriteStep step) {
        return step != AtomicWriteStep::Rename;
    };
    auto terminal = WorkingTerminal();
    LocalFileStorage storage(options);
    SaveTables(storage, *terminal);
    storage.Flush();
    EXPECT_TRUE(terminal->run.TableStateDirty);
    EXPECT_FALSE(QFile::exists(StatePath()));
}

TEST_F(LocalFileStorageTest, FailureForATerminalAlreadyGoneIsOnlyLogged) {
    LocalFileStorageOptions options;
    options.tableStateWriteOptions.beforeStep = [](AtomicWriteStep step) {
        // The 20 ms pause per step keeps the write going while the terminal below is destroyed.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return step != AtomicWriteStep::Rename;
    };
    CapturedWarnings warnings;
    LocalFileStorage storage(options);
    {
        auto terminal = WorkingTerminal();
        SaveTables(storage, *terminal);
    }
    // The terminal is gone when the failure arrives, so it can only be warned about, once, and no
    // terminal is touched.
    storage.Flush();
    EXPECT_EQ(warnings.Count(QStringLiteral("the table state was not saved")), 1);
}

TEST_F(LocalFileStorageTest, LoadingTheTableStateWaitsForWhatWasHandedOver) {
    LocalFileStorageOptions options;
    options.tableStateWriteOptions.beforeStep = [](AtomicWriteStep) {
        // The 30 ms pause per step means the write is still running when LoadOpenChecks is called
        // right after the hand-over.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return true;
    };
    auto source = WorkingTerminal();
    LocalFileStorage storage(options);
    SaveTables(storage, *source);

    auto loaded = NewTerminal();
    storage.LoadOpenChecks(*loaded);
    // Three lines: 2 on table 3 and 1 on table 7. Loading waited for the write instead of reading
    // a missing or partly written file.
    EXPECT_EQ(LineCount(*loaded), 3);
}

TEST_F(LocalFileStorageTest, SaveDataAnswersWhetherItSaved) {
    auto terminal = WorkingTerminal();
    LocalFileStorage storage;
    terminal->MarkDataChanged();
    // The save runs on this thread and answers at once. Success clears DataChanged.
    EXPECT_TRUE(storage.SaveSettings(*terminal, false));
    EXPECT_FALSE(terminal->run.DataChanged);
    const QByteArray oldFile = ReadFile(DataPath());

    // Something in the way of the file: not saved, and said so at once.
    auto blocked = NewTerminal();
    blocked->Paths = ProgramPaths::FromFolder(Folder() + QStringLiteral("/blocked"));
    // A folder named after the data file, Posl.qv9, stands where the file must go, so it cannot be
    // written. Called with true, the failure is shown once. DataChanged stays set, and the first
    // terminal's file in the other folder is untouched.
    ASSERT_TRUE(QDir().mkpath(blocked->Paths.ProgramFolderSlash + QStringLiteral("Posl.qv9/inside")));
    blocked->MarkDataChanged();
    EXPECT_FALSE(storage.SaveSettings(*blocked, true));
    EXPECT_EQ(MessagesShown(*blocked, kMsgSaveFailed), 1);
    EXPECT_TRUE(blocked->run.DataChanged);
    EXPECT_EQ(ReadFile(DataPath()), oldFile);
}

TEST_F(LocalFileStorageTest, LoadingTheDataTrimsTheActionLogInFileModeOnly) {
    const QString logPath = Folder() + QLatin1Char('/') + QString::fromLatin1(kActionLogFileName);
    // Times are in days: one record 30 days old and one half a day old.
    const QByteArray log = BuildActionLogRecord({test::kFixtureNow - 30, kLogProgramStart, "a month ago"}) +
                           BuildActionLogRecord({test::kFixtureNow - 0.5, kLogProgramStart, "this morning"});
    for (const std::uint8_t mode : {std::uint8_t{2}, std::uint8_t{0}}) {
        SCOPED_TRACE(int(mode));
        WriteFile(logPath, log);
        auto source = NewTerminal();
        source->settings.DataMode = mode;
        // Saving writes DataMode into the data file, so the terminal loaded next reads its mode
        // from there. In mode 0 loading trims the 30-day-old record; in mode 2 both records stay.
        ASSERT_TRUE(LocalFileStorage().SaveSettings(*source));

        auto loaded = NewTerminal();
        LocalFileStorage().LoadSettings(*loaded);
        const ActionLogParse parse = ParseActionLog(ReadFile(logPath));
        ASSERT_EQ(parse.tail, ActionLogTail::None);
        ASSERT_EQ(parse.records.size(), mode == 0 ? 1u : 2u);
        EXPECT_EQ(parse.records.back().text, QByteArray("this morning"));
    }
}

TEST_F(LocalFileStorageTest, HistoryIsHandedToTheWriterAndReplacesTheFileWhole) {
    auto terminal = WorkingTerminal();
    test::FillHistory(terminal->cash);
    LocalFileStorage storage;
    storage.SaveHistory(*terminal);
    storage.Flush();
    const QString path = Folder() + QStringLiteral("/Istr.qv9");
    EXPECT_EQ(LzssDecompress(ReadFile(path)).data, BuildOrderHistoryImage(terminal->cash));
    const ino_t first = InodeOf(path);

    // Clearing the returns changes the history, and the second save is carried out: 2 writes in
    // all. A new file takes Istr.qv9's name (new inode), and no temporary file is left.
    terminal->cash.ReturnList.clear();
    storage.SaveHistory(*terminal);
    storage.Flush();
    EXPECT_EQ(storage.writer().writesCarriedOut(), 2);
    EXPECT_EQ(LzssDecompress(ReadFile(path)).data, BuildOrderHistoryImage(terminal->cash));
    EXPECT_NE(InodeOf(path), first) << "a new file takes the old one's name";
    EXPECT_EQ(FilesInFolder(), (QStringList{QStringLiteral("foto"), QStringLiteral("Istr.qv9")}))
        << "no temporary file left";
}

}  // namespace
}  // namespace qv
