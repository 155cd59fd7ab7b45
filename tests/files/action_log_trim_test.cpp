// Trimming the log at start: the boundary of the days kept, and that no moment of the trim can
// lose the log or the part of it that cannot be read.
#include <sys/stat.h>

#include "files/action_log_codes.h"
#include "files/action_log_fixture.h"
#include "files/atomic_file.h"
#include "i18n/message_lines.h"

namespace qv::test {
namespace {

using ActionLogTrim = ActionLogFixture;

// Returns the inode number of the file at path, or 0 when stat fails. A rewrite through a
// temporary and a rename gives the log a new inode, so an unchanged inode shows the file was left
// where it was.
ino_t InodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The seven-day limit is inclusive: an entry exactly seven days old is kept, while one second or
// one minute more drops it. Of the eight cases, three are dropped ("7 days and a second", "7 days
// and a minute" and "a month"), which gives the dropped 3 and kept 5 checked below. An entry dated
// an hour ahead of now, as after the clock was set back, is kept.
TEST_F(ActionLogTrim, KeepsEntriesNotOlderThanTheDaysKept) {
    struct Case {
        const char* what;
        double age;  // days before now
        bool kept;
    };
    // kOneSecond is one second counted in days, so minute is sixty seconds in the same unit as
    // age.
    const double minute = 60 * kOneSecond;
    const Case cases[] = {
        {"exactly 7 days", 7, true},
        {"7 days and a second", 7 + kOneSecond, false},
        {"a second under 7 days", 7 - kOneSecond, true},
        {"7 days and a minute", 7 + minute, false},
        {"6 days and 23 hours", 6 + 23.0 / 24, true},
        {"a month", 30, false},
        {"now", 0, true},
        {"an hour ahead (clock set back)", -1.0 / 24, true},
    };
    QByteArray content;
    std::vector<QByteArray> expectedTexts;
    for (const Case& c : cases) {
        // Each record carries its case description as its text, so the texts that survive name the
        // cases kept; expectedTexts collects them in file order.
        content += BuildActionLogRecord({kLogNow - c.age, kLogProgramStart, c.what});
        if (c.kept) {
            expectedTexts.emplace_back(c.what);
        }
    }
    WriteLog(content);

    auto terminal = NewTerminal();
    // The expected counts hold only for a limit of 7 days, so the default setting is checked
    // before trimming.
    ASSERT_EQ(terminal->settings.SpinEdit_VestiLogD, 7);
    const TrimLogResult result = TrimLog(*terminal);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_TRUE(result.rewritten);
    EXPECT_EQ(result.dropped, 3);
    EXPECT_EQ(result.kept, 5);

    std::vector<QByteArray> texts;
    for (const ActionLogRecord& record : LogRecords()) {
        texts.push_back(record.text);
    }
    EXPECT_EQ(texts, expectedTexts) << "kept in their order";
    // Only the log remains in the folder: the rewrite leaves no temporary beside it.
    EXPECT_EQ(FilesInFolder(), QStringList{QString::fromLatin1(kActionLogFileName)});
}

TEST_F(ActionLogTrim, RepeatedEntriesAreAllKeptAndAnUnchangedLogIsNotRewritten) {
    // Three identical records, each one day old; duplicates are not merged, so all three count as
    // kept.
    const ActionLogRecord same{kLogNow - 1, kLogCheckPaid, "150,00"};
    const QByteArray content =
        BuildActionLogRecord(same) + BuildActionLogRecord(same) + BuildActionLogRecord(same);
    WriteLog(content);
    const ino_t before = InodeOf(LogPath());

    auto terminal = NewTerminal();
    const TrimLogResult result = TrimLog(*terminal);
    EXPECT_EQ(result.kept, 3);
    // Nothing was dropped, so the log is not rewritten: its content and its inode both stay the
    // same.
    EXPECT_FALSE(result.rewritten);
    EXPECT_EQ(LogContent(), content);
    EXPECT_EQ(InodeOf(LogPath()), before);

    QFile::remove(LogPath());
    // A missing log gives zero kept, and the trim does not create one.
    EXPECT_EQ(TrimLog(*terminal).kept, 0) << "no log, nothing to do";
    EXPECT_FALSE(QFile::exists(LogPath()));
}

TEST_F(ActionLogTrim, TornLastRecordIsKeptAsideQuietlyAndTheLogMadeWhole) {
    const QByteArray good = BuildActionLogRecord({kLogNow - 1, kLogProgramStart, {}}) +
                            BuildActionLogRecord({kLogNow - 0.5, kLogCheckPaid, "200,00"});
    // Only the first 11 bytes of a third record are written, as a crash in the middle of an append
    // would leave them.
    const QByteArray torn = BuildActionLogRecord({kLogNow - 0.1, kLogProgramExit, "cut"}).left(11);
    WriteLog(good + torn);

    auto terminal = NewTerminal();
    const TrimLogResult result = TrimLog(*terminal);
    EXPECT_EQ(result.tail, ActionLogTail::Torn);
    // Every byte of the torn piece is counted as unreadable and copied whole to the set-aside
    // file.
    EXPECT_EQ(result.unreadableBytes, torn.size());
    EXPECT_TRUE(result.rewritten);
    EXPECT_TRUE(prompts_.messages.empty()) << "a crash in the middle of an entry is not worth a message";
    EXPECT_EQ(LogContent(), good);
    QFile aside(result.setAsidePath);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << result.setAsidePath.toStdString();
    EXPECT_EQ(aside.readAll(), torn);

    // New entries follow the whole ones.
    LogAction(*terminal, kLogProgramStart);
    // The new entry lands right after the two whole records, not behind the cut bytes, so the log
    // reads cleanly.
    EXPECT_EQ(LogCodes(), (std::vector<int>{kLogProgramStart, kLogCheckPaid, kLogProgramStart}));
}

TEST_F(ActionLogTrim, DamageIsKeptAsideAndReportedOnce) {
    const QByteArray good = BuildActionLogRecord({kLogNow - 1, kLogProgramStart, {}});
    QByteArray bad = BuildActionLogRecord({kLogNow - 0.5, kLogCheckPaid, "200,00"});
    // Four bytes at offset 12 of the second record are overwritten so that it can no longer be
    // read; the record after it stays well formed.
    bad.replace(12, 4, QByteArray::fromHex("00100000"));
    // The damaged record and the readable one after it are set aside together, since reading stops
    // at the first damage.
    const QByteArray rest = bad + BuildActionLogRecord({kLogNow - 0.2, kLogProgramExit, {}});
    WriteLog(good + rest);

    auto terminal = NewTerminal();
    const TrimLogResult result = TrimLog(*terminal);
    EXPECT_EQ(result.tail, ActionLogTail::Damaged);
    // The log is cut back to the records that come before the damage.
    EXPECT_EQ(LogContent(), good);
    QFile aside(result.setAsidePath);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), rest) << "everything after the damage is kept";
    ASSERT_EQ(prompts_.messages.size(), 1u);
    // The prompt text is compared trimmed against the terminal's message for kMsgActionLogDamaged.
    EXPECT_EQ(prompts_.messages[0].text.trimmed(), terminal->Message(kMsgActionLogDamaged));

