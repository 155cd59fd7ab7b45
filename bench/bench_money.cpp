// Money rounding and order totals, the arithmetic behind every rebuild of the order view. The
// baseline is plain std::round to cents on the same values; the system separator is timed apart
// because every call that is not given a separator asks the locale for it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/money.h"
#include "model/records.h"
#include "model/settings.h"

namespace {

// A thousand amounts from -300.0 upward in steps of 1.3751, so i = 0 gives -300.0 and i = 999
// gives about 1073.72; the set mixes negative and positive values with digits past the cents.
std::vector<double> Amounts() {
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) {
        values.push_back(i * 1.3751 - 300.0);
    }
    return values;
}

qv::AListStol OrderOfLines(int count) {
    qv::AListStol order;
    order.Skidka = 10;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<qv::AListStolB>();
        line->Kol = 1 + (i % 3) * 0.5;
        line->Cena = 49.9 + i;
        line->NotSkid = i % 7 == 0;
        line->PostSkid = static_cast<qv::Byte>(i % 5 == 0 ? 5 : 0);
        line->Prim = static_cast<qv::Byte>(i % 4 == 0 ? qv::kNoteTakeAway : 0);
        order.PLStol.push_back(std::move(line));
    }
    return order;
}

// The floor for the rounding benchmarks: one multiply, one round and one divide per value.
void BM_Baseline_StdRoundToCents(benchmark::State& state) {
    const std::vector<double> values = Amounts();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::round(value * 100) / 100);
        }
    }
    // Items count single values, so the rate is per amount and compares directly with the two
    // RoundMoney benchmarks.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_Baseline_StdRoundToCents);

void BM_RoundMoney_GivenSeparator(benchmark::State& state) {
    const qv::Settings settings;
    const std::vector<double> values = Amounts();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(qv::RoundMoney(settings, value, QLatin1Char(',')));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_RoundMoney_GivenSeparator);

void BM_RoundMoney_SystemSeparator(benchmark::State& state) {
    const qv::Settings settings;
    const std::vector<double> values = Amounts();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(qv::RoundMoney(settings, value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_RoundMoney_SystemSeparator);

void BM_ReadNumber(benchmark::State& state) {
    // The texts mix integers, comma and point decimals, a sign, letters, an exponent and a percent
    // sign, all read with the point as separator.
    const std::vector<QString> texts{"150", "12,5", "12.5", "-3", "abc", "1e3", "15%", "0,001"};
    for (auto _ : state) {
        for (const QString& text : texts) {
            benchmark::DoNotOptimize(qv::ReadNumber(text, QLatin1Char('.')));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ReadNumber);

void BM_OrderTotals(benchmark::State& state) {
    qv::Settings settings;
    settings.CheckBox_NadbObsluz = true;
    // The order is built once outside the timing; range(0) is its number of lines.
    qv::AListStol order = OrderOfLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::OrderTotals(settings, order, QLatin1Char(',')));
    }
    // Items count lines, so the 10 and 100 line runs report a per-line rate that shows how the
    // totals scale.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderTotals)->Arg(10)->Arg(100);

}  // namespace
