// The closing report of a closed cash day over the history of order_history_fixture.h (Tuesday
// 14.03.2023, checks 1 and 2): the lists it shows, the template form against its golden files, the
// spreadsheet form read back cell by cell, the file it is saved as, and a past day shown again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cashdesk/cash_day_record.h"
#include "cashdesk/closing_output.h"
#include "cashdesk/closing_report.h"
#include "cashdesk/closing_rows.h"
#include "cashdesk/closing_spreadsheet.h"
#include "cashdesk/order_history_fixture.h"
#include "cashdesk/report_output.h"
#include "cashdesk/spreadsheet_output.h"
#include "report/report_pdf.h"
#include "support/cups_queue.h"
#include "support/files.h"
#include "support/report_golden.h"
#include "support/temporary_home.h"
#include "support/xlsx_reading.h"

namespace qv {
namespace {

using test::At;
using test::kTuesday;

// The report period and the closed day both run from 08:00 to 23:00 on the fixture's Tuesday.
const TDateTime kDayStart = At(kTuesday, 8, 0);
const TDateTime kDayEnd = At(kTuesday, 23, 0);

// The history desk with Tuesday's day as the report period and as a closed day added up from its
// two checks and a removal of the evening.
struct ClosedTuesday : test::OrderHistoryDesk {
    ClosedTuesday() {
        Settings& s = terminal.settings;
        s.ReportFontIndex = -1;
        // The cell test expects every spreadsheet cell in this font.
        terminal.run.ReportFontName = QStringLiteral("DejaVu Sans");
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
        s.CheckBox_Dob_DE = true;
        s.CurrencyName = QStringLiteral("руб");
        terminal.cash.ReportPeriodFrom = kDayStart;
        terminal.cash.ReportPeriodTo = kDayEnd;
        // Only history records dated up to kDayEnd are copied into the drawer, so the records of
        // the fixture's later day stay out. Each copy gets a fresh line list filled with copies of
        // the lines, so the drawer and the history never share line objects.
        for (const auto& record : terminal.cash.CashHistoryList) {
            if (record->Dat <= kDayEnd) {
                auto copy = std::make_unique<AListKas>(*record);
                copy->PLStol = std::make_shared<OwnedList<AListStolB>>();
                for (const auto& line : *record->PLStol) {
                    copy->PLStol->push_back(std::make_unique<AListStolB>(*line));
                }
                terminal.cash.CashList.push_back(std::move(copy));
            }
        }
        // The closed day is added up from 0.001 day (about 86 seconds) before kDayStart to
        // kDayEnd. The fields set after it give the day number, shift 1, the times and the closer,
        // which the report headings show in A3, A4 and A13.
        day = AddUpCashDay(terminal, kDayStart - 0.001, kDayEnd);
        day.KasDen = static_cast<Integer>(kTuesday);
        day.Smena = 1;
        day.VremNach = kDayStart;
        day.VremZkr = kDayEnd;
        day.Zakril = QStringLiteral("Ольга Петрова");
        // One evening removal, written off. It is the only removed dish unless a test adds more,
        // and it fills row 25 of the sheet.
        Removed(At(kTuesday, 20, 5), QStringLiteral("Вино"), 1, true);
    }

    // Every removal is at table 5, check 2, made by Борис with the same note. Spis is 1 when the
    // dish is written off, and the sheet shows that as "Да". The returned reference is the element
    // just stored at the back of the list.
    AListUdalBl& Removed(TDateTime at, const QString& dish, Real quantity, bool writtenOff) {
        auto removed = std::make_unique<AListUdalBl>();
        removed->DatUdl = at;
        removed->Stol = 5;
        removed->NChet = 2;
        removed->NaimBl = dish;
        removed->Kol = quantity;
        removed->Kto = QStringLiteral("Борис");
        removed->Prim = QStringLiteral("Гость передумал");
        removed->Spis = writtenOff ? 1 : 0;
        terminal.cash.RemovedDishList.push_back(std::move(removed));
        return *terminal.cash.RemovedDishList.back();
    }
    // Staff rows appear only once StaffList has members, so tests that check staff call this
    // first.
    void AddStaff() {
        for (const char* name : {"Анна", "Борис"}) {
            auto member = std::make_unique<AListOB>();
            member->Naim_OB = QString::fromUtf8(name);
            terminal.catalogue.StaffList.push_back(std::move(member));
        }
    }
    QString ReportFolder() const { return ReportFolderPath(terminal); }

