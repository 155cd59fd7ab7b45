// The reports over the closed cash days: "Краткое", "Среднее" and "Полное (вывод чеков)", built from
// three closed days with their checks and cash movements.
//
// The golden files of "Краткое" are tests/data/golden/frxReport_KratKas.txt and .png; run the test
// with QV_UPDATE_GOLDEN=1 to write them anew.
#include "cashdesk/cash_day_reports.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "cashdesk/report_output.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"
#include "report/rendered_report.h"
#include "report/report_pdf.h"
#include "support/cups_queue.h"
#include "support/files.h"
#include "support/recording_services.h"
#include "support/report_golden.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// Times are in days, so an hour is a twenty-fourth of one.
constexpr TDateTime kHour = 1.0 / 24;
// 13.03.2023 .. 15.03.2023, each closed at 21:00; the clock stands at 16.03.2023 12:00.
constexpr Integer kDayA = 44998;
// Consecutive cash dates, one closed day each.
constexpr Integer kDayB = 44999;
constexpr Integer kDayC = 45000;

// A sold line for AddCheck: name, quantity and price.
struct Line {
    const char* name;
    Real quantity;
    Real price;
};

class CashDayReports : public ::testing::Test {
  protected:
    // Builds a history of three closed days plus the checks and movements behind them. The day
    // records and the history are filled separately, so their numbers are chosen to agree.
    void SetUp() override {
        terminal = test::NewTerminalIn(folder.path(), prompts);
        // The reports read the history through the sales ledger, as the files keep it.
        terminal->services.ConnectStorage(&storage);
        Settings& s = terminal->settings;
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
        s.CheckBox_IspSposOpl = true;
        s.Panel_IspDanBO = true;
        s.CheckBox_NadbObsluz = true;  // the checks show the charge they were paid with
        // A fixed font; the rendered picture compared with the golden files depends on it.
        terminal->run.ReportFontName = QStringLiteral("DejaVu Sans");

        // Day A's Summa 390 is its two checks, 180 + 210, and SummSkid 20 is the first check's
        // discount.
        AListZDen& a = AddDay(kDayA, QStringLiteral("Ольга"));
        a.Chekov = 2;
        a.SummSkid = 20;
        a.Summa = 390;
        a.SummaZkr = 390;
        a.Nalich = 280;  // a check of 180 in cash and a deposit of 100
        a.VnesenDn = 100;
        // Day B's SummaZkr 190 is its Summa 210 less the 20 of Avans, and SummObsl 10 matches
        // check 3's Obsluz.
        AListZDen& b = AddDay(kDayB, QStringLiteral("Иван"));
        b.Chekov = 1;
        b.SummObsl = 10;
        b.Summa = 210;
        b.SummaZkr = 190;
        b.Nalich = 160;  // a check of 210 in cash and a withdrawal of 50
        b.IzyatDn = 50;
        b.Avans = 20;
        AddDay(kDayC, QStringLiteral("Ольга"));  // nothing happened that day

        // The history in time order: a deposit opens day A at 09:00, followed by checks at 12:00
        // and 18:00. Day B has a check at 12:00 and the withdrawal at 18:00. Day C has nothing.
        AddMovement(kDayA + 9 * kHour, 100);
        AListKas& first = AddCheck(kDayA + 12 * kHour, 1, 2, {{"Борщ", 2, 100}}, QStringLiteral("Анна"));
        first.Skidka = 10;
        first.SumSkid = 20;
        first.Sum_Itg = 180;
        first.Nalich = 180;
        AListKas& second = AddCheck(kDayA + 18 * kHour, 2, 4, {{"Чай", 3, 70}}, QStringLiteral("Борис"));
        second.Sum_Itg = 210;
        AListKas& third = AddCheck(kDayB + 12 * kHour, 3, 0, {{"Котлета", 1, 200}}, QStringLiteral("Анна"));
        third.Obsluz = 10;
        third.Sum_Itg = 210;
        third.Nalich = 210;
        third.Avans = 20;
        AddMovement(kDayB + 18 * kHour, -50);
    }

    // Each day runs from 21:00 the evening before its cash date (date − 3 h) to 21:00 on it, shift
    // 1. The list owns the record, and a reference is returned for filling in.
    AListZDen& AddDay(Integer cashDate, const QString& closedBy) {
        auto day = std::make_unique<AListZDen>();
        day->KasDen = cashDate;
        day->Smena = 1;
        day->VremNach = cashDate - 3 * kHour;
        day->VremZkr = cashDate + 21 * kHour;
        day->Zakril = closedBy;
        terminal->cash.CashDayList.push_back(std::move(day));
        return *terminal->cash.CashDayList.back();
    }

