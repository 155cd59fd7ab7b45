// Closing a busy cash day: 2,000 paid orders of five lines each (10,000 lines) in the drawer and in
// the history, closed with the real file storage in a temporary program folder and the closing
// report made as the spreadsheet of the report folder. Timed from the button to the finished
// record and report file: adding the day up, the history, table state and data saves handed to
// the writer, the report's lists, the workbook written. The baseline in the same run is one plain
// pass over the drawer (every record's cash and every line's amount).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "cashdesk/cash_day_closing.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/terminal.h"
#include "storage/local_file_storage.h"
#include "support/scripted_prompts.h"

namespace {

constexpr int kOrders = 2000;
constexpr int kLinesPerOrder = 5;
constexpr int kDishCount = 40;
constexpr qv::TDateTime kNow = 45500.95;

const char* const kDishes[] = {"Борщ с пампушками", "Салат «Цезарь»", "Пельмени домашние", "Морс клюквенный",
                               "Стейк рибай",       "Чай чёрный",     "Блины с икрой",     "Капучино"};
const char* const kStaff[] = {"Ольга Иванова", "Дмитрий Петров", "Алексей Смирнов", "Анна Кузнецова"};

std::unique_ptr<qv::AListKas> PaidOrder(int k, int& n) {
    auto order = std::make_unique<qv::AListKas>();
    order->Naim_OB = QString::fromUtf8(kStaff[k % 4]);
    order->Dat = std::floor(kNow) + 0.40 + k * (0.5 / kOrders);
    order->NStol = k % 25;
    order->NChek = k + 1;
    order->Klient = static_cast<qv::Byte>(1 + k % 5);
    order->Skidka = k % 6 == 0 ? 10 : 0;
    order->Obsluz = k % 4 == 0 ? 50 : 0;
    for (int l = 0; l < kLinesPerOrder; ++l, ++n) {
        auto line = std::make_unique<qv::AListStolB>();
        line->ID = 1 + n % kDishCount;
        line->Naim = QString::fromUtf8(kDishes[n % 8]) + QStringLiteral(" %1").arg(line->ID);
        line->Kol = 1 + n % 3;
        line->Cena = 150 + (line->ID * 37) % 900;
        line->Otvets = static_cast<qv::Byte>(n % 3);
        line->NotSkid = n % 7 == 0;
        order->Summa += line->Cena * line->Kol;
        order->PLStol->push_back(std::move(line));
    }
    order->SumSkid = order->Summa * order->Skidka / 100;
    order->Sum_Itg = order->Summa - order->SumSkid + order->Obsluz;
    order->Nalich = k % 3 == 0 ? 0 : order->Sum_Itg;
    return order;
}

std::unique_ptr<qv::AListKas> Copy(const qv::AListKas& record) {
    auto copy = std::make_unique<qv::AListKas>(record);
    copy->PLStol = std::make_shared<qv::OwnedList<qv::AListStolB>>();
    for (const auto& line : *record.PLStol) {
        copy->PLStol->push_back(std::make_unique<qv::AListStolB>(*line));
    }
    return copy;
}

struct BusyDay {
    QTemporaryDir folder;
    QTemporaryDir home;
    qv::Terminal terminal;
    qv::test::ScriptedPrompts prompts;
    qv::LocalFileStorage storage;
    std::vector<std::unique_ptr<qv::AListKas>> orders;

    BusyDay() {
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        terminal.Paths = qv::ProgramPaths::FromFolder(folder.path());
        terminal.SetClock(std::make_unique<qv::FixedClock>(kNow));
        terminal.SetPrompts(&prompts);
        terminal.services.ConnectStorage(&storage);
        qv::UseBuiltInLanguage(terminal.texts, terminal.fixedTexts, qv::kRussianLanguage);
        qv::Settings& s = terminal.settings;
        s.CheckBox_IstorZakz = true;
        s.Panel_IspDanBO = true;
        s.ReportsToScreen = true;
        s.IspolZvuk = false;
        s.Pok_Predupr = false;
        for (const char* name : kStaff) {
            auto member = std::make_unique<qv::AListOB>();
            member->Naim_OB = QString::fromUtf8(name);
            terminal.catalogue.StaffList.push_back(std::move(member));
        }
        int n = 0;
        for (int k = 0; k < kOrders; ++k) {
            orders.push_back(PaidOrder(k, n));
            terminal.cash.CashHistoryList.push_back(Copy(*orders.back()));
        }
    }
    ~BusyDay() {
        terminal.services.ConnectStorage(static_cast<qv::LocalFileStorage*>(nullptr));
        terminal.SetPrompts(nullptr);
    }
    // The day open again: its orders in the drawer, no day closed, the answers of one closing.
    void Reopen() {
        terminal.cash.CashDayList.clear();
        terminal.cash.CashList.clear();
        for (const auto& order : orders) {
            terminal.cash.CashList.push_back(Copy(*order));
        }
        prompts.yesNoAnswers = {true};
        prompts.closingAnswers = {
            qv::CashDayClosingChoice{QStringLiteral("Ольга"), static_cast<qv::Integer>(kNow), 1}};
        prompts.openedDocuments.clear();
    }
};

void BM_CloseBusyDay(benchmark::State& state) {
    BusyDay day;
    for (auto _ : state) {
        state.PauseTiming();
        day.storage.Flush();
        day.Reopen();
        state.ResumeTiming();
        if (qv::CloseCashDay(day.terminal, [](int) {}) == nullptr ||
            day.prompts.openedDocuments.size() != 1) {
            state.SkipWithError("the day was not closed with its report file");
            return;
        }
    }
    day.storage.Flush();
    state.counters["orders"] = kOrders;
}
BENCHMARK(BM_CloseBusyDay)->Unit(benchmark::kMillisecond);

// Baseline: one pass over the drawer, every record's cash and every line's amount.
void BM_DrawerPass(benchmark::State& state) {
    BusyDay day;
    day.Reopen();
    for (auto _ : state) {
        double total = 0;
        for (const auto& record : day.terminal.cash.CashList) {
            total += record->Nalich;
            for (const auto& line : *record->PLStol) {
                total += line->Cena * line->Kol;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DrawerPass)->Unit(benchmark::kMillisecond);

}  // namespace
