#pragma once

// The check the order benchmarks work on: the current check of a terminal in Russian, with a 7 %
// order discount and a 10 % service charge, and the rebuild of its order view that every change of
// an order ends with.
#include <benchmark/benchmark.h>

#include <QChar>
#include <memory>

#include "hall/orders/order_view.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv::bench {

inline constexpr int kCheckTable = 4;
inline constexpr int kCheckIndex = 1;
inline const QChar kSeparator = QLatin1Char('.');

inline AListStol& CurrentCheck(Terminal& terminal) {
    return *GetOrder(terminal, kCheckTable, kCheckIndex).order;
}

// A terminal whose current check is still empty; the benchmark fills it.
inline std::unique_ptr<Terminal> TerminalWithCurrentCheck() {
    auto terminal = std::make_unique<Terminal>();
    UseBuiltInLanguage(terminal->texts, terminal->fixedTexts, kRussianLanguage);
    Settings& s = terminal->settings;
    s.CheckBox_NadbObsluz = true;
    s.ServiceChargeKind = kServicePercent;
    s.ServiceChargeValue = 10;
    terminal->hall.CurrentTableIndex = kCheckTable;
    terminal->hall.CurrentCheckIndex = kCheckIndex;
    CurrentCheck(*terminal).Skidka = 7;
    return terminal;
}

// The order view of the current check rebuilt once per iteration.
inline void RebuildOrderViewEachTime(benchmark::State& state, Terminal& terminal) {
    for (auto _ : state) {
        const OrderView view = RebuildOrderView(terminal, true, kSeparator);
        benchmark::DoNotOptimize(view.total);
    }
}

}  // namespace qv::bench
