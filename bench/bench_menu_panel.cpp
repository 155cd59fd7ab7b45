// The menu panel's data for a large menu: 5,000 dishes in 60 types. Building the panel (type list,
// the dishes of every type with their item texts), the menu search over the whole catalogue, and the
// panel widget showing a type. Baseline: copying every dish name into a list, the least any of them
// does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <memory>

#include "hall/menu/menu_panel.h"
#include "hall/menu/menu_search.h"
#include "i18n/apply_language.h"
#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/terminal.h"
#include "ui/hall/menu_panel_view.h"

namespace {

constexpr int kTypes = 60;
constexpr int kDishes = 5000;

// A terminal in the hall with `kDishes` dishes spread over `kTypes` types; every tenth dish and
// every fifteenth type is switched off.
std::unique_ptr<qv::Terminal> TerminalWithMenu() {
    auto terminal = std::make_unique<qv::Terminal>();
    qv::UseBuiltInLanguage(terminal->texts, terminal->fixedTexts, qv::kRussianLanguage);
    terminal->run.CurrentMode = 1;
    terminal->settings.CheckBox_DobCenaLB = true;
    for (int t = 0; t < kTypes; ++t) {
        auto type = std::make_unique<qv::AListTip>();
        type->ID = t + 1;
        type->Naim_Tip = QStringLiteral("Раздел меню %1").arg(t + 1);
        type->Tip_Isp = t % 15 != 14;
        terminal->catalogue.DishTypeList.push_back(std::move(type));
    }
    for (int d = 0; d < kDishes; ++d) {
        auto dish = std::make_unique<qv::AListBl>();
        dish->ID = d + 1;
        dish->Naim_Bl = QStringLiteral("Блюдо дня номер %1").arg(d + 1);
        dish->Naim_nBl = dish->Naim_Bl;
        dish->Strih = QStringLiteral("46%1").arg(d + 1, 8, 10, QLatin1Char('0'));
        dish->Cena = 50 + (d % 97) * 7.5;
        dish->Blud_Isp = d % 10 != 9;
        terminal->catalogue.DishTypeList[d % kTypes]->Bludi.push_back(std::move(dish));
    }
    return terminal;
}

void BM_DishNamesBaseline(benchmark::State& state) {
    const auto terminal = TerminalWithMenu();
    for (auto _ : state) {
        QStringList names;
        for (const auto& type : terminal->catalogue.DishTypeList) {
            for (const auto& dish : type->Bludi) {
                names << dish->Naim_Bl;
            }
        }
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_DishNamesBaseline)->Unit(benchmark::kMillisecond);

// The type list and, for every type in turn, its shown dishes and their texts.
void BM_PanelDataAllTypes(benchmark::State& state) {
    const auto terminal = TerminalWithMenu();
    for (auto _ : state) {
        const QStringList types = qv::TypeListItems(*terminal);
        qsizetype texts = 0;
        for (int item = 0; item < types.size(); ++item) {
            const qv::ShownDishList shown = qv::TypeDishes(*terminal, item);
            texts += qv::DishItemTexts(terminal->settings, shown).size();
            benchmark::DoNotOptimize(qv::MenuStatusText(*terminal, item));
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_PanelDataAllTypes)->Unit(benchmark::kMillisecond);

void BM_SearchDishes(benchmark::State& state) {
    const auto terminal = TerminalWithMenu();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::SearchDishes(*terminal, QStringLiteral("НОМЕР 1")));
    }
}
BENCHMARK(BM_SearchDishes)->Unit(benchmark::kMillisecond);

// The panel widget showing each type in turn (type list filled once per round).
void BM_PanelViewFill(benchmark::State& state) {
    const auto terminal = TerminalWithMenu();
    qv::MenuPanelView view(*terminal);
    view.resize(700, 600);
    const int types = view.typeList()->count();
    for (auto _ : state) {
        view.FillTypeList(0);
        for (int item = 0; item < types; ++item) {
            view.typeList()->setCurrentRow(item);
            view.ShowTypeDishes();
        }
    }
}
BENCHMARK(BM_PanelViewFill)->Unit(benchmark::kMillisecond);

}  // namespace