    // After the first trim the log is whole, so a second trim finds no damage and shows no further
    // message.
    TrimLog(*terminal);
    EXPECT_EQ(prompts_.messages.size(), 1u);
}

TEST_F(ActionLogTrim, InterruptedTrimLeavesTheWholeLog) {
    // The 10-day-old record is past the 7-day limit, so a completed trim must drop it and rewrite
    // the log.
    const QByteArray content = BuildActionLogRecord({kLogNow - 10, kLogProgramStart, "old"}) +
                               BuildActionLogRecord({kLogNow - 1, kLogProgramExit, "new"});
    WriteLog(content);
    auto terminal = NewTerminal();
    // Each pass interrupts one of the four steps up to and including the rename.
    for (const AtomicWriteStep step : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                       AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        AtomicWriteOptions interrupt;
        // beforeStep returns false only at the chosen step, and that stops the rewrite there.
        interrupt.beforeStep = [step](AtomicWriteStep now) { return now != step; };
        const TrimLogResult result = TrimLog(*terminal, interrupt);
        // The failure is reported through result.error, while the log keeps every byte and no
        // temporary stays in the folder.
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(LogContent(), content);
        EXPECT_EQ(FilesInFolder(), QStringList{QString::fromLatin1(kActionLogFileName)});
    }
    // The same terminal then trims without interruption. The earlier failures left nothing that
    // blocks it, and only the newer record remains.
    EXPECT_TRUE(TrimLog(*terminal).rewritten);
    EXPECT_EQ(LogRecords().size(), 1u);
}

}  // namespace
}  // namespace qv::test