    // Adds a history check whose Summa and KolBl are summed from its lines; for example, two at
    // 100 give Summa 200 and KolBl 2.
    AListKas& AddCheck(TDateTime at, Integer check, Integer table, const std::vector<Line>& lines,
                       const QString& waiter) {
        auto record = std::make_unique<AListKas>();
        record->Dat = at;
        record->NChek = check;
        record->NStol = table;
        record->Klient = 2;
        record->Naim_OB = waiter;
        for (const Line& line : lines) {
            auto sold = std::make_unique<AListStolB>();
            sold->ID = 1;
            sold->Naim = QString::fromUtf8(line.name);
            sold->Kol = line.quantity;
            sold->Cena = line.price;
            sold->NotSkid = false;
            record->Summa += line.quantity * line.price;
            record->KolBl += line.quantity;
            record->PLStol->push_back(std::move(sold));
        }
        terminal->cash.CashHistoryList.push_back(std::move(record));
        // The reference stays valid because CashHistoryList holds each record by unique_ptr: a
        // later push_back moves the pointers, not the records.
        return *terminal->cash.CashHistoryList.back();
    }

    // A cash movement, marked by NStol −1, with the amount in both Nalich and Sum_Itg. A positive
    // amount puts money in and a negative one takes it out.
    void AddMovement(TDateTime at, Real amount) {
        auto record = std::make_unique<AListKas>();
        record->Dat = at;
        record->NStol = -1;
        record->Nalich = amount;
        record->Sum_Itg = amount;
        terminal->cash.CashHistoryList.push_back(std::move(record));
    }

    void SetPeriod(TDateTime from, TDateTime to) {
        terminal->cash.ReportPeriodFrom = from;
        terminal->cash.ReportPeriodTo = to;
    }

    // True when exactly one kMsgNoSalesInPeriod message was shown.
    bool NoSalesShown() const { return test::MessagesShown(prompts, *terminal, kMsgNoSalesInPeriod) == 1; }

    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    test::RecordingStorage storage;
    // Declared last so it is destroyed first, before the storage it is connected to and before the
    // folder is removed.
    std::unique_ptr<Terminal> terminal;
};

// Reads the named fields of each row of frxUserDataSet. A missing table fails the expectation and
// yields no rows instead of crashing.
std::vector<QStringList> Rows(const CashReport& report, const QStringList& fields) {
    std::vector<QStringList> rows;
    const ReportTable* table = report.Table(QStringLiteral("frxUserDataSet"));
    EXPECT_NE(table, nullptr);
    for (int row = 0; table != nullptr && row < table->Count(); ++row) {
        QStringList cells;
        for (const QString& field : fields) {
            cells << table->Cell(row, field);
        }
        rows.push_back(cells);
    }
    return rows;
}

// The values of one field, each run of equal values once.
QStringList Column(const CashReport& report, const QString& field) {
    QStringList values;
    for (const QStringList& row : Rows(report, {field})) {
        // For example, the three medium rows of 13.03.2023 become one entry.
        if (values.isEmpty() || values.back() != row[0]) {
            values << row[0];
        }
    }
    return values;
}

// "Краткое".

