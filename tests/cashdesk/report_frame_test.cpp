// What every report shares: the period the dialog gives, the period after counting the cash, the
// common variables, the template a report prints with, and the way out to the screen or paper.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "ports/report_printer.h"
#include "report/rendered_report.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// kNow is the same instant the test terminals are built with, so the dialog fallback and the
// period reset both measure from the terminal's own clock.
constexpr TDateTime kNow = test::kTestNow;  // 16.03.2023 12:00
constexpr TDateTime kToday = 45001;
// TDateTime keeps whole days in the integer part and the time of day as the fraction, so kToday is
// a midnight and kMinute is one 1440th of a day.
constexpr TDateTime kMinute = 1.0 / 1440;

// Each case passes the date and time fields as the dialog holds them. Grouping 3 and the show-all
// flag must come through untouched. For example, "08:30" is 8*60+30 = 510 minutes, so the start is
// two days back plus 510 kMinute.
TEST(ReportPeriod, TheDialogFieldsGiveThePeriod) {
    struct Case {
        const char* name;
        QDate fromDate;
        const char* fromTime;
        QDate toDate;
        const char* toTime;
        TDateTime from, to;
    };
    const QDate day = ToQDate(kToday);
    // Blanks are read as zeros digit by digit, so " 9: 5" becomes 09:05 (545 minutes) and "2 :  "
    // becomes 20:00 (1200 minutes), not 2:00. An unreadable time or date makes the start midnight
    // yesterday and the end midnight tomorrow. When the ends are back to front, the whole
    // date-times are swapped: 18:00 today to 06:00 yesterday becomes 06:00 yesterday (360) to
    // 18:00 today (1080).
    const Case cases[] = {
        {"as typed", day.addDays(-2), "08:30", day, "23:15", kToday - 2 + 510 * kMinute,
         kToday + 1395 * kMinute},
        {"blanks count as noughts", day, " 9: 5", day, "2 :  ", kToday + 545 * kMinute,
         kToday + 1200 * kMinute},
        {"times that are no time give yesterday and tomorrow", day, "25:00", day, "ab:cd", kToday - 1,
         kToday + 1},
        {"dates that are no date likewise", QDate(), "10:00", QDate(), "10:00", kToday - 1, kToday + 1},
        {"a period typed back to front is turned round", day, "18:00", day.addDays(-1), "06:00",
         kToday - 1 + 360 * kMinute, kToday + 1080 * kMinute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportPeriodChoice choice =
            PeriodFromDialogFields(c.fromDate, QString::fromLatin1(c.fromTime), c.toDate,
                                   QString::fromLatin1(c.toTime), 3, true, kNow);
        // The comparison is near rather than equal because minute fractions of a day are not exact
        // in double.
        EXPECT_NEAR(choice.from, c.from, 1e-9);
        EXPECT_NEAR(choice.to, c.to, 1e-9);
        EXPECT_EQ(choice.grouping, 3);
        EXPECT_TRUE(choice.showAllTerminals);
    }
}

// With kGroupCashDaysOnly both ends lose their time part, so kToday-2+0.4 becomes kToday-2 and
// kToday+0.7 becomes kToday. Any other grouping, here weeks, stores the times as given and stores
// the grouping with them.
TEST(ReportPeriod, CashDaysOnlyCutsBothEndsToTheirDates) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    // A terminal that failed to prepare cannot be used, so ASSERT stops the test here instead of
    // letting it go on.
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
    ApplyReportPeriod(terminal, {kToday - 2 + 0.4, kToday + 0.7, kGroupCashDaysOnly, false});
    EXPECT_EQ(terminal.cash.ReportPeriodFrom, kToday - 2);
    EXPECT_EQ(terminal.cash.ReportPeriodTo, kToday);
    ApplyReportPeriod(terminal, {kToday - 2 + 0.4, kToday + 0.7, kGroupByWeeks, false});
    EXPECT_EQ(terminal.cash.ReportPeriodFrom, kToday - 2 + 0.4);
    EXPECT_EQ(terminal.cash.PeriodGrouping, kGroupByWeeks);
}

