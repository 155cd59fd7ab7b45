// Saving and loading the order history of 20 busy days: 20,000 paid orders of ten lines each, with
// the removed dishes, closed days and time sheet of those days. A payment saves the whole history,
// so what matters on the hall thread is its share of the save (building the image and handing it
// to the writer thread); the load runs once at start. Beside them, the steps they are made of are
// measured in the same run: building and parsing the image, the codec, the atomic write and plain
// read of the same bytes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "checks/order_payment.h"
#include "files/lzss.h"
#include "files/order_history.h"
#include "hall/orders/table_board.h"
#include "model/clock.h"
#include "model/terminal.h"
#include "saved_file_steps.h"
#include "storage/local_file_storage.h"

namespace {

constexpr int kDays = 20;
constexpr int kOrdersPerDay = 1000;
constexpr int kLinesPerOrder = 10;
constexpr qv::TDateTime kNow = 45500.5;

const char* const kDishes[] = {"Борщ с пампушками", "Салат «Цезарь»", "Пельмени домашние", "Морс клюквенный",
                               "Стейк рибай",       "Чай чёрный",     "Блины с икрой",     "Капучино"};
const char* const kStaff[] = {"Ольга Иванова", "Дмитрий Петров", "Алексей Смирнов", "Анна Кузнецова"};

std::unique_ptr<qv::AListStolB> Line(int n) {
    auto line = std::make_unique<qv::AListStolB>();
    line->ID = 100 + n % 400;
    line->Naim_nBl = QString::fromUtf8(kDishes[n % 8]);
    line->Naim = line->Naim_nBl;
    line->Kol = 1 + n % 3;
    line->Porc = 250;
    line->EdIzm = QStringLiteral("г");
    line->Cena = 150 + (n * 37) % 900;
    line->Otvets = static_cast<qv::Byte>(n % 3);
    line->OtvKuh = 1 + n % 4;
    if (n % 5 == 0) {
        line->Modif = QStringLiteral("Без лука");
    }
    if (n % 7 == 0) {
        line->PrimK = QStringLiteral("Подать после супа");
    }
    line->CenaKalk = line->Cena / 3;
    return line;
}

// The k-th paid order of a day; `n` numbers the lines.
std::unique_ptr<qv::AListKas> PaidOrder(qv::TDateTime date, int k, int& n) {
    auto order = std::make_unique<qv::AListKas>();
    order->ID_OB = 1 + k % 4;
    order->Naim_OB = QString::fromUtf8(kStaff[k % 4]);
    order->Otvets = qv::kResponsibleWaiter;
    order->Dat = date + 0.45 + (k % kOrdersPerDay) * 0.0005;
    order->NStol = k % 25;
    order->NChek = k + 1;
    order->Klient = static_cast<qv::Byte>(1 + k % 5);
    if (k % 6 == 0) {
        order->Skidka = 10;
        order->Kod = QStringLiteral("1000002");
    }
    for (int l = 0; l < kLinesPerOrder; ++l) {
        order->PLStol->push_back(Line(n++));
        order->Summa += order->PLStol->back()->Cena * order->PLStol->back()->Kol;
    }
    order->Sum_Itg = order->Summa;
    order->Nalich = k % 3 == 0 ? 0 : order->Summa;
    order->KolBl = kLinesPerOrder;
    return order;
}

// A terminal in `folder` whose history holds 20 busy days, all within the days kept at kNow.
std::unique_ptr<qv::Terminal> BusyHistory(const QString& folder) {
    auto terminal = std::make_unique<qv::Terminal>();
    terminal->Paths = qv::ProgramPaths::FromFolder(folder);
    terminal->SetClock(std::make_unique<qv::FixedClock>(kNow));
    qv::CashState& cash = terminal->cash;
    int n = 0;
    for (int day = 0; day < kDays; ++day) {
        const auto date = static_cast<qv::Integer>(kNow) - kDays + 1 + day;
        for (int k = 0; k < kOrdersPerDay; ++k) {
            cash.CashHistoryList.push_back(PaidOrder(date, k, n));
        }
        for (int r = 0; r < 20; ++r) {
            auto removed = std::make_unique<qv::AListUdalBl>();
            removed->ID = 100 + r;
            removed->DatUdl = date + 0.5 + r * 0.01;
            removed->NaimBl = QString::fromUtf8(kDishes[r % 8]);
            removed->Kol = 1;
            removed->Kto = QString::fromUtf8(kStaff[r % 4]);
            removed->Prim = QStringLiteral("Гость отказался");
            cash.RemovedDishList.push_back(std::move(removed));
        }
        auto closed = std::make_unique<qv::AListZDen>();
        closed->KasDen = date;
        closed->VremZkr = date + 0.98;
        closed->Chekov = kOrdersPerDay;
        closed->Zakril = QString::fromUtf8(kStaff[0]);
        cash.CashDayList.push_back(std::move(closed));
        for (const char* name : kStaff) {
            auto shift = std::make_unique<qv::AListTabelVrem>();
            shift->Naim_OB = QString::fromUtf8(name);
            shift->DatRegP = date + 0.4;
            shift->DatRegU = date + 0.99;
            cash.TimeSheetList.push_back(std::move(shift));
        }
    }
    return terminal;
}

// One busy history and its saved file, shared by the benchmarks.
qv::bench::SavedFile& Saved() {
    static qv::bench::SavedFile file;
    if (!file.terminal) {
        file.terminal = BusyHistory(file.folder.path());
        qv::LocalFileStorage storage;
        // The first booking after the start writes every entry.
        storage.BookPayment(*file.terminal, *file.terminal->cash.CashHistoryList.back());
        storage.Flush();
        file.path = qv::OrderHistoryFilePath(*file.terminal);
        file.image = qv::BuildOrderHistoryImage(file.terminal->cash);
        file.packed = qv::LzssCompress(file.image, qv::kLzssFileLevel).stream;
    }
    return file;
}

// A payment booked in the ledger of the files: a paid order joins the history, the hall thread
// hands what changed to the writer thread, which puts the image together, and the data file is
// written. With `wholeSave` the timing runs until the writer has put the file in place; without
// it, only the hall thread's share is timed and the writer's work is waited for outside. The
// storage's first save, which writes every entry, is made before the timing: the program makes it
// at the first payment after the start.
void SaveThroughTheStorage(benchmark::State& state, bool wholeSave) {
    int n = 0;
    int k = kDays * kOrdersPerDay;
    qv::bench::TimeSaveThroughStorage(
        state, Saved(), wholeSave, [&n, &k](qv::LocalFileStorage& storage, qv::Terminal& terminal) {
            terminal.cash.CashHistoryList.push_back(PaidOrder(kNow, k++, n));
            storage.BookPayment(terminal, *terminal.cash.CashHistoryList.back());
        });
}

void BM_HistorySaveHallThreadShare(benchmark::State& state) {
    SaveThroughTheStorage(state, false);
}

void BM_HistorySaveWhole(benchmark::State& state) {
    SaveThroughTheStorage(state, true);
}

// The load at start, ageing included (nothing is old enough to go).
void BM_LoadOrderHistory(benchmark::State& state) {
    qv::bench::TimeLoadIntoNewTerminal(
        state, Saved(),
        [](qv::Terminal& terminal) {
            return qv::LoadOrderHistory(terminal).outcome == qv::OrderHistoryLoadOutcome::Loaded &&
                   terminal.cash.CashHistoryList.size() >= kDays * kOrdersPerDay;  // the saves above add some
        },
        [](qv::Terminal& terminal) { terminal.SetClock(std::make_unique<qv::FixedClock>(kNow)); });
}

// The steps of a save: cutting the strings and building the image, then the codec and the write.
void BM_PrepareAndBuildImage(benchmark::State& state) {
    const qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::TakeOrderHistorySnapshot(*file.terminal));
    }
}

