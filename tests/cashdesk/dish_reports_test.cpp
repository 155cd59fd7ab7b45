// The reports over dishes: what was sold with its profit, the same under who is responsible for
// it, removed dishes, the stock of the stop list, and returns.
#include "cashdesk/dish_reports.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/report_period.h"
#include "i18n/message_lines.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// kNow is the test terminal's clock; kHour is one hour as a fraction of a day, so kNow - 3 * kHour
// is three hours earlier.
constexpr TDateTime kNow = test::kTestNow;
constexpr TDateTime kHour = 1.0 / 24;

// One dish line of a paid order. A dish id of zero marks a one-off line, which the dish report
// leaves out; by default the kitchen is responsible, no station is set and the order's discount
// applies.
struct Line {
    Integer dish;
    const char* name;
    Real price, quantity, purchase;
    Byte responsible = kResponsibleKitchen;
    Integer station = 0;
    bool takesDiscount = true;
};

class DishReports : public ::testing::Test {
  public:
    void SetUp() override {
        terminal = test::NewTerminalIn(folder.path(), prompts, kNow);
        // The reports read the history through the sales ledger, as the files keep it.
        terminal->services.ConnectStorage(&storage);
        // Station 7 is the one the responsible report puts after the kitchen, as in Кухня -
        // Горячий цех.
        auto station = std::make_unique<AListKuh>();
        station->ID = 7;
        station->Povar = QStringLiteral("Горячий цех");
        terminal->catalogue.StationList.push_back(std::move(station));
        // The report period is the last day up to kNow, so records at kNow - 2, kNow - 3 or kNow +
        // 1 fall outside it.
        terminal->cash.ReportPeriodFrom = kNow - 1;
        terminal->cash.ReportPeriodTo = kNow;
    }

    // Adds one paid check with the given lines to the cash history. Check number 0 is how the
    // cases write a cash movement, and NotSkid is the inverse of takesDiscount.
    void Pay(TDateTime at, Byte discount, const std::vector<Line>& lines, Integer check = 1) {
        auto record = std::make_unique<AListKas>();
        record->Dat = at;
        record->NChek = check;
        record->Skidka = discount;
        for (const Line& l : lines) {
            auto line = std::make_unique<AListStolB>();
            line->ID = l.dish;
            line->Naim = QString::fromUtf8(l.name);
            line->Cena = l.price;
            line->Kol = l.quantity;
            line->CenaKalk = l.purchase;
            line->Otvets = l.responsible;
            line->OtvKuh = l.station;
            line->NotSkid = !l.takesDiscount;
            record->PLStol->push_back(std::move(line));
        }
        terminal->cash.CashHistoryList.push_back(std::move(record));
    }

    // Reads the named fields of every row of a report table in report order. A missing table fails
    // the expectation and yields no rows instead of dereferencing null.
    static std::vector<QStringList> Rows(const CashReport& report, const QString& set,
                                         const QStringList& fields) {
        std::vector<QStringList> rows;
        const ReportTable* table = report.Table(set);
        EXPECT_NE(table, nullptr) << set.toStdString();
        for (int row = 0; table != nullptr && row < table->Count(); ++row) {
            QStringList picked;
            for (const QString& field : fields) {
                picked << table->Cell(row, field);
            }
            rows.push_back(picked);
        }
        return rows;
    }

    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    test::RecordingStorage storage;
    std::unique_ptr<Terminal> terminal;
};

const QStringList kSoldFields = {"Naim", "Kol", "Summa", "Pribl"};