// The start is the last cash day's closing time, but only in file mode and only when that closing
// is not after today. Otherwise the start is today's working-day start, or yesterday's when now is
// earlier than it: 0.25 is 6:00, before 10/24, which is 10:00. The end is the last moment of today
// in every case.
TEST(ReportPeriod, CountingTheCashStartsTheReportsAtTheLastClosingOrTheWorkingDay) {
    struct Case {
        const char* name;
        TDateTime now;
        std::optional<TDateTime> lastClosing;
        bool fileMode;
        TDateTime from;
    };
    const double workDayStart = 10.0 / 24;
    const Case cases[] = {
        {"no day closed: today's working day", kNow, std::nullopt, true, kToday + workDayStart},
        {"before the working day starts: yesterday's", kToday + 0.25, std::nullopt, true,
         kToday - 1 + workDayStart},
        {"after the last closing", kNow, kToday - 1 + 0.9, true, kToday - 1 + 0.9},
        {"database mode keeps the working day", kNow, kToday - 1 + 0.9, false, kToday + workDayStart},
        {"a closing dated after today never ends the period before it starts", kNow, kToday + 3, true,
         kToday + workDayStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompts prompts;
        Terminal terminal;
        ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts, c.now));
        terminal.settings.WorkDayStart = workDayStart;
        // DataMode 0 is file mode here; in kDatabaseMode the closing list does not move the start.
        terminal.settings.DataMode = c.fileMode ? 0 : kDatabaseMode;
        if (c.lastClosing) {
            // A single cash day with only its closing time set stands for the last closing.
            auto day = std::make_unique<AListZDen>();
            day->VremZkr = *c.lastClosing;
            terminal.cash.CashDayList.push_back(std::move(day));
        }
        ResetReportPeriodAfterCount(terminal);
        EXPECT_NEAR(terminal.cash.ReportPeriodFrom, c.from, 1e-9);
        // The end is floor(now)+1 less 0.00001 of a day, about 0.86 s before midnight, whichever
        // start was chosen.
        EXPECT_NEAR(terminal.cash.ReportPeriodTo, std::floor(c.now) + 1 - 0.00001, 1e-9);
        EXPECT_LE(terminal.cash.ReportPeriodFrom, terminal.cash.ReportPeriodTo);
    }
}

// A printer that takes or refuses every job and keeps what it was given.
class FakePrinter final : public ReportPrinter {
  public:
    explicit FakePrinter(bool takes) : takes_(takes) {}
    // Every job and its plain text are recorded before answering, so even a refused job can be
    // inspected. A refusal answers "no paper" with PrintProblem::Failed.
    PrintOutcome Print(const RenderedReport& report, const PrintJob& job) override {
        jobs.push_back(job);
        texts.push_back(report.PlainText());
        return takes_ ? PrintOutcome{true, {}}
                      : PrintOutcome{false, QStringLiteral("no paper"), PrintProblem::Failed};
    }
    std::vector<PrintJob> jobs;
    QStringList texts;

  private:
    bool takes_;
};

// The fixture builds a terminal in a temporary folder, a printer name with blanks around it, a
// period from yesterday noon to today 18:00, and a report with one table row and its own Nk_dt
// value.
class ReportOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        terminal = test::NewTerminalIn(folder.path(), prompts, kNow);
        terminal->settings.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
        // The surrounding blanks let the printer test show that the name arrives trimmed.
        terminal->settings.ReportPrinter = QStringLiteral(" Отчёты ");
        terminal->cash.ReportPeriodFrom = kToday - 1 + 0.5;
        terminal->cash.ReportPeriodTo = kToday + 0.75;
        report.templateName = QStringLiteral("frxReport_ZakPoBl");
        report.title = QStringLiteral("Заказы по блюдам");
        report.AddTable(QStringLiteral("frxUserDataSet"), {QStringLiteral("Naim"), QStringLiteral("Kol")})
            .Add({QStringLiteral("Борщ"), QStringLiteral("2")});
        // Nk_dt is set before the common variables are applied, so the test can see that they do
        // not overwrite a report's own value.
        report.Set(QStringLiteral("Nk_dt"), QStringLiteral("Своё"));
    }

    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Terminal> terminal;
    CashReport report;
};