// The steps of a load: reading the bytes and the codec, then parsing the image.
void BM_ParseImage(benchmark::State& state) {
    const qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::ParseOrderHistoryImage(file.image));
    }
}

// A whole payment of a 30-line order on the hall thread, from "Оплатить" to a free table, while the
// history holds the busy days: figures, booking, the history copy, the table-state, history and data
// saves handed over. The writer's work is waited for outside the timing.
void BM_PayOrderWithBusyHistory(benchmark::State& state) {
    QTemporaryDir folder;  // a history of its own: the other benchmarks read the shared one as saved
    const std::unique_ptr<qv::Terminal> owner = BusyHistory(folder.path());
    qv::Terminal& terminal = *owner;
    terminal.settings.CheckBox_COb = false;  // no client check question, no printer
    terminal.settings.CheckBox_COb2 = false;
    terminal.settings.CheckBox_IspSposOpl = false;  // paid in cash without the dialog
    qv::LocalFileStorage storage;
    terminal.services.ConnectStorage(&storage);
    // The first booking after the start writes every entry.
    storage.BookPayment(terminal, *terminal.cash.CashHistoryList.back());
    storage.Flush();
    int n = 0;
    qv::CheckTabStrip strip;
    for (auto _ : state) {
        state.PauseTiming();
        qv::AListStol& order = *terminal.hall.TableList[0]->PLStol[0];
        for (int i = 0; i < 30; ++i) {
            order.PLStol.push_back(Line(n++));
        }
        order.NChek = n;
        state.ResumeTiming();
        if (qv::PayOrder(terminal, 0, 0) != qv::PaymentOutcome::Paid) {
            state.SkipWithError("the order was not paid");
            break;
        }
        state.PauseTiming();
        storage.Flush();
        state.ResumeTiming();
    }
    terminal.services.ConnectStorage(static_cast<qv::LocalFileStorage*>(nullptr));
}

BENCHMARK(BM_PayOrderWithBusyHistory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_HistorySaveHallThreadShare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistorySaveWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrepareAndBuildImage)->Unit(benchmark::kMillisecond);
const bool kSaveStepsRegistered = qv::bench::RegisterSaveSteps(&Saved);
BENCHMARK(BM_LoadOrderHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseImage)->Unit(benchmark::kMillisecond);
const bool kLoadStepsRegistered = qv::bench::RegisterLoadSteps(&Saved);

}  // namespace
