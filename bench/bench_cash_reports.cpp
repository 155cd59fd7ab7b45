// The sales reports of the cash desk over a long history: 100,000 paid checks of five lines each,
// 1,000 a day over 100 closed cash days. Each report is timed from its rows to the first page the
// preview shows (the builder with the common variables, the layout of the whole report on its
// template, the painting of page 1); the builder alone is timed beside it. The baseline in the
// same run is one plain pass over the history (every check's total and every line's amount).
// Beside them, the drawer's totals over 5,000 records of one cash day, with a plain sum of the same
// records as their baseline.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/cash_totals.h"
#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/terminal.h"
#include "report/rendered_report.h"
#include "storage/local_file_storage.h"

namespace {

constexpr int kDays = 100;
constexpr int kChecksPerDay = 1000;
constexpr int kLinesPerCheck = 5;
constexpr int kDrawerRecords = 5000;
constexpr qv::TDateTime kNow = 45500.5;

const char* const kDishes[] = {"Борщ с пампушками", "Салат «Цезарь»", "Пельмени домашние", "Морс клюквенный",
                               "Стейк рибай",       "Чай чёрный",     "Блины с икрой",     "Капучино"};
const char* const kStaff[] = {"Ольга Иванова", "Дмитрий Петров", "Алексей Смирнов", "Анна Кузнецова"};
constexpr int kDishCount = 40;

std::unique_ptr<qv::AListStolB> Line(int n) {
    auto line = std::make_unique<qv::AListStolB>();
    line->ID = 1 + n % kDishCount;
    line->Naim_nBl = QString::fromUtf8(kDishes[n % 8]) + QStringLiteral(" %1").arg(line->ID);
    line->Naim = line->Naim_nBl;
    line->Kol = 1 + n % 3;
    line->Porc = 250;
    line->Cena = 150 + (line->ID * 37) % 900;
    line->CenaKalk = line->Cena / 3;
    line->Otvets = static_cast<qv::Byte>(n % 3);
    return line;
}

std::unique_ptr<qv::AListKas> PaidCheck(qv::TDateTime day, int k, int& n) {
    auto check = std::make_unique<qv::AListKas>();
    check->Naim_OB = QString::fromUtf8(kStaff[k % 4]);
    check->Dat = day + 0.40 + k * (0.55 / kChecksPerDay);
    check->NStol = k % 25;
    check->NChek = k + 1;
    check->Klient = static_cast<qv::Byte>(1 + k % 5);
    check->Skidka = k % 6 == 0 ? 10 : 0;
    for (int l = 0; l < kLinesPerCheck; ++l) {
        check->PLStol->push_back(Line(n++));
        check->Summa += check->PLStol->back()->Cena * check->PLStol->back()->Kol;
        check->KolBl += check->PLStol->back()->Kol;
    }
    check->SumSkid = check->Summa * check->Skidka / 100;
    check->Sum_Itg = check->Summa - check->SumSkid;
    check->Nalich = k % 3 == 0 ? 0 : check->Sum_Itg;
    return check;
}

// A file-mode terminal with the history on, the Russian texts, its menu and 100 busy closed days;
// the report period covers them all.
std::unique_ptr<qv::Terminal> BusyCashDesk() {
    auto terminal = std::make_unique<qv::Terminal>();
    terminal->SetClock(std::make_unique<qv::FixedClock>(kNow));
    qv::UseBuiltInLanguage(terminal->texts, terminal->fixedTexts, qv::kRussianLanguage);
    terminal->settings.CheckBox_IstorZakz = true;
    auto type = std::make_unique<qv::AListTip>();
    type->Naim_Tip = QStringLiteral("Кухня");
    type->Tip_Isp = true;
    for (int id = 1; id <= kDishCount; ++id) {
        auto dish = std::make_unique<qv::AListBl>();
        dish->ID = id;
        dish->Naim_Bl = QString::fromUtf8(kDishes[(id - 1) % 8]) + QStringLiteral(" %1").arg(id);
        dish->Naim_nBl = dish->Naim_Bl;
        dish->Cena = 150 + (id * 37) % 900;
        dish->Blud_Isp = true;
        type->Bludi.push_back(std::move(dish));
    }
    terminal->catalogue.DishTypeList.push_back(std::move(type));

    qv::CashState& cash = terminal->cash;
    int n = 0;
    for (int d = 0; d < kDays; ++d) {
        const auto day = static_cast<qv::Integer>(kNow) - kDays + d;
        for (int k = 0; k < kChecksPerDay; ++k) {
            cash.CashHistoryList.push_back(PaidCheck(day, k, n));
        }
        auto closed = std::make_unique<qv::AListZDen>();
        closed->KasDen = day;
        closed->VremNach = day + 0.35;
        closed->VremZkr = day + 0.98;
        closed->Chekov = kChecksPerDay;
        closed->Zakril = QString::fromUtf8(kStaff[0]);
        cash.CashDayList.push_back(std::move(closed));
    }
    qv::ReportPeriodChoice period;
    period.from = static_cast<qv::Integer>(kNow) - kDays;
    period.to = kNow;
    period.grouping = qv::kGroupByDays;
    qv::ApplyReportPeriod(*terminal, period);
    return terminal;
}

qv::Terminal& Desk() {
    // The reports read the history through the files' ledger; nothing is booked, nothing written.
    static qv::LocalFileStorage storage;
    static const std::unique_ptr<qv::Terminal> terminal = [] {
        auto desk = BusyCashDesk();
        desk->services.ConnectStorage(&storage);
        return desk;
    }();
    return *terminal;
}

const qv::CashReportEntry* Entry(const char* caption) {
    return qv::FindCashReport(Desk(), QString::fromUtf8(caption));
}

// The report from its rows to the first page on the screen.
void BuildAndShowFirstPage(benchmark::State& state, const char* caption) {
    const qv::CashReportEntry* entry = Entry(caption);
    if (entry == nullptr) {
        state.SkipWithError("no such report");
        return;
    }
    QImage screen(800, 1130, QImage::Format_ARGB32_Premultiplied);
    int pages = 0;
    for (auto _ : state) {
        const std::optional<qv::CashReport> report = qv::BuildCashReport(Desk(), *entry);
        if (!report) {
            state.SkipWithError("the report's builder gave nothing");
            return;
        }
        const std::shared_ptr<const qv::RenderedReport> rendered = qv::RenderCashReport(Desk(), *report);
        QPainter painter(&screen);
        rendered->PaintPage(painter, 0);
        pages = rendered->PageCount();
    }
    state.counters["pages"] = pages;
}

// The builder alone, with the common variables.
void BuildOnly(benchmark::State& state, const char* caption) {
    const qv::CashReportEntry* entry = Entry(caption);
    if (entry == nullptr) {
        state.SkipWithError("no such report");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::optional<qv::CashReport> report = qv::BuildCashReport(Desk(), *entry);
        if (!report) {
            state.SkipWithError("the report's builder gave nothing");
            return;
        }
        rows = report->tables.empty() ? 0 : report->tables.front().rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Baseline: one pass over the history in the period, every check's total and every line's amount.
void BM_HistoryPass(benchmark::State& state) {
    const qv::Terminal& desk = Desk();
    for (auto _ : state) {
        double total = 0;
        for (const auto& check : desk.cash.CashHistoryList) {
            if (desk.cash.ChosenPeriod().Contains(check->Dat) && qv::IsHistoryOrder(*check)) {
                total += check->Sum_Itg;
                for (const auto& line : *check->PLStol) {
                    total += line->Cena * line->Kol;
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_HistoryPass)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BuildOnly, DishOrders, "Заказы по блюдам")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildOnly, OrdersByDays, "Заказы по")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildOnly, AllOrders, "Все заказы")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndShowFirstPage, DishOrders, "Заказы по блюдам")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndShowFirstPage, OrdersByDays, "Заказы по")->Unit(benchmark::kMillisecond);
// The same report over the last day of the long history, the period a cashier usually asks for.
void BuildAndShowFirstPageOfOneDay(benchmark::State& state, const char* caption) {
    qv::CashState& cash = Desk().cash;
    const qv::TDateTime from = cash.ReportPeriodFrom;
    cash.ReportPeriodFrom = std::floor(kNow) - 1;
    BuildAndShowFirstPage(state, caption);
    cash.ReportPeriodFrom = from;
}
BENCHMARK_CAPTURE(BuildAndShowFirstPageOfOneDay, AllOrders, "Все заказы")->Unit(benchmark::kMillisecond);

// One row per check: the whole period is laid out before the first page shows.
BENCHMARK_CAPTURE(BuildAndShowFirstPage, AllOrders, "Все заказы")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The cash drawer of one busy day: the day's records after the last closing.
std::unique_ptr<qv::Terminal> BusyDrawer() {
    auto terminal = std::make_unique<qv::Terminal>();
    terminal->SetClock(std::make_unique<qv::FixedClock>(kNow));
    auto closed = std::make_unique<qv::AListZDen>();
    closed->VremZkr = kNow - 1;
    terminal->cash.CashDayList.push_back(std::move(closed));
    int n = 0;
    for (int k = 0; k < kDrawerRecords; ++k) {
        auto record = PaidCheck(static_cast<qv::Integer>(kNow) - 1, k % kChecksPerDay, n);
        record->Dat = kNow - 0.9 + k * (0.8 / kDrawerRecords);
        record->Sdacha = k % 4 == 0 ? 50 : 0;
        record->Avans = k % 10 == 0 ? 100 : 0;
        terminal->cash.CashList.push_back(std::move(record));
    }
    return terminal;
}

void BM_CashTotals(benchmark::State& state) {
    const std::unique_ptr<qv::Terminal> drawer = BusyDrawer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::CashTotals(*drawer).takings);
    }
}
BENCHMARK(BM_CashTotals)->Unit(benchmark::kMicrosecond);

// Baseline: the same records summed without the day's start or the money rounding.
void BM_DrawerPlainSum(benchmark::State& state) {
    const std::unique_ptr<qv::Terminal> drawer = BusyDrawer();
    for (auto _ : state) {
        double takings = 0;
        double cash = 0;
        for (const auto& record : drawer->cash.CashList) {
            takings += record->Sum_Itg;
            cash += record->Nalich - record->Sdacha;
        }
        benchmark::DoNotOptimize(takings + cash);
    }
}
BENCHMARK(BM_DrawerPlainSum)->Unit(benchmark::kMicrosecond);

}  // namespace
