// Adding one dish to a check of 200 lines, the step a waiter's click runs, followed by the rebuild
// of the order view that shows it. Baseline: the rebuild alone on the same check.
#include <benchmark/benchmark.h>

#include <memory>

#include "current_check.h"
#include "hall/orders/order_adding.h"
#include "hall/orders/order_view.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace {

using qv::bench::kSeparator;
constexpr int kDishes = 40;

// A terminal with a menu of kDishes dishes and a current check of `lines` lines of them, with the
// stop list counting dishes.
std::unique_ptr<qv::Terminal> TerminalWithCheck(int lines) {
    auto terminal = qv::bench::TerminalWithCurrentCheck();
    terminal->SetClock(std::make_unique<qv::FixedClock>(45001.5));
    qv::Settings& s = terminal->settings;
    s.IspolZvuk = false;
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
    qv::OwnedList<qv::AListStolB>& check = qv::bench::CurrentCheck(*terminal).PLStol;
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<qv::AListStolB>();
        qv::FillLineFromDish(*line, *terminal->catalogue.DishTypeList[0]->Bludi[i % kDishes]);
        line->Kol = 1 + (i % 4) * 0.5;
        // Notes keep every line apart, so that the addition searches the whole check.
        line->Prim = qv::kNoteCookLater;
        check.push_back(std::move(line));
    }
    return terminal;
}

void BM_RebuildOrderViewBaseline(benchmark::State& state) {
    auto terminal = TerminalWithCheck(static_cast<int>(state.range(0)));
    qv::bench::RebuildOrderViewEachTime(state, *terminal);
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
    qv::AListStol& check = qv::bench::CurrentCheck(*terminal);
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
