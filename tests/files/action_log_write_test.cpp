// Writing entries: what is written when, in which form, and that writing never disturbs the
// entries already there or the action being logged.
#include "files/action_log_codes.h"
#include "files/action_log_fixture.h"
#include "files/action_log_text.h"
#include "files/local_data_file.h"

namespace qv::test {
namespace {

using ActionLogWrite = ActionLogFixture;

TEST_F(ActionLogWrite, EntryIsAppendedWithTheCurrentTimeCodeAndText) {
    auto terminal = NewTerminal();
    // The object kind and id are passed but do not appear in the expected bytes; a record stores
    // only time, code and text.
    LogAction(*terminal, kLogDiscountSet, kLogObjectOrder, 501, QStringLiteral("15"));
    // The clock moves one second on, so the second entry carries a later time than the first.
    terminal->SetClock(std::make_unique<FixedClock>(kLogNow + kOneSecond));
    LogAction(*terminal, kLogDishRemoved, kLogObjectDish, 101, QStringLiteral("Борщ"), QStringLiteral("3.1"));

    // The codes are written as literal numbers, so a change to a constant's value breaks the test.
    // The dish entry's two texts are joined with " - " before EncodeLogText encodes them.
    const QByteArray expected =
        BuildActionLogRecord({kLogNow, 40, "15"}) +
        BuildActionLogRecord({kLogNow + kOneSecond, 38, EncodeLogText(QStringLiteral("Борщ - 3.1"))});
    EXPECT_EQ(LogContent(), expected);
}

TEST_F(ActionLogWrite, OnlyTheSwitchOffEntryIsWrittenWhileLoggingIsOff) {
    auto terminal = NewTerminal();
    terminal->settings.CheckBox_VestiLog = false;
    // Every known code is tried while logging is off, and only the switch-off entry is written, so
    // the moment logging stopped is still recorded.
    for (const int code : kActionLogCodes) {
        LogAction(*terminal, code, kLogObjectNone, 0, QStringLiteral("x"));
    }
    EXPECT_EQ(LogCodes(), std::vector<int>{kLogLoggingSwitchedOff});

    // Once logging is on again, the switch-off code is written like any other code.
    terminal->settings.CheckBox_VestiLog = true;
    LogAction(*terminal, kLogProgramStart);
    LogAction(*terminal, kLogLoggingSwitchedOff);
    EXPECT_EQ(LogCodes(),
              (std::vector<int>{kLogLoggingSwitchedOff, kLogProgramStart, kLogLoggingSwitchedOff}));
}

TEST_F(ActionLogWrite, SettingsAppliedLogsTheSwitchOfLoggingFirst) {
    struct Case {
        bool wasOn;
        bool nowOn;
        std::vector<int> codes;
    };
    // If logging stays on, only the settings entry is written. If it is switched off, the
    // switch-off entry replaces it. If it is switched on, the switch-on entry comes first and the
    // settings entry follows. If it stays off, nothing is written.
    const Case cases[] = {
        {true, true, {kLogSettingsApplied}},
        {true, false, {kLogLoggingSwitchedOff}},
        {false, true, {kLogLoggingSwitchedOn, kLogSettingsApplied}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "was " << c.wasOn << ", now " << c.nowOn);
        // Each case starts from an absent log, so only its own entries are compared.
        QFile::remove(LogPath());
        auto terminal = NewTerminal();
        terminal->settings.CheckBox_VestiLog = c.nowOn;
        LogSettingsApplied(*terminal, c.wasOn);
        EXPECT_EQ(LogCodes(), c.codes);
    }
}

TEST_F(ActionLogWrite, DatabaseModeWritesNoFile) {
    auto terminal = NewTerminal();
    // With DataMode at 2, not even the switch-off entry, which is written while logging is off,
    // produces a file.
    terminal->settings.DataMode = 2;
    LogAction(*terminal, kLogProgramStart);
    LogAction(*terminal, kLogLoggingSwitchedOff);
    EXPECT_FALSE(QFile::exists(LogPath()));
}

TEST_F(ActionLogWrite, CardCodeNeverReachesTheFile) {
    auto terminal = NewTerminal();
    LogAction(*terminal, kLogDiscountCardUsed, kLogObjectOrder, 77, QStringLiteral("000123456789"));
    const std::vector<ActionLogRecord> records = LogRecords();
    ASSERT_EQ(records.size(), 1u);
    // Twelve digits give eight stars and the last four digits; the leading digits appear nowhere
    // in the raw file.
    EXPECT_EQ(records[0].text, QByteArray("********6789"));
    EXPECT_FALSE(LogContent().contains("0001234"));
}

TEST_F(ActionLogWrite, LongTextIsCutAndForeignCharactersReplaced) {
    auto terminal = NewTerminal();
    // 300 copies of U+0416 followed by a character that has no byte in the file's encoding.
    LogAction(*terminal, kLogCheckPaid, kLogObjectNone, 0,
              QString(300, QChar(0x0416)) + QStringLiteral("中"));
    LogAction(*terminal, kLogLanguageSet, kLogObjectNone, 0, QStringLiteral("日本語 ok"));
    const std::vector<ActionLogRecord> records = LogRecords();
    ASSERT_EQ(records.size(), 2u);
    // Each U+0416 becomes the single byte 0xC6 and the text stops at 255 bytes, so the trailing
    // character is cut off before it could be replaced.
    EXPECT_EQ(records[0].text, QByteArray(255, '\xc6'));
    // Each of the three characters with no byte in the encoding becomes one '?', and the rest is
    // kept as it is.
    EXPECT_EQ(records[1].text, QByteArray("??? ok"));
}

TEST_F(ActionLogWrite, EntriesBeforeStayIntactAndAnUnwritableLogIsSilent) {
    auto terminal = NewTerminal();
    const QByteArray earlier = BuildActionLogRecord({kLogNow - 1, kLogProgramStart, {}}) +
                               BuildActionLogRecord({kLogNow - 0.5, kLogProgramExit, {}});
    WriteLog(earlier);
    LogAction(*terminal, kLogProgramStart);
    // Appending keeps every earlier byte as a prefix of the file.
    EXPECT_TRUE(LogContent().startsWith(earlier));
    EXPECT_EQ(LogCodes(), (std::vector<int>{kLogProgramStart, kLogProgramExit, kLogProgramStart}));

    // A log that is a folder cannot be written: nothing is thrown and nobody is asked anything.
    QFile::remove(LogPath());
    // A folder now stands at the log path, so the next append cannot open a file there.
    ASSERT_TRUE(QDir().mkpath(LogPath()));
    LogAction(*terminal, kLogProgramExit);
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ActionLogWrite, DataSaveHookWritesEntry19) {
    auto terminal = NewTerminal();
    ASSERT_EQ(SaveLocalData(*terminal, true), LocalDataSaveOutcome::Saved);
    ASSERT_EQ(SaveLocalData(*terminal, false), LocalDataSaveOutcome::Saved);
    // Two saves, one with the flag true and one with it false, leave a single kLogDataSaved entry,
    // so the flag decides whether the save hook logs.
    EXPECT_EQ(LogCodes(), std::vector<int>{kLogDataSaved});
}

}  // namespace
}  // namespace qv::test
