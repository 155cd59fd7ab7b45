// The rebuild of the current check's view, the step every change of an order ends with, on a
// check of 200 lines with a discount and a service charge. Baseline: the order totals alone on the
// same check, the money arithmetic the rebuild cannot do without.
#include <benchmark/benchmark.h>

#include <memory>

#include "current_check.h"
#include "hall/orders/order_view.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace {

using qv::bench::kSeparator;

// A terminal whose current check holds `lines` lines of varied dishes, quantities, notes and
// discounts.
std::unique_ptr<qv::Terminal> TerminalWithCheck(int lines) {
    auto terminal = qv::bench::TerminalWithCurrentCheck();
    qv::OwnedList<qv::AListStolB>& check = qv::bench::CurrentCheck(*terminal).PLStol;
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<qv::AListStolB>();
        line->ID = 100 + i;
        line->Naim = QStringLiteral("Блюдо номер %1").arg(i);
        line->Naim_nBl = line->Naim;
        line->Kol = 1 + (i % 4) * 0.5;
        line->Porc = 150;
        line->EdIzm = QStringLiteral("г");
        line->Cena = 45.5 + (i % 17) * 12.25;
        line->Otvets = static_cast<qv::Byte>(i % 4);
        line->Prim = static_cast<qv::Byte>(i % 8);
        line->NotSkid = i % 9 == 0;
        line->PostSkid = i % 11 == 0 ? 5 : 0;
        line->Modif = i % 5 == 0 ? QStringLiteral("без лука") : QString();
        check.push_back(std::move(line));
    }
    return terminal;
}

void BM_OrderTotalsBaseline(benchmark::State& state) {
    auto terminal = TerminalWithCheck(static_cast<int>(state.range(0)));
    qv::AListStol& check = qv::bench::CurrentCheck(*terminal);
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::OrderTotals(terminal->settings, check, kSeparator));
    }
}
BENCHMARK(BM_OrderTotalsBaseline)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RebuildOrderView(benchmark::State& state) {
    auto terminal = TerminalWithCheck(static_cast<int>(state.range(0)));
    qv::bench::RebuildOrderViewEachTime(state, *terminal);
}
BENCHMARK(BM_RebuildOrderView)->Arg(200)->Unit(benchmark::kMicrosecond);
// The rebuild together with every cell text and row colour the order list shows.
void BM_RebuildOrderViewWithTexts(benchmark::State& state) {
    auto terminal = TerminalWithCheck(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const qv::OrderView view = qv::RebuildOrderView(*terminal, true, kSeparator);
        for (const qv::OrderViewRow& row : view.rows) {
            benchmark::DoNotOptimize(qv::OrderRowTexts(*terminal, row, kSeparator));
            benchmark::DoNotOptimize(qv::OrderRowBackground(terminal->settings, row));
        }
    }
}
BENCHMARK(BM_RebuildOrderViewWithTexts)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
