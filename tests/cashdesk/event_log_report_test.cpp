// "Журнал событий": the entries of the terminal's action log in the report period, written by the
// program's own log writer.
#include "cashdesk/event_log_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "cashdesk/report_output.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/terminal.h"
#include "report/rendered_report.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

constexpr TDateTime kHour = 1.0 / 24;
// Entries are placed at hours of kDay, so kDay - 1 + 22 * kHour is 22:00 of the 14th.
constexpr TDateTime kDay = 45000;  // 15.03.2023

class EventLogReport : public ::testing::Test {
  protected:
    void SetUp() override {
        terminal = test::NewTerminalIn(folder.path(), prompts);
        // Logging is switched on before the writer is made; each write first fixes the clock at
        // the entry's time, which is the time the record then holds.
        terminal->settings.CheckBox_VestiLog = true;
        ActionLogFile log(*terminal);
        const auto write = [&](TDateTime at, int code, const QString& text, const QString& text2 = {}) {
            terminal->SetClock(std::make_unique<FixedClock>(at));
            log.Write(code, kLogObjectNone, 0, text, text2);
        };
        // An exit the evening before, a start, a paid check with two texts, the day closed, and a
        // code with no name.
        write(kDay - 1 + 22 * kHour, kLogProgramExit, QString());
        write(kDay + 9 * kHour, kLogProgramStart, QString());
        write(kDay + 12 * kHour, kLogCheckPaid, QStringLiteral("№17"), QStringLiteral("558.00"));
        write(kDay + 21 * kHour, kLogCashDayClosed, QStringLiteral("15.03.2023.  1"));
        write(kDay + 22 * kHour, 117, QStringLiteral("код другой версии"));  // a code without a name
        // The clock goes back to the common test time, so later code does not see the last entry's
        // time.
        terminal->SetClock(std::make_unique<FixedClock>(test::kTestNow));
    }

    // Sets the report period, builds the report and returns Np, Vrem, Deystv and Prim of each row;
    // no report gives no rows. Template and title are checked on every build.
    std::vector<QStringList> Rows(TDateTime from, TDateTime to) {
        terminal->cash.ReportPeriodFrom = from;
        terminal->cash.ReportPeriodTo = to;
        std::vector<QStringList> rows;
        const std::optional<CashReport> report = BuildEventLogReport(*terminal);
        if (!report) {
            return rows;
        }
        EXPECT_EQ(report->templateName, QStringLiteral("frxReport_Log"));
        EXPECT_EQ(report->title, QStringLiteral("Журнал событий"));
        const ReportTable* table = report->Table(QStringLiteral("frxUserDataSet"));
        EXPECT_NE(table, nullptr);
        for (int row = 0; table != nullptr && row < table->Count(); ++row) {
            rows.push_back({table->Cell(row, QStringLiteral("Np")), table->Cell(row, QStringLiteral("Vrem")),
                            table->Cell(row, QStringLiteral("Deystv")),
                            table->Cell(row, QStringLiteral("Prim"))});
        }
        return rows;
    }

    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Terminal> terminal;
};

TEST_F(EventLogReport, ListsTheEntriesOfThePeriodWithTheirActions) {
    struct Case {
        const char* name;
        TDateTime from, to;
        std::vector<QStringList> rows;
    };
    // The day leaves out the exit at 22:00 of the 14th; the paid check joins its two texts as №17
    // - 558.00, and code 117 gets an empty action but keeps its text.
    const Case cases[] = {
        {"the day",
         kDay,
         kDay + 1,
         {{"1", "15.03.2023 09:00:00", "Вход в программу", ""},
          {"2", "15.03.2023 12:00:00", "Оплата чека", "№17 - 558.00"},
          {"3", "15.03.2023 21:00:00", "Закрытие дня", "15.03.2023.  1"},
          {"4", "15.03.2023 22:00:00", "", "код другой версии"}}},
        {"both ends included",
         kDay + 12 * kHour,
         kDay + 21 * kHour,
         {{"1", "15.03.2023 12:00:00", "Оплата чека", "№17 - 558.00"},
          {"2", "15.03.2023 21:00:00", "Закрытие дня", "15.03.2023.  1"}}},
        {"the evening before", kDay - 1, kDay, {{"1", "14.03.2023 22:00:00", "Выход из программы", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rows(c.from, c.to), c.rows);
    }
    // No case shows a message.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(EventLogReport, ADamagedEndStillShowsWhatCanBeRead) {
    QFile log(ActionLogFilePath(*terminal));
    ASSERT_TRUE(log.open(QIODevice::Append));
    // A record of an impossible length, then the half of a record that a crash cut short.
    QByteArray damage = BuildActionLogRecord({kDay + 23 * kHour, kLogDataSaved, "x"});
    // Bytes 12 and 13 are overwritten to make the impossible length; the second record is then cut
    // to its first 10 bytes.
    damage[12] = '\x7f';
    damage[13] = '\x7f';
    log.write(damage + BuildActionLogRecord({kDay + 23 * kHour, kLogDataSaved, "y"}).left(10));
    log.close();

    const std::vector<QStringList> rows = Rows(kDay, kDay + 1);
    // The four readable entries of the day are still listed, the unnamed code last, and no message
    // is shown.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back(), (QStringList{"4", "15.03.2023 22:00:00", "", "код другой версии"}));
    EXPECT_TRUE(prompts.messages.empty());

    // The report lays the rows out on its page.
    terminal->cash.ReportPeriodFrom = kDay;
    terminal->cash.ReportPeriodTo = kDay + 1;
    std::optional<CashReport> report = BuildEventLogReport(*terminal);
    ASSERT_TRUE(report);
    // The common variables are set on the report before it is rendered to plain text.
    SetCommonReportVariables(*terminal, *report, terminal->cash.ChosenPeriod());
    const QString text = RenderCashReport(*terminal, *report)->PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Закрытие дня"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("№17 - 558.00"))) << text.toStdString();
}

TEST_F(EventLogReport, NothingToShowIsToldAndBuildsNothing) {
    struct Case {
        const char* name;
        bool removeLog;
        bool databaseMode;
        int message;
    };
    const Case cases[] = {
        {"no entry in the period", false, false, kMsgNoSalesInPeriod},
        {"no log at all", true, false, kMsgNoSalesInPeriod},
        {"database mode: its log is out of reach", false, true, kMsgNoDatabaseConnection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        if (c.removeLog) {
            // The removed log stays removed for the cases after this one.
            ASSERT_TRUE(QFile::remove(ActionLogFilePath(*terminal)));
        }
        terminal->settings.DataMode = c.databaseMode ? kDatabaseMode : 0;
        EXPECT_TRUE(Rows(c.databaseMode ? kDay : kDay + 5, kDay + 6).empty());
        // Exactly one message is shown, and it is the case's own.
        EXPECT_EQ(test::MessagesShown(prompts, *terminal, c.message), 1);
        EXPECT_EQ(prompts.messages.size(), 1u);
    }
}

}  // namespace
}  // namespace qv
