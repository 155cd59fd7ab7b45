// Table-state files that cannot be used, and saves that cannot finish: the file is kept, the
// person told once, the terminal starts with empty tables, and a half-written save never replaces
// a whole file.
#include <QtEndian>

#include "files/atomic_file.h"
#include "files/binary_image.h"
#include "files/table_state_fixture.h"
#include "i18n/message_lines.h"

namespace qv::test {
namespace {

using TableStateDamaged = TableStateFixture;

// Builds table-state images and checks how damaged ones are handled. Every case must be set aside
// and reported the same way.
class TableStateDamagedFiles : public TableStateFixture {
  protected:
    // A good image of one table with a two-line check, a note and a cash entry.
    QByteArray GoodImage() {
        auto terminal = NewTerminal();
        terminal->settings.CheckBox_HranKas = true;
        terminal->hall.TableList[0]->Prim = QStringLiteral("Заметка");
        FillCheck(*terminal, 0, 0, 2);
        terminal->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow));
        // The terminal is prepared for a save before its image is built, as a real save does.
        PrepareTableStateForSave(*terminal);
        return BuildTableStateImage(*terminal);
    }

    // Only the packed stream is kept. Callers then write it as a file even if the codec reported a
    // problem.
    static QByteArray Pack(const QByteArray& image) { return LzssCompress(image, kLzssFileLevel).stream; }

    // Overwrites four bytes at offset with a little-endian integer in a copy of the image. The
    // copy is passed by value, so the caller's image stays unchanged.
    static QByteArray WithInteger(QByteArray image, qsizetype offset, std::int32_t value) {
        qToLittleEndian(value, image.data() + offset);
        return image;
    }

    // Loads `content` as the table-state file and checks that it was kept aside whole, reported
    // once and applied in no part.
    void ExpectSetAsideAndNothingApplied(const QByteArray& content) {
        WriteFile(StatePath(), content);
        auto terminal = NewTerminal();
        // A counter value no load would set, so a changed counter would show that part of the file
        // was applied.
        terminal->settings.CurrentCheckNumber = 8;
        const TableStateLoadResult result = LoadTableState(*terminal);
        EXPECT_EQ(result.outcome, TableStateLoadOutcome::Damaged);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(MessagesShown(*terminal, kMsgTableStateDamaged), 1);
        // The file is moved away, not left in place, so the next start does not report it again.
        EXPECT_FALSE(QFile::exists(StatePath()));
        ASSERT_TRUE(result.setAsidePath.startsWith(StatePath() + QStringLiteral(".damaged-20240727-1200")))
            << result.setAsidePath.toStdString();
        EXPECT_EQ(ReadFile(result.setAsidePath), content) << "the damaged file is kept as it was";

        EXPECT_EQ(LineCount(*terminal), 0);
        EXPECT_TRUE(terminal->hall.TableList[0]->Prim.isEmpty());
        EXPECT_TRUE(terminal->cash.CashList.empty());
        EXPECT_EQ(terminal->settings.CurrentCheckNumber, 8);

        // Reported once: the next start finds no file and says nothing.
        auto next = NewTerminal();
        EXPECT_EQ(LoadTableState(*next).outcome, TableStateLoadOutcome::NoFile);
        EXPECT_EQ(MessagesShown(*next, kMsgTableStateDamaged), 1);
        // The set-aside file and the recorded messages are cleared so the next case counts its own
        // message from zero.
        ASSERT_TRUE(QFile::remove(result.setAsidePath));
        prompts_.messages.clear();
    }
};