    // Reports are saved under this home's Documents folder. The last test puts a file at that path
    // to make saving fail.
    test::TemporaryHome home;
    AListZDen day;
};

TEST(ClosingRows, DishesRunByResponsibilityAndStationLargestFirst) {
    ClosedTuesday desk;
    // With Panel_SpisKuh on and the steak lines pointed at station 7 through OtvKuh, the steak
    // forms a run of its own, labelled with the kitchen and that station's Povar.
    desk.terminal.settings.Panel_SpisKuh = true;
    auto station = std::make_unique<AListKuh>();
    station->ID = 7;
    station->Povar = QStringLiteral("Горячий цех");
    desk.terminal.catalogue.StationList.push_back(std::move(station));
    // The lines are changed in CashHistoryList, not in the drawer's separate copies made by the
    // fixture. The expected runs show that CollectClosingRows sees the change.
    for (const auto& record : desk.terminal.cash.CashHistoryList) {
        for (const auto& line : *record->PLStol) {
            if (line->Naim == QStringLiteral("Стейк")) {
                line->OtvKuh = 7;
            }
        }
    }
    const ClosingRows rows = CollectClosingRows(desk.terminal, desk.day);
    QStringList dishes;
    for (const SoldDish& dish : rows.dishes) {
        dishes << QStringLiteral("%1 %2 %3").arg(dish.name).arg(dish.quantity).arg(dish.net);
    }
    // Dishes run kitchen, then station, then bar. Within a run they go by quantity, larger first:
    // Чай 3 comes before Вино 2 even though Вино's net of 450 is larger.
    EXPECT_EQ(dishes, QStringList({"Борщ 2 300", "Хлеб 1 20", "Стейк 1 450", "Чай 3 90", "Вино 2 450"}));
    QStringList runs;
    for (const ResponsibilityRow& run : rows.responsibilities) {
        runs << QStringLiteral("%1 %2 %3").arg(run.label).arg(run.quantity).arg(run.net);
    }
    // Each run adds up its dishes: kitchen 2 + 1 = 3 and 300 + 20 = 320; bar 3 + 2 = 5 and 90 +
    // 450 = 540.
    EXPECT_EQ(runs, QStringList({"Кухня 3 320", "Кухня - Горячий цех 1 450", "Бармен 5 540"}));
}

TEST(ClosingRows, StaffOnlyWithStaffDataAndRemovalsOfThePeriodInFileMode) {
    ClosedTuesday desk;
    desk.Removed(kDayStart, QStringLiteral("Чай"), 1, false);               // at the start: in
    desk.Removed(kDayEnd, QStringLiteral("Хлеб"), 1, false);                // at the end: in
    desk.Removed(kDayEnd + 1.0 / 86400, QStringLiteral("Пиво"), 1, false);  // a second later: out
    EXPECT_TRUE(CollectClosingRows(desk.terminal, desk.day).staff.empty()) << "no staff list";

    desk.AddStaff();
    const ClosingRows rows = CollectClosingRows(desk.terminal, desk.day);
    ASSERT_EQ(rows.staff.size(), 2u);
    EXPECT_EQ(rows.staff[0].name, "Анна");
    // Анна's 390 is the cash check 1. Борис's 971 is check 2, matching the cashless total in the
    // sheet.
    EXPECT_DOUBLE_EQ(rows.staff[0].Takings(desk.terminal.settings), 390);
    EXPECT_EQ(rows.staff[1].name, "Борис");
    EXPECT_EQ(rows.staff[1].guests, 4);
    EXPECT_DOUBLE_EQ(rows.staff[1].Takings(desk.terminal.settings), 971);  // 450 + 450 + 20 + 51
    QStringList removed;
    for (const AListUdalBl& r : rows.removed) {
        removed << r.NaimBl;
    }
    // Removals keep the order they were added in, not the order of their times: Вино at 20:05 was
    // added by the fixture and comes before Чай at 08:00.
    EXPECT_EQ(removed, QStringList({"Вино", "Чай", "Хлеб"}));

    // With Panel_IspDanBO off in kDatabaseMode, both the staff rows and the removal rows are left
    // empty, even though the data is present.
    desk.terminal.settings.Panel_IspDanBO = false;
    desk.terminal.settings.DataMode = kDatabaseMode;
    const ClosingRows inDatabaseMode = CollectClosingRows(desk.terminal, desk.day);
    EXPECT_TRUE(inDatabaseMode.staff.empty());
    EXPECT_TRUE(inDatabaseMode.removed.empty());
}

TEST(ClosingReportTemplate, TextAndPictureMatchTheGoldenFiles) {
    ClosedTuesday desk;
    desk.AddStaff();
    desk.terminal.settings.Signatories[0] = QStringLiteral("Администратор");
    desk.terminal.settings.Signatories[1] = QStringLiteral("Иванова И. И.");
    const CashReport report =
        BuildClosingTemplateReport(desk.terminal, desk.day, CollectClosingRows(desk.terminal, desk.day));
    // The rendering must fit on one page. WriteReportPdf returns an empty string on success. Both
    // the PDF's text and a picture of the rendering are then compared with the golden files stored
    // under the report's name.
    const auto rendered = RenderCashReport(desk.terminal, report);
    ASSERT_EQ(rendered->PageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(WriteReportPdf(*rendered, pdf, report.title), QString());
    test::CompareWithGoldenFiles(QStringLiteral(QV_TEST_DATA_DIR "/golden"),
                                 QStringLiteral("frxReport_ZakitKassi"), test::PdfText(pdf),
                                 test::Picture(*rendered));
}

// One expected cell: its address, text, weight, font size and horizontal alignment. textFormat
// marks the cells expected to carry number format 49.
struct ExpectedCell {
    const char* name;
    const char* text;
    bool bold;
    double size;
    const char* horizontal;
    bool textFormat = false;
};

TEST(ClosingSpreadsheet, EveryCellAsTheLayoutGivesIt) {
    ClosedTuesday desk;
    desk.AddStaff();
    desk.day.Avans = 50;  // an advance shows its own line
    // The totals add up as 1361.00 = 390.00 cash + 971.00 cashless, the figures in D13 to D15. The
    // advance of 50 gets its own line in D16 and is not added into 1361.00.
    const SpreadsheetSheet sheet =
        BuildClosingSpreadsheet(desk.terminal, desk.day, CollectClosingRows(desk.terminal, desk.day));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("closing.xlsx"));
    QString error;
    ASSERT_TRUE(WriteXlsx(sheet, path, &error)) << error.toStdString();
    const test::XlsxSheet read = test::ReadXlsx(path);
    ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();

    // Tuesday: 390 cash for check 1; check 2 (10 % off all but the bread, 51.00 service) unpaid in cash.
    // clang-format off
    const ExpectedCell cells[] = {
        {"A1", "Кафе «Ромашка»", true, 12, "center"},
        {"A2", "Системный балансовый отчёт", false, 11, "center"},
        {"A3", "Кассовый день: 14.03.2023 №1", false, 11, "center"},
        {"A4", "08:00  14 марта 2023 года - 23:00  14 марта 2023 года", false, 11, "center"},
        {"B6", "Кол. Заказов", true, 12, "center"}, {"C6", "Гостей", true, 12, "center"},
        {"D6", "Сумма", true, 12, "center"},
        {"A7", "Оплачено", true, 12, "left"}, {"B7", "2", false, 12, "center"},
        {"C7", "6", false, 12, "center"}, {"D7", "1361.00", false, 12, "right", true},
        {"A8", "Скидки на чек", true, 12, "left"}, {"B8", "1", false, 12, "center"},
        {"C8", "4", false, 12, "center"}, {"D8", "100.00", false, 12, "right", true},
        {"A9", "Обслуживание", true, 12, "left"}, {"B9", "1", false, 12, "center"},
        {"C9", "4", false, 12, "center"}, {"D9", "51.00", false, 12, "right", true},
        {"A10", "Внесение денег в кассу", true, 12, "left"}, {"B10", "0", false, 12, "center"},
        {"D10", "0.00", false, 12, "right", true},
        {"A11", "Изъятие денег из кассы", true, 12, "left"}, {"B11", "0", false, 12, "center"},
        {"D11", "0.00", false, 12, "right", true},
        {"A13", "Закрыл кассу: Ольга Петрова", true, 12, "left"},
        {"D13", "1361.00 руб", true, 14, "right", true},
        {"A14", "Наличные", true, 10, "left"}, {"D14", "390.00 руб", true, 10, "right", true},
        {"A15", "Безналичные", true, 10, "left"}, {"D15", "971.00 руб", true, 10, "right", true},
        {"A16", "Аванс / Бонус", true, 10, "left"}, {"D16", "50.00 руб", true, 10, "right", true},
        {"A18", "Заказы по работникам", true, 12, "left"},
        {"A19", "Работник", true, 12, "center"}, {"D19", "Сумма", true, 12, "center"},
        {"A20", "Анна", false, 12, "left"}, {"B20", "1", false, 12, "center"},
        {"C20", "2", false, 12, "center"}, {"D20", "390.00", false, 12, "right", true},
        {"A21", "Борис", false, 12, "left"}, {"D21", "971.00", false, 12, "right", true},
        {"A23", "Список удалённых блюд", true, 12, "left"},
        {"A24", "Наименование блюд", true, 10, "center"},
        {"B24", "Столик   № счёта", true, 10, "center"}, {"C24", "Время, дата", true, 10, "center"},
        {"E24", "Кол.", true, 10, "center"}, {"H24", "Списано", true, 10, "center"},
        {"A25", "Вино", false, 10, "left"}, {"B25", "5 - 2", false, 10, "center"},
        {"C25", "14.03.2023 20:05", false, 10, "center"}, {"E25", "1", false, 10, "center"},
        {"F25", "Борис", false, 10, "left"}, {"G25", "Гость передумал", false, 10, "left"},
        {"H25", "Да", false, 10, "center"},
    };
    // clang-format on
    for (const ExpectedCell& expected : cells) {
        // Each listed cell must exist and match in text, weight, size and alignment. Every one of
        // them is also centred vertically and set in DejaVu Sans.
        SCOPED_TRACE(expected.name);
        const auto found = read.cells.find(QString::fromLatin1(expected.name));
        ASSERT_NE(found, read.cells.end());
        const test::XlsxCell& cell = found->second;
        EXPECT_EQ(cell.text, QString::fromUtf8(expected.text));
        EXPECT_EQ(cell.bold, expected.bold);
        EXPECT_EQ(cell.size, expected.size);
        EXPECT_EQ(cell.horizontal, QString::fromLatin1(expected.horizontal));
        EXPECT_EQ(cell.vertical, "center");
        EXPECT_EQ(cell.fontName, "DejaVu Sans");
        EXPECT_EQ(cell.numberFormat == 49, expected.textFormat);
    }
    // The first label of the totals block and the first label of the staff block both wrap.
    EXPECT_TRUE(read.cells.at(QStringLiteral("A7")).wrap);
    EXPECT_TRUE(read.cells.at(QStringLiteral("A20")).wrap);
    // The deposit row has no guest count, so C10 is either absent or blank.
    EXPECT_FALSE(read.cells.contains(QStringLiteral("C10")) &&
                 !read.cells.at(QStringLiteral("C10")).text.isEmpty());
    // Hair borders are sampled at the corners of the three tables: totals from A6 to D11, staff
    // from A19 to D21, and removals from A24 to H25. The closer's line at A13 has no border.
    for (const char* bordered : {"A6", "D11", "A19", "D21", "A24", "H25"}) {
        EXPECT_EQ(read.cells.at(QString::fromLatin1(bordered)).border, "hair") << bordered;
    }
    EXPECT_TRUE(read.cells.at(QStringLiteral("A13")).border.isEmpty());
    // The four headings are merged across A to D, and the removals' time column spans C and D in
    // both its header and its row.
    EXPECT_EQ(read.merges, QStringList({"A1:D1", "A2:D2", "A3:D3", "A4:D4", "C24:D24", "C25:D25"}));
    // Column widths are keyed by 1-based column number. Exactly these eight columns must have
    // widths, each within 0.01 of the value given.
    const std::map<int, double> widths = {{1, 32}, {2, 12}, {3, 12}, {4, 12},
                                          {5, 5},  {6, 14}, {7, 17}, {8, 7}};
    ASSERT_EQ(read.columnWidths.size(), widths.size());
    for (const auto& [column, width] : widths) {
        EXPECT_NEAR(read.columnWidths.at(column), width, 0.01) << column;
    }
    for (const char* side : {"left", "right", "top", "bottom"}) {
        EXPECT_DOUBLE_EQ(read.margins.at(QString::fromLatin1(side)), 12) << side;
    }
}

TEST(ClosingSpreadsheet, WithoutPaymentMethodsStaffOrRemovalsTheSheetEndsWithWhoClosed) {
    ClosedTuesday desk;
    desk.terminal.settings.CheckBox_IspSposOpl = false;
    desk.terminal.cash.RemovedDishList.clear();
    const SpreadsheetSheet sheet =
        BuildClosingSpreadsheet(desk.terminal, desk.day, CollectClosingRows(desk.terminal, desk.day));
    // The sheet's cells are ordered, so the last one gives the last row used. That row is 13, the
    // closer's line: the payment rows 14 to 16 and the staff and removal sections are absent.
    EXPECT_EQ(sheet.cells().rbegin()->first.row, 13);
}

TEST(ClosingOutput, SavedUnderTheCashDateAndAReprintNeverReplacesAFile) {
    ClosedTuesday desk;
    // With false, the file is named after the cash date alone. With true, the name gets _copy, and
    // a further copy gets " (2)" rather than overwriting the earlier one.
    const std::optional<QString> first = ProduceClosingReport(desk.terminal, desk.day, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(QFileInfo(*first).fileName(), "Закрытие кассового дня 14.03.2023.xlsx");
    EXPECT_EQ(QFileInfo(*first).absolutePath(), QDir(desk.ReportFolder()).absolutePath());
    // The saved file is opened once through the prompts.
    EXPECT_EQ(desk.prompts.openedDocuments, QStringList{*first});
    const QByteArray firstBytes = test::ReadFileBytes(*first);

    const std::optional<QString> copy = ProduceClosingReport(desk.terminal, desk.day, true);
    const std::optional<QString> secondCopy = ProduceClosingReport(desk.terminal, desk.day, true);
    ASSERT_TRUE(copy && secondCopy);
    EXPECT_EQ(QFileInfo(*copy).fileName(), "Закрытие кассового дня 14.03.2023_copy.xlsx");
    EXPECT_EQ(QFileInfo(*secondCopy).fileName(), "Закрытие кассового дня 14.03.2023_copy (2).xlsx");
    // The first file's bytes are unchanged after both copies.
    EXPECT_EQ(test::ReadFileBytes(*first), firstBytes);
}

TEST(ClosingOutput, TheTemplateFormIsShownWithTheChosenTemplateFile) {
    ClosedTuesday desk;
    Settings& s = desk.terminal.settings;
    // RadioBox_ZK2 = 1 selects the template form. That form is shown rather than saved, so no path
    // is returned and the report folder stays empty.
    s.RadioBox_ZK2 = 1;
    EXPECT_FALSE(ProduceClosingReport(desk.terminal, desk.day, false));
    ASSERT_EQ(desk.prompts.shownReports.size(), 1u);
    EXPECT_EQ(desk.prompts.shownReports[0].title, "Системный балансовый отчёт");
    EXPECT_TRUE(desk.prompts.shownReports[0].report->PlainText().contains(QStringLiteral("Ольга Петрова")));
    EXPECT_TRUE(QDir(desk.ReportFolder()).entryList(QDir::Files).isEmpty());

    // A template of its own in the program folder, named by EditF_ZK, has its [ZakKs] and
    // [ZakKsSum] placeholders filled with the closer and the day total, 1361.00.
    QFile own(QDir(desk.terminal.Paths.ProgramFolder).filePath(QStringLiteral("my_closing.qvr")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("<html><body><p>Свой отчёт: [ZakKs], [ZakKsSum]</p></body></html>");
    own.close();
    s.EditF_ZK = QStringLiteral("my_closing.qvr");
    ProduceClosingReport(desk.terminal, desk.day, false);
    ASSERT_EQ(desk.prompts.shownReports.size(), 2u);
    EXPECT_TRUE(desk.prompts.shownReports[1].report->PlainText().contains(
        QStringLiteral("Свой отчёт: Ольга Петрова, 1361.00")))
        << desk.prompts.shownReports[1].report->PlainText().toStdString();
}

TEST(ClosingOutput, APastDayIsShownAgainOverItsOwnPeriod) {
    ClosedTuesday desk;
    // The chosen report period is cleared to show that showing a past day again neither needs the
    // period nor changes it.
    desk.terminal.cash.ReportPeriodFrom = 0;
    desk.terminal.cash.ReportPeriodTo = 0;
    // The fixture's closed days: 14.03 and 15.03, both shift 1.
    EXPECT_TRUE(ShowClosedDayReport(desk.terminal, QDate(2023, 3, 14), 1));
    EXPECT_EQ(desk.terminal.cash.ReportPeriodFrom, 0) << "the period chosen for the reports stays as it was";
    EXPECT_EQ(desk.terminal.cash.ReportPeriodTo, 0);
    ASSERT_EQ(desk.prompts.openedDocuments.size(), 1);
    // The past day is saved as a copy, and its heading A4 gives the day's own period of 08:00 to
    // 23:00.
    EXPECT_EQ(QFileInfo(desk.prompts.openedDocuments[0]).fileName(),
              "Закрытие кассового дня 14.03.2023_copy.xlsx");
    const test::XlsxSheet read = test::ReadXlsx(desk.prompts.openedDocuments[0]);
    EXPECT_EQ(read.cells.at(QStringLiteral("A4")).text,
              "08:00  14 марта 2023 года - 23:00  14 марта 2023 года");

    // Three requests that find no closed day: shift 2 of 14.03, the day 16.03, and 14.03 in
    // database mode. Each one is answered with a single kMsgNoSuchCashDay message.
    const struct {
        QDate date;
        int shift;
        bool databaseMode;
    } missing[] = {
        {QDate(2023, 3, 14), 2, false}, {QDate(2023, 3, 16), 1, false}, {QDate(2023, 3, 14), 1, true}};
    for (const auto& c : missing) {
        desk.terminal.settings.DataMode = c.databaseMode ? kDatabaseMode : 0;
        desk.prompts.messages.clear();
        EXPECT_FALSE(ShowClosedDayReport(desk.terminal, c.date, c.shift));
        ASSERT_EQ(desk.prompts.messages.size(), 1u);
        EXPECT_EQ(desk.prompts.messages[0].text.trimmed(), desk.terminal.Message(kMsgNoSuchCashDay));
    }
    // The failed requests open no further document.
    EXPECT_EQ(desk.prompts.openedDocuments.size(), 1);
}

TEST(ClosingOutput, AReportFolderThatCannotBeMadeIsToldAndNothingIsShown) {
    ClosedTuesday desk;
    // A file where the documents folder should be.
    QFile blocker(desk.home.Path(QStringLiteral("Documents")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With a file taking the Documents path, the report folder cannot be made. No path is
    // returned, nothing is opened, and one message starting with kMsgReportFileNotSaved's text is
    // shown.
    EXPECT_FALSE(ProduceClosingReport(desk.terminal, desk.day, false));
    EXPECT_TRUE(desk.prompts.openedDocuments.isEmpty());
    ASSERT_EQ(desk.prompts.messages.size(), 1u);
    EXPECT_TRUE(
        desk.prompts.messages[0].text.trimmed().startsWith(desk.terminal.Message(kMsgReportFileNotSaved)));
}

}  // namespace
}  // namespace qv
