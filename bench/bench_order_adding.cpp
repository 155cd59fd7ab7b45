// Adding one dish to a check of 200 lines, the step a waiter's click runs, followed by the rebuild
// of the order view that shows it. Baseline: the rebuild alone on the same check.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "hall/order_adding.h"
#include "hall/order_view.h"
#include "i18n/apply_language.h"
#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace {

constexpr int kTable = 4;
constexpr int kCheck = 1;
constexpr int kDishes = 40;
const QChar kSeparator = QLatin1Char('.');

// A terminal with a menu of kDishes dishes and a current check of `lines` lines of them, with a
// discount, a percent service charge and the stop list counting dishes.
std::unique_ptr<qv::Terminal> TerminalWithCheck(int lines) {
    auto terminal = std::make_unique<qv::Terminal>();
    qv::UseBuiltInLanguage(terminal->texts, terminal->fixedTexts, qv::kRussianLanguage);
    terminal->SetClock(std::make_unique<qv::FixedClock>(45001.5));
    qv::Settings& s = terminal->settings;
    s.IspolZvuk = false;
    s.CheckBox_NadbObsluz = true;
    s.ServiceChargeKind = qv::kServicePercent;
    s.ServiceChargeValue = 10;
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    auto type = std::make_unique<qv::AListTip>();
    for (int d = 0; d < kDishes; ++d) {
        auto dish = std::make_unique<qv::AListBl>();
        dish->ID = 100 + d;
        dish->Naim_Bl = QStringLiteral("Блюдо номер %1").arg(d);
        dish->Naim_nBl = dish->Naim_Bl;
        dish->Cena = 45.5 + (d % 17) * 12.25;
        dish->Porciy = 150;
        dish->Blud_Isp = true;
        dish->KolSL = 1e9;
        type->Bludi.push_back(std::move(dish));
    }
    terminal->catalogue.DishTypeList.push_back(std::move(type));
    terminal->hall.CurrentTableIndex = kTable;
    terminal->hall.CurrentCheckIndex = kCheck;
    const qv::OrderRef ref = qv::GetOrder(*terminal, kTable, kCheck);
    ref.order->Skidka = 7;
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<qv::AListStolB>();
        qv::FillLineFromDish(*line, *terminal->catalogue.DishTypeList[0]->Bludi[i % kDishes]);
        line->Kol = 1 + (i % 4) * 0.5;
        // Notes keep every line apart, so that the addition searches the whole check.
        line->Prim = qv::kNoteCookLater;
        ref.lines->push_back(std::move(line));
    }
    return terminal;
}

void BM_RebuildOrderViewBaseline(benchmark::State& state) {
    auto terminal = TerminalWithCheck(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const qv::OrderView view = qv::RebuildOrderView(*terminal, true, kSeparator);
        benchmark::DoNotOptimize(view.total);
    }
}
BENCHMARK(BM_RebuildOrderViewBaseline)->Arg(200)->Unit(benchmark::kMicrosecond);

// One dish added (merged into the line the previous round added) and the view rebuilt.
void BM_AddDishAndRebuild(benchmark::State& state) {
    auto terminal = TerminalWithCheck(static_cast<int>(state.range(0)));
    qv::AListBl& dish = *terminal->catalogue.DishTypeList[0]->Bludi[3];
    for (auto _ : state) {
        qv::AListStolB* line = qv::AddDishToOrder(*terminal, dish, true, nullptr, true, 1);
        const qv::OrderView view = qv::RebuildOrderView(*terminal, true, kSeparator);
        benchmark::DoNotOptimize(line);
        benchmark::DoNotOptimize(view.total);
    }
}
BENCHMARK(BM_AddDishAndRebuild)->Arg(200)->Unit(benchmark::kMicrosecond);

// A new line each round: the check grows by one line per addition and is cut back outside timing.
void BM_AddNewLineAndRebuild(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    auto terminal = TerminalWithCheck(lines);
    qv::AListBl& dish = *terminal->catalogue.DishTypeList[0]->Bludi[5];
    qv::AListStol& check = *qv::GetOrder(*terminal, kTable, kCheck).order;
    for (auto _ : state) {
        qv::AListStolB* line = qv::AddDishToOrder(*terminal, dish, false, nullptr, true, 1);
        const qv::OrderView view = qv::RebuildOrderView(*terminal, true, kSeparator);
        benchmark::DoNotOptimize(line);
        benchmark::DoNotOptimize(view.total);
        state.PauseTiming();
        check.PLStol.resize(lines);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddNewLineAndRebuild)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