TEST_F(CashDayReports, ShortReportTakesThePeriodToTheCashDaysItNames) {
    struct Case {
        const char* name;
        TDateTime from, to;
        QStringList days;  // the rows' cash dates
        TDateTime mappedFrom, mappedTo;
    };
    const TDateTime now = test::kTestNow;
    // The period is mapped onto whole cash days. kDayA..kDayC becomes the date of day A's start
    // (kDayA − 3 h, on date kDayA − 1) up to day C's closing at 21:00. Asking for kDayB alone
    // reaches back to kDayA, since day B started on the evening of that date.
    const Case cases[] = {
        {"three days: from the first day's start to the last day's closing",
         kDayA,
         kDayC,
         {"13.03.2023 №1", "14.03.2023 №1", "15.03.2023 №1"},
         kDayA - 1,
         kDayC + 21 * kHour},
        {"one date: the day started the evening before, whose date is listed too",
         kDayB,
         kDayB,
         {"13.03.2023 №1", "14.03.2023 №1"},
         kDayA,
         kDayB + 21 * kHour},
        {"a period that does not run forward becomes the last day up to now",
         kDayC + 5,
         kDayC + 5,
         {"15.03.2023 №1"},
         DatePart(now - 1),
         now},
        {"an unset period likewise", 0, 0, {"15.03.2023 №1"}, DatePart(now - 1), now},
        {"a from-date that is no cash date is only cut to its date",
         kDayA - 2 + 10 * kHour,
         kDayA + 5 * kHour,
         {"13.03.2023 №1"},
         kDayA - 2,
         kDayA + 21 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPeriod(c.from, c.to);
        const std::optional<CashReport> report = BuildShortCashReport(*terminal);
        ASSERT_TRUE(report);
        EXPECT_EQ(Column(*report, QStringLiteral("KasDen")), c.days);
        EXPECT_NEAR(terminal->cash.ReportPeriodFrom, c.mappedFrom, 1e-9);
        EXPECT_NEAR(terminal->cash.ReportPeriodTo, c.mappedTo, 1e-9);
    }
    // None of these periods shows a message.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CashDayReports, ShortReportListsADayUnderTheCashDateItWasClosedWith) {
    // Closed today under a cash date three days back: asking for that date finds it, and the
    // period still runs forward.
    AListZDen& late = AddDay(kDayA - 3, QStringLiteral("Пётр"));
    late.VremNach = kDayC + 21 * kHour;
    late.VremZkr = test::kTestNow - kHour;
    late.Summa = 55;
    // The late cash date is asked for alone; the period it maps to must still not run backwards,
    // although this day started after day C closed.
    SetPeriod(kDayA - 3, kDayA - 3);
    const std::optional<CashReport> report = BuildShortCashReport(*terminal);
    ASSERT_TRUE(report);
    const std::vector<QStringList> rows = Rows(*report, {"KasDen", "Summa", "Zakril"});
    EXPECT_NE(std::find(rows.begin(), rows.end(), QStringList{"10.03.2023 №1", "55.00", "Пётр"}), rows.end());
    EXPECT_LE(terminal->cash.ReportPeriodFrom, terminal->cash.ReportPeriodTo);
}

TEST_F(CashDayReports, ShortReportRowsAndTotals) {
    SetPeriod(kDayA, kDayC);
    const std::optional<CashReport> report = BuildShortCashReport(*terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_KratKas"));
    EXPECT_EQ(report->title, QStringLiteral("Краткое"));
    // Zero amounts print as empty cells, except in Summa.
    const std::vector<QStringList> expected = {
        {"1", "13.03.2023 №1", "2", "20.00", "", "390.00", "180.00", "", "Ольга"},
        {"2", "14.03.2023 №1", "1", "", "10.00", "210.00", "210.00", "20.00", "Иван"},
        // Nothing taken in cash: an empty cell.
        {"3", "15.03.2023 №1", "0", "", "", "0.00", "", "", "Ольга"},
    };
    EXPECT_EQ(Rows(*report,
                   {"Np", "KasDen", "Chekov", "SummSkid", "SummObsl", "Summa", "Nalich", "Avans", "Zakril"}),
              expected);
    // summ 600 = 390 + 210 over the days. nn 390 is the days' Nalich without the movements, (280 −
    // 100) + (160 + 50). bn 210 is the rest of summ, and av 20 is day B's Avans.
    EXPECT_EQ(report->Variable(QStringLiteral("summ")), QStringLiteral("600.00"));
    EXPECT_EQ(report->Variable(QStringLiteral("av")), QStringLiteral("20.00"));
    EXPECT_EQ(report->Variable(QStringLiteral("nn")), QStringLiteral("390.00"));
    EXPECT_EQ(report->Variable(QStringLiteral("bn")), QStringLiteral("210.00"));
    EXPECT_TRUE(report->shown.value(QStringLiteral("Memo_nalnn")));

    // Without payment methods there is no cash line.
    terminal->settings.CheckBox_IspSposOpl = false;
    SetPeriod(kDayA, kDayC);
    const std::optional<CashReport> plain = BuildShortCashReport(*terminal);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->variables.contains(QStringLiteral("nn")));
    EXPECT_FALSE(plain->shown.value(QStringLiteral("Memo_nalnn"), true));
    EXPECT_FALSE(plain->shown.value(QStringLiteral("Memo_beznalbn"), true));
    // The rendered text is checked as well, so the template's non-cash line is hidden and not
    // merely left empty.
    const QString text = RenderCashReport(*terminal, *plain)->PlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Безналичные"))) << text.toStdString();
}

TEST_F(CashDayReports, NoClosedDayInThePeriodShowsNoSalesAndBuildsNothing) {
    struct Case {
        const char* name;
        TDateTime from, to;
        bool withDays;
    };
    const Case cases[] = {
        {"short: a period before every closed day", kDayA - 10, kDayA - 5, true},
        {"short: no day closed at all", kDayA, kDayC, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        // Once cleared, the list stays empty for the rest of the test, including the medium and
        // full reports below.
        if (!c.withDays) {
            terminal->cash.CashDayList.clear();
        }
        SetPeriod(c.from, c.to);
        EXPECT_FALSE(BuildShortCashReport(*terminal));
        EXPECT_TRUE(NoSalesShown());
    }
    const std::pair<const char*, std::optional<CashReport> (*)(Terminal&)> others[] = {
        {"medium", BuildMediumCashReport}, {"full", BuildFullCashReport}};
    for (const auto& [name, build] : others) {
        SCOPED_TRACE(name);
        prompts.messages.clear();
        // A period after every closed day leaves the medium and full reports nothing to show.
        SetPeriod(kDayC + 2, kDayC + 3);
        EXPECT_FALSE(build(*terminal));
        EXPECT_TRUE(NoSalesShown());
    }
}

TEST_F(CashDayReports, ShortReportMatchesTheGoldenFiles) {
    terminal->settings.Edit_Name_Firm = QStringLiteral("ООО «Ромашка»");
    SetPeriod(kDayA, kDayC);
    std::optional<CashReport> report = BuildShortCashReport(*terminal);
    ASSERT_TRUE(report);
    // The common variables are set before rendering because the golden files hold the complete
    // page.
    SetCommonReportVariables(*terminal, *report, terminal->cash.ChosenPeriod());
    const auto rendered = RenderCashReport(*terminal, *report);
    ASSERT_EQ(rendered->PageCount(), 1);
    const QString pdf = folder.filePath(QStringLiteral("short.pdf"));
    // WriteReportPdf returns an empty string on success.
    ASSERT_EQ(WriteReportPdf(*rendered, pdf, report->title), QString());
    test::CompareWithGoldenFiles(QStringLiteral(QV_TEST_DATA_DIR "/golden"), report->templateName,
                                 test::PdfText(pdf), test::Picture(*rendered));
}

// "Среднее".

TEST_F(CashDayReports, MediumReportListsEachDayWithItsRecords) {
    SetPeriod(kDayA, kDayC);
    std::optional<CashReport> report = BuildMediumCashReport(*terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_SrednKas"));
    EXPECT_EQ(report->title, QStringLiteral("Среднее"));
    // One row per record under its day. Den numbers the days, Kol counts the day's records (the
    // deposit and two checks make 3), and Np numbers records within the day. Movements leave Stol,
    // NChek and KolBl empty and carry their text in Rabotn.
    const std::vector<QStringList> expected = {
        {"1", "13.03.2023", "3", "1", "13.03.2023 09:00", "", "", "", "100.00", "100.00",
         "Внесение денег в кассу"},
        {"1", "13.03.2023", "3", "2", "13.03.2023 12:00", "3", "1", "2", "180.00", "180.00", "Анна"},
        {"1", "13.03.2023", "3", "3", "13.03.2023 18:00", "5", "2", "3", "210.00", "", "Борис"},
        {"2", "14.03.2023", "2", "1", "14.03.2023 12:00", "1", "3", "1", "210.00", "210.00", "Анна"},
        {"2", "14.03.2023", "2", "2", "14.03.2023 18:00", "", "", "", "-50.00", "-50.00",
         "Изъятие денег из кассы"},
        // A day without records is still listed, with none.
        {"3", "15.03.2023", "0", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(Rows(*report, {"Den", "KasDen", "Kol", "Np", "Dat", "Stol", "NChek", "KolBl", "Summa", "Nalich",
                             "Rabotn"}),
              expected);
    // Row 3 is day B's first record; every row also carries its day's closing fields.
    EXPECT_EQ(Rows(*report, {"Zakril", "Smena", "SummaZkr", "NalichDn", "VremNach", "VremZkr"})[3],
              (QStringList{"Иван", "1", "190.00", "160.00", "13.03.2023 21:00", "14.03.2023 21:00"}));
    // The movements count in no total.
    EXPECT_EQ(report->Variable(QStringLiteral("summ")), QStringLiteral("600.00"));
    EXPECT_EQ(report->Variable(QStringLiteral("nn")), QStringLiteral("390.00"));
    EXPECT_EQ(report->Variable(QStringLiteral("av")), QStringLiteral("20.00"));
    EXPECT_EQ(report->Variable(QStringLiteral("bn")), QStringLiteral("210.00"));

    // The template prints each day once, above its records.
    SetCommonReportVariables(*terminal, *report, terminal->cash.ChosenPeriod());
    const QString text = RenderCashReport(*terminal, *report)->PlainText();
    // Day B's heading appears once and comes before its withdrawal.
    EXPECT_EQ(text.count(QStringLiteral("14.03.2023 №1")), 1) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("14.03.2023 №1")),
              text.indexOf(QStringLiteral("Изъятие денег из кассы")));
}

TEST_F(CashDayReports, MediumReportTakesTheDaysWhoseCashDateIsInThePeriod) {
    struct Case {
        const char* name;
        TDateTime from, to;
        QStringList days;
    };
    // Days are matched by cash date: a period starting at kDayB + 0.5 leaves out day B, whose date
    // is kDayB, and keeps day C.
    const Case cases[] = {
        {"one date", kDayA, kDayA, {"13.03.2023"}},
        {"a period starting after a cash date's midnight leaves that day out",
         kDayB + 0.5,
         kDayC + 1,
         {"15.03.2023"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPeriod(c.from, c.to);
        const std::optional<CashReport> report = BuildMediumCashReport(*terminal);
        ASSERT_TRUE(report);
        EXPECT_EQ(Column(*report, QStringLiteral("KasDen")), c.days);
    }
}

// "Полное (вывод чеков)".

// What the history holds, record by record, down to where each record and its lines live.
QStringList HistorySnapshot(const Terminal& terminal) {
    // Records the address of each record and of its PLStol, so a copy put in place of a record
    // changes the snapshot even with equal contents. Dat is written to nine decimals.
    QStringList snapshot;
    for (const auto& record : terminal.cash.CashHistoryList) {
        QString text = QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(reinterpret_cast<quintptr>(record.get()))
                           .arg(reinterpret_cast<quintptr>(record->PLStol.get()))
                           .arg(record->Dat, 0, 'f', 9)
                           .arg(record->NChek)
                           .arg(record->Sum_Itg)
                           .arg(record->Nalich);
        for (const auto& line : *record->PLStol) {
            text += QStringLiteral(" | %1 %2 %3").arg(line->Naim).arg(line->Kol).arg(line->Cena);
        }
        snapshot << text;
    }
    return snapshot;
}

TEST_F(CashDayReports, FullReportLaysOutEveryCheckAndLeavesTheHistoryAsItWas) {
    const QStringList before = HistorySnapshot(*terminal);
    // A line in SalesLineList and the check counter, both of which must come out of the build
    // unchanged.
    auto printLine = std::make_unique<AListZakPr>();
    printLine->FIO = QStringLiteral("строка печати");
    terminal->cash.SalesLineList.push_back(std::move(printLine));
    const Integer checkNumber = terminal->settings.CurrentCheckNumber;

    SetPeriod(kDayA, kDayC);
    const std::optional<CashReport> report = BuildFullCashReport(*terminal);
    ASSERT_TRUE(report);

    EXPECT_EQ(HistorySnapshot(*terminal), before);
    ASSERT_EQ(terminal->cash.SalesLineList.size(), 1u);
    EXPECT_EQ(terminal->cash.SalesLineList[0]->FIO, QStringLiteral("строка печати"));
    EXPECT_EQ(terminal->settings.CurrentCheckNumber, checkNumber);
    // Every order on every table is still empty after the build.
    for (const auto& table : terminal->hall.TableList) {
        for (const auto& order : table->PLStol) {
            EXPECT_TRUE(order->PLStol.empty());
        }
    }

    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_PolnVivod"));
    EXPECT_EQ(report->title, QStringLiteral("Полное (вывод чеков)"));
    // Check 1 shows lines of 200 and 180 after its 20 of discount. Check 3 shows its lines' 200 in
    // both Summa and Itog.
    const std::vector<QStringList> expected = {
        {"1", "13.03.2023 12:00", "3", "1", "200.00", "180.00", "20.00"},
        {"2", "13.03.2023 18:00", "5", "2", "210.00", "210.00", "0.00"},
        {"3", "14.03.2023 12:00", "1", "3", "200.00", "200.00", "0.00"},
    };
    EXPECT_EQ(Rows(*report, {"Np", "Dat", "Stol", "NChek", "Summa", "Itog", "Skidka"}), expected);
    // sk, ob and av gather the checks' discount, service and advance. aa 600 is 180 + 210 + 210
    // from Sum_Itg, which nn and bn split 390 / 210.
    const std::pair<const char*, const char*> totals[] = {{"sk", "20.00"},  {"ob", "10.00"},
                                                          {"av", "20.00"},  {"aa", "600.00"},
                                                          {"nn", "390.00"}, {"bn", "210.00"}};
    for (const auto& [name, value] : totals) {
        EXPECT_EQ(report->Variable(QString::fromLatin1(name)), QString::fromUtf8(value)) << name;
    }

    // Each check in the guest's check layout, in turn, between the head and the totals.
    ASSERT_TRUE(report->expandedHtml);
    const QString text = RenderCashReport(*terminal, *report)->PlainText();
    const QStringList inOrder = {"Полное (вывод чеков)",
                                 "Столик № 3",
                                 "Счёт № 1",
                                 "Борщ",
                                 "Скидка (10%)",
                                 "Столик № 5",
                                 "Счёт № 2",
                                 "Чай",
                                 "Столик № 1",
                                 "Счёт № 3",
                                 "Котлета",
                                 "Итого:",
                                 "600.00"};
    // Each part is searched for from where the previous one was found, so the parts must appear in
    // this order. A missing part is reported, and the search goes on from the same place.
    qsizetype at = 0;
    for (const QString& part : inOrder) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString() << " after " << at << " in\n" << text.toStdString();
        at = found >= 0 ? found : at;
    }
    // The closing phrase of the guest's check appears once per check, three times.
    EXPECT_EQ(text.count(QStringLiteral("Приятного аппетита")), 3);
}

TEST_F(CashDayReports, FullReportTakesOnlyChecksStrictlyInsideThePeriod) {
    SetPeriod(kDayA + 12 * kHour, kDayB + 12 * kHour);  // the first and third checks lie on the ends
    const std::optional<CashReport> report = BuildFullCashReport(*terminal);
    ASSERT_TRUE(report);
    const std::vector<QStringList> rows = Rows(*report, {"NChek"});
    // Only check 2, at 18:00 on kDayA, lies strictly between the ends.
    EXPECT_EQ(rows, (std::vector<QStringList>{{"2"}}));
}

TEST_F(CashDayReports, FullReportUsesTheTerminalsCheckAndItsOwnFrame) {
    // The hall check the terminal prints with, and a frame of the site's own without the cash lines.
    const QString check = folder.filePath(QStringLiteral("my_check.qvr"));
    // The check file uses the [Nchet] and [obschay_cena] placeholders, filled in for each check.
    test::WriteFileBytes(check, QStringLiteral("<html><body style=\"font-size: 11px;\"><p>Мой чек [Nchet]: "
                                               "[obschay_cena]</p></body></html>")
                                    .toUtf8());
    terminal->run.ClientCheckFiles.hall = check;
    // A frame of the report's template name in the terminal's folder. The expected text places the
    // checks where its data-checks div stands, before the total from [aa].
    test::WriteFileBytes(
        folder.filePath(QStringLiteral("frxReport_PolnVivod.qvr")),
        QStringLiteral("<html><body><p>[Zakr]</p><div data-checks=\"\"></div><p>Итого [aa]</p>"
                       "</body></html>")
            .toUtf8());
    SetPeriod(kDayA, kDayC);
    const std::optional<CashReport> report = BuildFullCashReport(*terminal);
    ASSERT_TRUE(report);
    // With this frame the report carries neither nn nor bn.
    EXPECT_FALSE(report->variables.contains(QStringLiteral("nn")));
    EXPECT_FALSE(report->variables.contains(QStringLiteral("bn")));
    const QString text = RenderCashReport(*terminal, *report)->PlainText().simplified();
    // The checks write their amounts as the guest's check does.
    const auto money = [this](Real x) { return MoneyText(terminal->settings, x); };
    // The amounts are formatted by MoneyText with the terminal's settings, as the guest's check
    // formats them. The text is simplified, so runs of whitespace compare as single spaces.
    EXPECT_EQ(text,
              QStringLiteral("Полное (вывод чеков) Мой чек 1: %1 Мой чек 2: %2 Мой чек 3: %3 Итого 600.00")
                  .arg(money(180), money(210), money(190)));
}

}  // namespace
}  // namespace qv