TEST_F(DishReports, DishesSoldAreSummedPerDishWithTheirDiscountAndProfit) {
    // history fills the cash history for one case; rows, net and profit are what the report must
    // show for it.
    struct Case {
        const char* name;
        std::function<void(DishReports&)> history;
        std::vector<QStringList> rows;
        QString net, profit;
    };
    const Case cases[] = {
        {"one dish in two orders is one row of quantity 2",
         [](DishReports& t) {
             // Борщ twice at 150 sums to one row of 300.00 and Чай 3 × 40 to 120.00, net 420.00;
             // with no purchase price the profit cell stays empty and its total is 0.00.
             t.Pay(kNow - 3 * kHour, 0, {{1, "Борщ", 150, 1, 0}});
             t.Pay(kNow - 2 * kHour, 0, {{1, "Борщ", 150, 1, 0}, {2, "Чай", 40, 3, 0}});
         },
         {{"Чай", "3", "120.00", ""}, {"Борщ", "2", "300.00", ""}},
         "420.00",
         "0.00"},
        {"the order's discount, a dish that takes none, and a one-off line counted nowhere",
         [](DishReports& t) {
             // The 10 % discount brings Борщ 2 × 150 from 300 to 270; Вино takes no discount and
             // stays 300; Свеча with dish id 0 is dropped, so the net is 570.00.
             t.Pay(kNow - kHour, 10,
                   {{1, "Борщ", 150, 2, 0},
                    {3, "Вино", 300, 1, 0, kResponsibleBarman, 0, false},
                    {0, "Свеча", 50, 1, 0}});
         },
         {{"Борщ", "2", "270.00", ""}, {"Вино", "1", "300.00", ""}},
         "570.00",
         "0.00"},
        {"with purchase prices the least profitable dish comes first",
         [](DishReports& t) {
             // Profit is price less purchase price, times quantity: Борщ (150 − 60) × 2 = 180, Чай
             // (40 − 38) × 5 = 10, total 190, and the 10.00 row is listed first.
             t.Pay(kNow - kHour, 0, {{1, "Борщ", 150, 2, 60}, {2, "Чай", 40, 5, 38}});
         },
         {{"Чай", "5", "200.00", "10.00"}, {"Борщ", "2", "300.00", "180.00"}},
         "500.00",
         "190.00"},
        {"outside the period and cash movements count not",
         [](DishReports& t) {
             // kNow - 2 lies before the period and the line on check 0 is a cash movement, so only
             // Чай's 40.00 is counted.
             t.Pay(kNow - 2, 0, {{1, "Борщ", 150, 9, 0}});
             t.Pay(kNow - kHour, 0, {{2, "Чай", 40, 1, 0}});
             t.Pay(kNow - kHour, 0, {{4, "Внесение денег в кассу", 500, 1, 0}}, 0);
         },
         {{"Чай", "1", "40.00", ""}},
         "40.00",
         "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty history, so earlier cases add nothing.
        terminal->cash.CashHistoryList.clear();
        c.history(*this);
        const std::optional<CashReport> report = BuildDishReport(*terminal);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(Rows(*report, "frxUserDataSet", kSoldFields), c.rows);
        // aa holds the net total and rr the profit total.
        EXPECT_EQ(report->Variable("aa"), c.net);
        EXPECT_EQ(report->Variable("rr"), c.profit);
        EXPECT_EQ(report->title, "Заказы по блюдам");
    }
}

TEST_F(DishReports, ResponsibleReportGroupsDishesUnderTheirRoleAndKitchen) {
    // Headings: Салат with no station is plain Кухня, 1 × 100; Борщ at station 7 is Кухня -
    // Горячий цех, 2 × 150 = 300; Бармен has Чай 40 and Кофе 2 × 90, quantity 3 and 220. The net
    // total is 100 + 300 + 220 = 620.
    Pay(kNow - kHour, 0,
        {{1, "Борщ", 150, 2, 0, kResponsibleKitchen, 7},
         {2, "Чай", 40, 1, 0, kResponsibleBarman},
         {5, "Салат", 100, 1, 0, kResponsibleKitchen, 0},
         {3, "Кофе", 90, 2, 0, kResponsibleBarman}});
    const std::optional<CashReport> report = BuildResponsibleReport(*terminal);
    ASSERT_TRUE(report.has_value());
    const std::vector<QStringList> headings = {
        {"Кухня", "1", "100.00"}, {"Кухня - Горячий цех", "2", "300.00"}, {"Бармен", "3", "220.00"}};
    EXPECT_EQ(Rows(*report, "frxUserDataSet2", {"Naim", "Kol", "Summa"}), headings);
    // Np counts dishes within each heading and starts again at 1, so under Бармен Кофе is 1 and
    // Чай 2.
    const std::vector<QStringList> dishes = {{"1", "Салат", "Кухня"},
                                             {"1", "Борщ", "Кухня - Горячий цех"},
                                             {"1", "Кофе", "Бармен"},
                                             {"2", "Чай", "Бармен"}};
    EXPECT_EQ(Rows(*report, "frxUserDataSet3", {"Np", "Naim", "Heading"}), dishes);
    EXPECT_EQ(report->Variable("aa"), "620.00");
}

TEST_F(DishReports, RemovedDishesAndReturnsOfThePeriod) {
    // Records one dish removed from check 12 by one person; writtenOff becomes Spis.
    auto removed = [this](TDateTime at, const char* name, Byte writtenOff) {
        auto record = std::make_unique<AListUdalBl>();
        record->DatUdl = at;
        record->NChet = 12;
        record->NaimBl = QString::fromUtf8(name);
        record->Kol = 1;
        record->Kto = QStringLiteral("Анна");
        record->Spis = writtenOff;
        terminal->cash.RemovedDishList.push_back(std::move(record));
    };
    // The record at kNow - 2 is outside the period; Spis 1 is shown as Да and 0 as Нет.
    removed(kNow - 2, "Старое", 0);
    removed(kNow - kHour, "Борщ", 1);
    removed(kNow - kHour, "Чай", 0);
    std::optional<CashReport> report = BuildRemovedDishReport(*terminal);
    ASSERT_TRUE(report.has_value());
    const std::vector<QStringList> removedRows = {{"1", "Борщ", "Да"}, {"2", "Чай", "Нет"}};
    EXPECT_EQ(Rows(*report, "frxUserDataSet_UdalBl", {"Np", "NaimBl", "Spis"}), removedRows);

    // Returns carry only a dish id; the catalogue gives the names, so ids 1 and 2 read as Чай and
    // Борщ.
    auto type = std::make_unique<AListTip>();
    for (const auto& [id, name] : {std::pair{1, "Чай"}, std::pair{2, "Борщ"}}) {
        auto dish = std::make_unique<AListBl>();
        dish->ID = id;
        dish->Naim_Bl = QString::fromUtf8(name);
        type->Bludi.push_back(std::move(dish));
    }
    terminal->catalogue.DishTypeList.push_back(std::move(type));
    auto returned = [this](TDateTime at, Integer dish, Real quantity, Real price) {
        terminal->cash.ReturnList.push_back(
            std::make_unique<AListVozvBl>(AListVozvBl{QStringLiteral("R1"), at, dish, quantity, price, 1}));
    };
    // Чай 2 × 40 = 80.00 and Борщ 1 × 150.5 = 150.50 make 230.50; the return at kNow + 1 is after
    // the period and counts not.
    returned(kNow - kHour, 1, 2, 40);
    returned(kNow - kHour, 2, 1, 150.5);
    returned(kNow + 1, 2, 1, 150);
    report = BuildReturnsReport(*terminal);
    ASSERT_TRUE(report.has_value());
    const std::vector<QStringList> returnRows = {{"Борщ", "1", "150.50"}, {"Чай", "2", "80.00"}};
    EXPECT_EQ(Rows(*report, "frxUserDataSet", {"Naim", "Kol", "Summa"}), returnRows);
    EXPECT_EQ(report->Variable("aa"), "230.50");
}

TEST_F(DishReports, StopListShowsTheStockOfLimitedDishesByType) {
    terminal->settings.RadioBox_StopListBl = 1;
    auto type = [this](const char* name, std::vector<std::tuple<const char*, Real, Real, bool>> dishes) {
        auto tip = std::make_unique<AListTip>();
        tip->Naim_Tip = QString::fromUtf8(name);
        for (const auto& [dishName, price, stock, unlimited] : dishes) {
            auto dish = std::make_unique<AListBl>();
            dish->Naim_Bl = QString::fromUtf8(dishName);
            dish->Cena = price;
            dish->KolSL = stock;
            dish->Beskon = unlimited;
            tip->Bludi.push_back(std::move(dish));
        }
        terminal->catalogue.DishTypeList.push_back(std::move(tip));
    };
    // Борщ 4 × 150 = 600.00; Уха with no stock and Чай, marked unlimited, leave Kol and Summa
    // empty; Сок 2.5 × 60 = 150.00, its stock in three decimals. TipSumma repeats each type's sum
    // on its rows, Пустой gives no row, and the total 600 + 150 is 750.00.
    type("Супы", {{"Борщ", 150, 4, false}, {"Уха", 200, 0, false}});
    type("Пустой", {});
    type("Напитки", {{"Чай", 40, 10, true}, {"Сок", 60, 2.5, false}});
    const std::optional<CashReport> report = BuildStopListReport(*terminal);
    ASSERT_TRUE(report.has_value());
    const std::vector<QStringList> rows = {{"1", "Борщ", "4", "600.00", "Супы", "600.00"},
                                           {"2", "Уха", "", "", "Супы", "600.00"},
                                           {"1", "Чай", "", "", "Напитки", "150.00"},
                                           {"2", "Сок", "2.500", "150.00", "Напитки", "150.00"}};
    EXPECT_EQ(Rows(*report, "frxUserDataSet", {"Np", "Naim", "Kol", "Summa", "Tip", "TipSumma"}), rows);
    EXPECT_EQ(report->Variable("aa"), "750.00");
}

TEST_F(DishReports, AnEmptyPeriodTellsThereWereNoSalesAndShowsNothing) {
    // The only sale is at kNow - 3, before the chosen period.
    Pay(kNow - 3, 0, {{1, "Борщ", 150, 1, 0}});
    for (const char* item : {"LinkBar_ZakPoBlItems1", "LinkBar_ZakPoBlItems2", "LinkBar_ZakPoBlItems3",
                             "LinkBar_ZakPoBlItems5"}) {
        SCOPED_TRACE(item);
        // Prompts are cleared per item, so each report is judged on its own messages and previews.
        prompts.messages.clear();
        prompts.shownReports.clear();
        // Each report is found by the object name of its link bar item.
        const auto entry =
            std::find_if(CashReportEntries().begin(), CashReportEntries().end(),
                         [&](const CashReportEntry& e) { return QString::fromLatin1(e.objectName) == item; });
        ASSERT_NE(entry, CashReportEntries().end());
        // The scripted answer is what RunCashReport gets when it asks for the period.
        prompts.periodAnswers.push_back(ReportPeriodChoice{kNow - 1, kNow, kGroupByDays, false});
        RunCashReport(*terminal, *entry);
        EXPECT_EQ(test::MessagesShown(prompts, *terminal, kMsgNoSalesInPeriod), 1);
        EXPECT_TRUE(prompts.shownReports.empty());
    }
}

TEST_F(DishReports, TheDishReportRunsFromItsLinkBarItemToThePreview) {
    // The profit of this sale is (150 − 60) × 2 = 180.00, which the preview text must contain.
    Pay(kNow - kHour, 0, {{1, "Борщ", 150, 2, 60}});
    // The entry is found by its title, which is also the title of the shown report.
    const CashReportEntry* entry = FindCashReport(*terminal, QStringLiteral("Заказы по блюдам"));
    ASSERT_NE(entry, nullptr);
    prompts.periodAnswers.push_back(ReportPeriodChoice{kNow - 1, kNow, kGroupByDays, false});
    RunCashReport(*terminal, *entry);
    ASSERT_EQ(prompts.shownReports.size(), 1u);
    EXPECT_EQ(prompts.shownReports[0].title, "Заказы по блюдам");
    const QString text = prompts.shownReports[0].report->PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Борщ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("180.00"))) << text.toStdString();
}

}  // namespace
}  // namespace qv