TEST_F(TableStateDamagedFiles, DamagedContentIsKeptAsideReportedOnceAndLeavesTheTablesEmpty) {
    const QByteArray image = GoodImage();
    const QByteArray packed = Pack(image);
    // Offsets in the image: the version takes 8 bytes, the counter 4, then the highest index.
    constexpr qsizetype kHighestIndex = 12;
    constexpr qsizetype kFirstNote = 16;
    // The note's 7 characters take 4 bytes each after a 2-byte length, so the first check count
    // sits at 16 + 2 + 28 = 46.
    constexpr qsizetype kFirstCheckCount = kFirstNote + 2 + 4 * 7;  // after the note "Заметка"
    // The first check: waiter "Ольга 0" (30 bytes), five small fields (8), card code "9900112233"
    // (42), four amounts (32), the service flag and the delivery (5), then its line count.
    constexpr qsizetype kFirstLineCount = kFirstCheckCount + 4 + 30 + 8 + 42 + 32 + 5;

    struct Case {
        const char* what;
        QByteArray content;
    };
    QByteArray flippedSize = packed;
    flippedSize[4] = static_cast<char>(flippedSize[4] ^ 0x40);  // the declared size in the codec header
    QByteArray garbage(600, '\0');
    // A fixed arithmetic pattern, so the garbage is the same on every run.
    for (qsizetype k = 0; k < garbage.size(); ++k) {
        garbage[k] = static_cast<char>((k * 73 + 11) % 251);
    }
    const Case cases[] = {
        {"cut to half", packed.left(packed.size() / 2)},
        {"codec header flipped", flippedSize},
        {"garbage", garbage},
        {"too short for an image", packed.left(40)},
        {"highest table index flipped", Pack(WithInteger(image, kHighestIndex, 300 | 0x40000000))},
        {"negative table index", Pack(WithInteger(image, kHighestIndex, -5))},
        {"check count flipped", Pack(WithInteger(image, kFirstCheckCount, 0x0100000A))},
        {"line count flipped", Pack(WithInteger(image, kFirstLineCount, 0x40000002))},
        {"negative line count", Pack(WithInteger(image, kFirstLineCount, -2))},
        {"image cut before its end mark", Pack(image.chopped(1))},
        {"wrong end mark", Pack(image.chopped(1) + '\x08')},
        {"bytes after the end mark", Pack(image + QByteArray(40, 'x'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSetAsideAndNothingApplied(c.content);
    }
}

TEST_F(TableStateDamaged, FileOfAnotherVersionIsSkippedSilentlyAndLeftInPlace) {
    auto saved = NewTerminal();
    FillCheck(*saved, 1, 0, 1);
    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);
    QByteArray image = StateImage();
    // The version text takes bytes 2 to 7 of the image, so this writes a different version into an
    // otherwise good image.
    image.replace(2, 6, "2.08aa");
    WriteImage(image);
    const QByteArray content = ReadFile(StatePath());

    auto loaded = NewTerminal();
    loaded->settings.CurrentCheckNumber = -3;
    EXPECT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::OtherVersion);
    EXPECT_EQ(LineCount(*loaded), 0);
    // Another version is not damage: no message, and the file stays untouched for the program that
    // wrote it.
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(ReadFile(StatePath()), content);
    EXPECT_EQ(loaded->settings.CurrentCheckNumber, 0) << "the counter is brought into range all the same";
}

TEST_F(TableStateDamaged, InterruptedSaveLeavesTheOldFileWholeAndAsksAgain) {
    auto terminal = NewTerminal();
    FillCheck(*terminal, 2, 0, 1);
    ASSERT_EQ(Save(*terminal), TableStateSaveOutcome::Saved);
    const QByteArray oldContent = ReadFile(StatePath());
    FillCheck(*terminal, 3, 0, 3);

    for (const AtomicWriteStep step : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                       AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        AtomicWriteOptions interrupt;
        // The hook returns false only at the chosen step, which stops the atomic write just before
        // that step.
        interrupt.beforeStep = [step](AtomicWriteStep now) { return now != step; };
        // The flag is set again in each round because the save clears it only when it succeeds.
        terminal->run.TableStateDirty = true;
        EXPECT_EQ(SaveTableState(*terminal, false, interrupt), TableStateSaveOutcome::Failed);
        EXPECT_TRUE(terminal->run.TableStateDirty) << "the next tick tries again";
        EXPECT_EQ(ReadFile(StatePath()), oldContent);
        // Only the state file itself is in the folder: a failed write leaves no temporary file
        // behind.
        EXPECT_EQ(FilesInFolder(), QStringList{QString::fromLatin1(kTableStateFileName)});

        auto reloaded = NewTerminal();
        ASSERT_EQ(LoadTableState(*reloaded).outcome, TableStateLoadOutcome::Loaded);
        // The reload finds the one line of the first save, not the three lines added since.
        EXPECT_EQ(LineCount(*reloaded), 1);
    }

    // With default options the same save goes through. The reload then has all four lines: one
    // from before and three added.
    EXPECT_EQ(SaveTableState(*terminal), TableStateSaveOutcome::Saved);
    auto reloaded = NewTerminal();
    ASSERT_EQ(LoadTableState(*reloaded).outcome, TableStateLoadOutcome::Loaded);
    EXPECT_EQ(LineCount(*reloaded), 4);
}

TEST_F(TableStateDamaged, SaveWritesOnlyWhenAskedAndAllowed) {
    auto terminal = NewTerminal();
    FillCheck(*terminal, 0, 0, 1);

    // Filling a check alone does not mark the state dirty, so there is nothing to save.
    EXPECT_EQ(SaveTableState(*terminal), TableStateSaveOutcome::NotDue) << "nothing asked for a save";
    EXPECT_FALSE(QFile::exists(StatePath()));

    // DataMode 2 holds back the save when the second argument is false, and keeps the dirty flag
    // for the refresh cycle.
    terminal->settings.DataMode = 2;
    terminal->run.TableStateDirty = true;
    EXPECT_EQ(SaveTableState(*terminal, false), TableStateSaveOutcome::NotDue)
        << "in database mode only while the refresh cycle runs";
    EXPECT_TRUE(terminal->run.TableStateDirty);
    EXPECT_FALSE(QFile::exists(StatePath()));
    EXPECT_EQ(SaveTableState(*terminal, true), TableStateSaveOutcome::Saved);
    EXPECT_FALSE(terminal->run.TableStateDirty);

    terminal->run.TableStateDirty = true;
    // The content matches the file, so nothing is written, yet the flag is still cleared.
    EXPECT_EQ(SaveTableState(*terminal, true), TableStateSaveOutcome::Unchanged);
    EXPECT_FALSE(terminal->run.TableStateDirty);
}

TEST_F(TableStateDamaged, SaveIntoAMissingFolderFailsQuietlyAndAsksAgain) {
    auto terminal = NewTerminal();
    // The folder does not exist, so the atomic write cannot even create its temporary file.
    terminal->Paths = ProgramPaths::FromFolder(Folder() + QStringLiteral("/gone"));
    FillCheck(*terminal, 0, 0, 1);
    EXPECT_EQ(Save(*terminal), TableStateSaveOutcome::Failed);
    EXPECT_TRUE(terminal->run.TableStateDirty);
    // A failed save shows no message. It stays dirty, so the next tick tries again.
    EXPECT_TRUE(prompts_.messages.empty());
}

}  // namespace
}  // namespace qv::test
