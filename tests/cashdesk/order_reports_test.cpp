// The reports over the order history: what each puts into its rows and totals for the history of
// cashdesk/order_history_fixture.h, worked out by hand.
#include "cashdesk/order_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/order_history_fixture.h"
#include "cashdesk/report_period.h"
#include "i18n/message_lines.h"

namespace qv {
namespace {

using Row = std::vector<const char*>;

// The report's rows of `set`, field by field in `fields`.
std::vector<QStringList> RowsOf(const CashReport& report, const char* set, const Row& fields) {
    // `RowsOf` reads each cell as the report's own text, in the order of `fields`. A missing data
    // set is recorded as a failure and yields no rows, so the caller's comparison fails as well
    // instead of dereferencing null.
    std::vector<QStringList> rows;
    const ReportTable* table = report.Table(QString::fromLatin1(set));
    if (table == nullptr) {
        ADD_FAILURE() << "no data set " << set;
        return rows;
    }
    for (int i = 0; i < table->Count(); ++i) {
        QStringList row;
        for (const char* field : fields) {
            row << table->Cell(i, QString::fromLatin1(field));
        }
        rows.push_back(row);
    }
    return rows;
}

// `Expected` turns the UTF-8 literals of the tables below into the `QStringList` form that
// `RowsOf` returns, so rows compare with `==`.
std::vector<QStringList> Expected(const std::vector<Row>& rows) {
    std::vector<QStringList> result;
    for (const Row& row : rows) {
        QStringList texts;
        for (const char* text : row) {
            texts << QString::fromUtf8(text);
        }
        result.push_back(texts);
    }
    return result;
}

// `ExpectVariables` compares values as `std::string` and streams the variable's name, so a
// mismatch says which variable differs.
void ExpectVariables(const CashReport& report,
                     const std::vector<std::pair<const char*, const char*>>& expected) {
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(report.Variable(QString::fromLatin1(name)).toStdString(), std::string(value)) << name;
    }
}

// `kObsFields` lists the columns of an `frxReport_Obs` row, in the same order as
// `GroupingCase::rows`.
const Row kObsFields = {"PokV", "Cena", "Kol", "Obsluz", "Skidka"};

TEST(AllOrdersReport, ListsEveryCheckAndMovementOfThePeriodWithTheirTotals) {
    test::OrderHistoryDesk desk;
    const auto report = BuildAllOrdersReport(desk.terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_VseZakz"));
    EXPECT_EQ(report->title, QStringLiteral("Все заказы"));
    EXPECT_EQ(
        RowsOf(*report, "frxUserDataSet",
               {"Nomer", "Dat", "NStol", "NChek", "KolBl", "Sum_Itg", "Nalich", "Naim_OB"}),
        Expected({{"1", "14.03.2023 10:15:00", "3", "1", "5", "390.00", "390.00", "Анна"},
                  {"2", "14.03.2023 19:40:00", "5", "2", "4", "971.00", "", "Борис"},
                  {"3", "15.03.2023 09:00:00", "", "", "", "1000.00", "1000.00", "Внесение денег в кассу"},
                  {"4", "15.03.2023 13:05:00", "1", "3", "3", "170.00", "170.00", "Анна"},
                  {"5", "16.03.2023 11:30:00", "3", "4", "3", "418.00", "300.00", "Борис"},
                  {"6", "16.03.2023 11:45:00", "7", "5", "1", "367.50", "367.50", "Анна"}}));
    ExpectVariables(*report, {{"summ", "3316.50"}, {"av", "50.00"}, {"nn", "2227.50"}, {"bn", "1089.00"}});
    // The payment-method band shows because `CheckBox_IspSposOpl` is on in `OrderHistoryDesk`.
    EXPECT_TRUE(report->shown.value(QStringLiteral("PaymentMethods")));
}

TEST(AllOrdersReport, SettingsChooseTheDishCountTheStaffAndThePaymentMethods) {
    test::OrderHistoryDesk desk;
    Settings& s = desk.terminal.settings;
    // With lines counted instead of quantities, check 1 counts 2, not 5. The deposit has no count.
    s.CheckBox_NeSumBlDoZk = true;  // the count is the number of lines
    s.Panel_IspDanBO = false;
    s.CheckBox_IspSposOpl = false;
    const auto report = BuildAllOrdersReport(desk.terminal);
    ASSERT_TRUE(report);
    const std::vector<QStringList> rows = RowsOf(*report, "frxUserDataSet", {"KolBl", "Naim_OB"});
    EXPECT_EQ(rows, Expected({{"2", ""}, {"3", ""}, {"", ""}, {"2", ""}, {"2", ""}, {"1", ""}}));
    // The default of `true` means this passes only if the report explicitly hides the band, not
    // merely when the key is absent.
    EXPECT_FALSE(report->shown.value(QStringLiteral("PaymentMethods"), true));
    EXPECT_FALSE(report->variables.contains(QStringLiteral("nn")));
    EXPECT_FALSE(report->variables.contains(QStringLiteral("bn")));
}

// `allRows` also counts the all-zero rows of the grouping: 24 hours and 7 weekdays. `rows` keeps
// only the rows with a non-zero sum.
struct GroupingCase {
    int grouping;
    const char* title;
    const char* quantityTitle;
    const char* dateTitle;  // "" when the common title stays
    std::vector<Row> rows;  // PokV, Cena, Kol, Obsluz, Skidka; rows of only zeros are left out
    int allRows;
    Row totals;  // aa, kol, ob, sk
};

// The totals count checks only. `aa` 2316.50 is 3316.50 without the deposit, `kol` 16 is 5+4+3+3+1
// dishes, `ob` is 51+17.50 and `sk` is 100+22. By cash days the count column holds checks instead,
// which gives 2+1+2 = 5.
TEST(OrdersByReport, GroupsTheChecksInTimeOrder) {
    const GroupingCase cases[] = {
        {kGroupByDays,
         "Заказы по дням",
         "Кол. блюд",
         "",
         {{"14.03.2023  10:15:00", "1361.00", "9", "51.00", "100.00"},
          {"15.03.2023 (Ср)", "170.00", "3", "0.00", "0.00"},
          {"16.03.2023 (Чт)", "785.50", "4", "17.50", "22.00"}},
         3,
         {"2316.50", "16", "68.50", "122.00"}},
        {kGroupByWeeks,
         "Заказы по неделям",
         "Кол. блюд",
         "",
         {{"13.03.2023 - 19.03.2023", "2316.50", "16", "68.50", "122.00"}},
         1,
         {"2316.50", "16", "68.50", "122.00"}},
        {kGroupByMonths,
         "Заказы по месяцам",
         "Кол. блюд",
         "",
         {{"марта 2023", "2316.50", "16", "68.50", "122.00"}},
         1,
         {"2316.50", "16", "68.50", "122.00"}},
        // The checks of the open day follow the closed days; the column counts checks.
        {kGroupByCashDays,
         "Заказы по кассовым дням",
         "Кол. Заказов",
         "",
         {{"14.03.2023 №1", "1361.00", "2", "51.00", "100.00"},
          {"15.03.2023 №1", "170.00", "1", "0.00", "0.00"},
          {"16.03.2023", "785.50", "2", "17.50", "22.00"}},
         3,
         {"2316.50", "5", "68.50", "122.00"}},
        {kGroupByHours,
         "Заказы по часам",
         "Кол. блюд",
         "Часы",
         {{"10:00 - 11:00", "390.00", "5", "0.00", "0.00"},
          {"11:00 - 12:00", "785.50", "4", "17.50", "22.00"},
          {"13:00 - 14:00", "170.00", "3", "0.00", "0.00"},
          {"19:00 - 20:00", "971.00", "4", "51.00", "100.00"}},
         24,
         {"2316.50", "16", "68.50", "122.00"}},
        {kGroupByWeekdays,
         "Заказы по дням недели",
         "Кол. блюд",
         "Дни недели",
         {{"Вторник", "1361.00", "9", "51.00", "100.00"},
          {"Среда", "170.00", "3", "0.00", "0.00"},
          {"Четверг", "785.50", "4", "17.50", "22.00"}},
         7,
         {"2316.50", "16", "68.50", "122.00"}},
    };
    for (const GroupingCase& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh desk is built for each grouping, so no case sees a terminal that an earlier
        // report has already run on.
        test::OrderHistoryDesk desk;
        desk.terminal.cash.PeriodGrouping = c.grouping;
        const auto report = BuildOrdersByReport(desk.terminal);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->templateName, QStringLiteral("frxReport_Obs"));
        EXPECT_EQ(report->title, QString::fromUtf8(c.title));
        std::vector<QStringList> rows = RowsOf(*report, "frxUserDataSet", kObsFields);
        EXPECT_EQ(static_cast<int>(rows.size()), c.allRows);
        // Zero-sum rows are dropped only after `allRows` is checked, so the padding rows of hours
        // and weekdays are still counted.
        std::erase_if(rows, [](const QStringList& row) { return row[1] == QStringLiteral("0.00"); });
        EXPECT_EQ(rows, Expected(c.rows));
        ExpectVariables(
            *report, {{"aa", c.totals[0]}, {"kol", c.totals[1]}, {"ob", c.totals[2]}, {"sk", c.totals[3]}});
        EXPECT_EQ(report->Variable(QStringLiteral("Nk_kb")), QString::fromUtf8(c.quantityTitle));
        // Only the hour and weekday groupings set their own date column title.
        EXPECT_EQ(report->variables.contains(QStringLiteral("Nk_dt")), std::strlen(c.dateTitle) > 0);
        if (std::strlen(c.dateTitle) > 0) {
            EXPECT_EQ(report->Variable(QStringLiteral("Nk_dt")), QString::fromUtf8(c.dateTitle));
        }
        // The diagram has a bar per row, as high as the row's sum.
        const std::vector<QStringList> bars = RowsOf(*report, "frxUserDataSet_Diagr", {"Cena"});
        ASSERT_EQ(static_cast<int>(bars.size()), c.allRows);
        // The bars follow the rows one to one, and the first bar carries the first row's sum.
        EXPECT_EQ(bars.front().front(), RowsOf(*report, "frxUserDataSet", {"Cena"}).front().front());
    }
}

// The last row starts at the hour that holds "now" and the first starts 36 hours earlier. For
// example, at 23:30 on 16.03 the last row is 16.03 23:00 and the first is 15.03 11:00. The history
// is emptied to show that the 37 rows exist even with no checks.
TEST(HourlyReport, AlwaysHas37HoursEndingAtTheNextFullHour) {
    struct Case {
        const char* name;
        TDateTime now;
        const char* first;
        const char* last;
    };
    const TDateTime thursday = test::kTuesday + 2;
    const Case cases[] = {
        {"at midday", test::At(thursday, 12, 0), "15.03  00:00", "16.03  12:00"},
        {"late in the evening the next hour is tomorrow", test::At(thursday, 23, 30), "15.03  11:00",
         "16.03  23:00"},
        {"just after midnight", test::At(thursday, 0, 1), "14.03  12:00", "16.03  00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::OrderHistoryDesk desk;
        desk.terminal.cash.CashHistoryList.clear();
        desk.terminal.SetClock(std::make_unique<FixedClock>(c.now));
        const auto report = BuildHourlyReport(desk.terminal);
        ASSERT_TRUE(report);
        const std::vector<QStringList> rows = RowsOf(*report, "frxUserDataSet", {"PokV"});
        ASSERT_EQ(rows.size(), 37u);
        EXPECT_EQ(rows.front().front(), QString::fromUtf8(c.first));
        EXPECT_EQ(rows.back().front(), QString::fromUtf8(c.last));
        EXPECT_EQ(RowsOf(*report, "frxUserDataSet_Diagr", {"PokV"}).size(), 37u);
    }
}

TEST(HourlyReport, SumsTheChecksOfEachHourWhateverThePeriod) {
    test::OrderHistoryDesk desk;
    // A check on the hour counts in the hour it starts.
    test::HistoryCheck onTheHour{test::At(test::kTuesday + 2, 12, 0), 0, 6, "Анна", 1, 0, 0, 40, 0, "", 0,
                                 {{"Чай", 40, 1, kResponsibleBarman}}};
    desk.terminal.cash.CashHistoryList.push_back(test::HistoryRecord(desk.terminal.settings, onTheHour));
    // The report period lies ten days before the history. The hourly rows still fill, so this
    // report ignores the chosen period.
    desk.terminal.cash.ReportPeriodFrom = test::kTuesday - 10;
    desk.terminal.cash.ReportPeriodTo = test::kTuesday - 9;
    const auto report = BuildHourlyReport(desk.terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->title, QStringLiteral("Часовые заказы за последние полтора суток"));
    std::vector<QStringList> rows = RowsOf(*report, "frxUserDataSet", kObsFields);
    ASSERT_EQ(rows.size(), 37u);
    std::erase_if(rows, [](const QStringList& row) { return row[1] == QStringLiteral("0.00"); });
    // Tuesday lies before the 15.03 00:00 start, and the 09:00 deposit forms no row, so `aa` is
    // 170 + 785.50 + 40 = 995.50 and `kol` is 3+4+1 = 8.
    EXPECT_EQ(rows, Expected({{"15.03  13:00", "170.00", "3", "0.00", "0.00"},
                              {"16.03  11:00", "785.50", "4", "17.50", "22.00"},
                              {"16.03  12:00", "40.00", "1", "0.00", "0.00"}}));
    ExpectVariables(*report, {{"aa", "995.50"},
                              {"kol", "8"},
                              {"ob", "17.50"},
                              {"sk", "22.00"},
                              {"Nk_dt", "Дата и время"},
                              {"DatZ", "15.03.2023 00:00:00 - 16.03.2023 13:00:00"}});
}

TEST(OrdersByStaffReport, SumsEachStaffMemberPerResponsibilityBeforeAndAfterDiscounts) {
    test::OrderHistoryDesk desk;
    const auto report = BuildOrdersByStaffReport(desk.terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_Rabotn"));
    EXPECT_EQ(report->title, QStringLiteral("Заказы по работникам"));
    const Row fields = {"Naim_OB", "KolZak", "Klient", "Kuh",   "Bar",    "Of",     "Kas",
                        "KuhBS",   "BarBS",  "OfBS",   "KasBS", "Skidka", "Obsluz", "Itog"};
    // Анна's three checks take no discount, so the columns before and after discount match, and
    // 300+250+350+10+17.50 = 927.50. Борис's kitchen is 450 + 20 (bread takes no discount) + 190 =
    // 660, against 720 before the discount. His bar is 450+228 = 678, against 740 before.
    EXPECT_EQ(RowsOf(*report, "frxUserDataSet_Rabotn", fields),
              Expected({{"Анна", "3", "6", "300.00", "250.00", "350.00", "10.00", "300.00", "250.00",
                         "350.00", "10.00", "0.00", "17.50", "927.50"},
                        {"Борис", "2", "6", "660.00", "678.00", "0.00", "0.00", "720.00", "740.00", "0.00",
                         "0.00", "122.00", "51.00", "1389.00"}}));
    ExpectVariables(*report, {{"skol", "5"},
                              {"sKuh", "960.00"},
                              {"sBar", "928.00"},
                              {"sOf", "350.00"},
                              {"sKas", "10.00"},
                              {"sKuhBS", "1020.00"},
                              {"sBarBS", "990.00"},
                              {"sOfBS", "350.00"},
                              {"sKasBS", "10.00"},
                              {"aa", "2316.50"},
                              {"ob", "68.50"},
                              {"sk", "122.00"},
                              {"Nk_otv", "Ответственный"},
                              {"Nk_otvKuh", "Кухня"},
                              {"Nk_otvBar", "Бармен"},
                              {"Nk_otvOf", "Официант"},
                              {"Nk_otvKas", "Кассир"}});
}

TEST(CardReport, ListsTheChecksPaidWithACard) {
    test::OrderHistoryDesk desk;
    const auto report = BuildCardReport(desk.terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_Obs"));
    EXPECT_EQ(report->title, QStringLiteral("По Дисконтным Картам"));
    // Only checks 2 and 4 carry card 100200. `ob` 51.00 comes from check 2 alone, and `aa` is 971
    // + 418 = 1389.00.
    EXPECT_EQ(RowsOf(*report, "frxUserDataSet", kObsFields),
              Expected({{"14.03.2023 19:40:00 - 100200", "971.00", "4", "51.00", "100.00"},
                        {"16.03.2023 11:30:00 - 100200", "418.00", "3", "0.00", "22.00"}}));
    ExpectVariables(*report, {{"kol", "7"},
                              {"sk", "122.00"},
                              {"ob", "51.00"},
                              {"aa", "1389.00"},
                              {"Nk_dt", "Дата и время - Код Карты"}});
    // As with the payment methods, the default of `true` means the diagram must be hidden
    // explicitly.
    EXPECT_FALSE(report->shown.value(QStringLiteral("Diagram"), true));
}

TEST(DeliveryReport, GroupsDeliveriesByClientMostFirst) {
    test::OrderHistoryDesk desk;
    const auto report = BuildDeliveryReport(desk.terminal);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateName, QStringLiteral("frxReport_Dost"));
    EXPECT_EQ(report->title, QStringLiteral("Доставка"));
    // Deliveries 2 and 3 belong to client 1, so Иванов heads the list with 418 + 367.50. Delivery
    // 1 belongs to Петрова. `bn` 118.00 is `summ` − `nn`, i.e. 955.50 − 837.50.
    EXPECT_EQ(
        RowsOf(*report, "frxUserDataSet", {"Nomer", "Tel", "KolDost", "Summa", "PoslDost", "FIO", "Adr"}),
        Expected(
            {{"1", "+7 900 111-22-33", "2", "785.50", "Чт 16.03.2023", "Иванов Пётр", "ул. Садовая, 5"},
             {"2", "+7 900 444-55-66", "1", "170.00", "Ср 15.03.2023", "Петрова Анна", "пр. Мира, 10"}}));
    ExpectVariables(*report, {{"summ", "955.50"}, {"nn", "837.50"}, {"av", "50.00"}, {"bn", "118.00"}});
}

// The whole command from the link bar: a period without what the report lists tells so and shows
// nothing, whether the history has no check in it at all or none of the report's kind.
TEST(OrderReports, APeriodWithNothingToListTellsSoAndShowsNothing) {
    struct Case {
        const char* item;
        TDateTime from, to;
    };
    const TDateTime tue = test::kTuesday;
    const Case cases[] = {
        {"LinkBar_FasReportItems1", tue + 5, tue + 6}, {"LinkBar_FasReportItems2", tue + 5, tue + 6},
        {"LinkBar_FasReportItems6", tue - 3, tue},     {"LinkBar_FasReportItems9", tue + 1, tue + 2},
        {"LinkBar_FasReportItems10", tue, tue + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::OrderHistoryDesk desk;
        const auto& entries = CashReportEntries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&c](const CashReportEntry& e) {
            return std::strcmp(e.objectName, c.item) == 0;
        });
        ASSERT_NE(entry, entries.end());
        // Exactly one period answer is queued. `AllAnswersUsed` then shows the command asked for
        // the period once before giving up.
        desk.prompts.periodAnswers.push_back(ReportPeriodChoice{c.from, c.to, kGroupByDays, false});
        RunCashReport(desk.terminal, *entry);
        EXPECT_EQ(test::MessagesShown(desk.prompts, desk.terminal, kMsgNoSalesInPeriod), 1);
        EXPECT_TRUE(desk.prompts.shownReports.empty());
        EXPECT_TRUE(desk.prompts.AllAnswersUsed());
    }
}

TEST(OrderReports, TheLinkBarShowsTheReportForTheChosenPeriodAndGrouping) {
    test::OrderHistoryDesk desk;
    const CashReportEntry* entry = FindCashReport(desk.terminal, QStringLiteral("Заказы по"));
    ASSERT_NE(entry, nullptr);
    // The period starts on Wednesday, so Tuesday's 1361.00 must not appear, and 955.50 is
    // Wednesday's 170 plus Thursday's 785.50.
    desk.prompts.periodAnswers.push_back(
        ReportPeriodChoice{test::kTuesday + 1, test::kTuesday + 3, kGroupByWeekdays, false});
    RunCashReport(desk.terminal, *entry);
    ASSERT_EQ(desk.prompts.shownReports.size(), 1u);
    EXPECT_EQ(desk.prompts.shownReports.front().title, QStringLiteral("Заказы по дням недели"));
    const QString text = desk.prompts.shownReports.front().report->PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Среда"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("955.50"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("1361.00"))) << text.toStdString();
}

}  // namespace
}  // namespace qv