// Zakr is taken from the report title and DatZ from the two period ends. TekGod and BudGod are
// this year and the next, TekMes is the month name in the genitive, and Nk_kl is a default column
// title. den_ed stays empty until CheckBox_Dob_DE is set.
TEST_F(ReportOutput, CommonVariablesNameTheFirmTheDayThePeriodAndTheColumns) {
    SetCommonReportVariables(*terminal, report, terminal->cash.ChosenPeriod());
    EXPECT_EQ(report.Variable("Name_Zavd"), "Кафе «Ромашка»");
    EXPECT_EQ(report.Variable("Zakr"), "Заказы по блюдам");
    EXPECT_EQ(report.Variable("DatZ"), "15.03.2023 12:00:00 - 16.03.2023 18:00:00");
    EXPECT_EQ(report.Variable("TekGod"), "2023");
    EXPECT_EQ(report.Variable("BudGod"), "2024");
    EXPECT_EQ(report.Variable("TekDen"), "16");
    EXPECT_EQ(report.Variable("TekMes"), "марта");
    EXPECT_EQ(report.Variable("DOLZN1"), "Директор");
    EXPECT_EQ(report.Variable("den_ed"), "");
    EXPECT_EQ(report.Variable("srrrr"), "MS Sans Serif");
    EXPECT_EQ(report.Variable("Nk_kl"), "Количество");
    EXPECT_EQ(report.Variable("Nk_dt"), "Своё") << "a report's own column title stays";
    // Applying the variables again to the same report shows the flag is read on each call.
    terminal->settings.CheckBox_Dob_DE = true;
    SetCommonReportVariables(*terminal, report, terminal->cash.ChosenPeriod());
    EXPECT_EQ(report.Variable("den_ed"), "руб.");
}

// ReportsToScreen chooses the preview. Otherwise the job goes straight to the printer with no
// dialog, and a refusal falls back to the preview, so that case gets both a job and a preview.
TEST_F(ReportOutput, ToTheScreenThePreviewToThePrinterWithoutADialogAndThePreviewWhenItRefuses) {
    SetCommonReportVariables(*terminal, report, terminal->cash.ChosenPeriod());
    struct Case {
        const char* name;
        bool toScreen, printerTakes;
        int jobs, previews;
    };
    const Case cases[] = {
        {"to the screen", true, true, 0, 1},
        {"to the printer", false, true, 1, 0},
        {"the printer refuses: the preview", false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePrinter printer(c.printerTakes);
        // The printer lives only for this pass, so it is disconnected at the end of the pass
        // before it is destroyed.
        terminal->services.Connect(&printer);
        terminal->settings.ReportsToScreen = c.toScreen;
        // shownReports is shared by all passes and is cleared so that the counts belong to this
        // case alone.
        prompts.shownReports.clear();
        ShowOrPrintReport(*terminal, report);
        ASSERT_EQ(static_cast<int>(printer.jobs.size()), c.jobs);
        ASSERT_EQ(static_cast<int>(prompts.shownReports.size()), c.previews);
        if (c.jobs > 0) {
            EXPECT_EQ(printer.jobs[0].printerName, "Отчёты");
            EXPECT_EQ(printer.jobs[0].copies, 1);
            EXPECT_TRUE(printer.texts[0].contains(QStringLiteral("Борщ")));
        }
        if (c.previews > 0) {
            EXPECT_EQ(prompts.shownReports[0].title, "Заказы по блюдам");
            EXPECT_TRUE(
                prompts.shownReports[0].report->PlainText().contains(QStringLiteral("Кафе «Ромашка»")));
        }
        // The terminal must not keep a pointer to a printer that is about to go out of scope. The
        // null is cast to the printer's pointer type so that it reaches that connection.
        terminal->services.Connect(static_cast<ReportPrinter*>(nullptr));
    }
}

// A file named templateName plus .qvr in the program folder replaces the built-in layout, with
// [name] filled from the variables. A file that cannot be read as a template, here one with an
// unclosed bracket, is passed over, and the default layout, which lists the table rows, is used.
TEST_F(ReportOutput, ATemplateFileInTheProgramFolderLaysTheReportOutAndABrokenOneIsPassedOver) {
    const QString path = terminal->Paths.ProgramFolderSlash + QStringLiteral("frxReport_ZakPoBl.qvr");
    // The file is opened with truncation so that each layout written fully replaces the previous
    // one.
    auto write = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("<html><body><p>Свой отчёт: [Zakr]</p></body></html>");
    SetCommonReportVariables(*terminal, report, terminal->cash.ChosenPeriod());
    // The text is trimmed before comparing because the HTML layout may add blank lines around the
    // paragraph.
    EXPECT_EQ(RenderCashReport(*terminal, report)->PlainText().trimmed(), "Свой отчёт: Заказы по блюдам");
    write("<html><body><p>[Zakr</p></body></html>");
    EXPECT_TRUE(RenderCashReport(*terminal, report)->PlainText().contains(QStringLiteral("Борщ")));
}

}  // namespace
}  // namespace qv
