// Saving and loading the table-state file of a full hall: all 300 tables with two open checks of
// ten lines each, and a cash drawer of 200 paid checks. Beside the whole save and load, the steps
// they are made of (building and parsing the image, the codec, the atomic write and plain read of
// the same bytes) are measured in the same run, and the half-minute save of a hall that did not
// change, which compares instead of writing. The save through the terminal's storage is measured
// twice: the hall thread's share (the snapshot and the hand-over to the writer thread) and the
// whole save until the writer has put the file in place.
#include <benchmark/benchmark.h>

#include <memory>

#include "files/lzss.h"
#include "files/table_state.h"
#include "model/terminal.h"
#include "saved_file_steps.h"
#include "storage/local_file_storage.h"

namespace {

constexpr int kTables = 300;
constexpr int kChecksPerTable = 2;
constexpr int kLinesPerCheck = 10;
constexpr int kCashEntries = 200;

const char* const kDishes[] = {"Борщ с пампушками", "Салат «Цезарь»", "Пельмени домашние", "Морс клюквенный",
                               "Стейк рибай",       "Чай чёрный",     "Блины с икрой",     "Капучино"};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

std::unique_ptr<qv::AListStolB> Line(int n) {
    auto line = std::make_unique<qv::AListStolB>();
    line->ID = 100 + n % 400;
    line->Naim_nBl = Utf8(kDishes[n % 8]);
    line->Naim = line->Naim_nBl;
    line->Kol = 1 + n % 3;
    line->Porc = 250;
    line->EdIzm = QStringLiteral("г");
    line->Cena = 150 + (n * 37) % 900;
    line->Otvets = static_cast<qv::Byte>(n % 3);
    line->OtvKuh = 1 + n % 4;
    line->Prim = static_cast<qv::Byte>(n % 8);
    if (n % 5 == 0) {
        line->Modif = QStringLiteral("Без лука");
    }
    if (n % 7 == 0) {
        line->PrimK = QStringLiteral("Подать после супа");
    }
    line->BilPet = n % 2;
    line->CenaKalk = line->Cena / 3;
    return line;
}

// A terminal whose whole hall is taken, in the program folder `folder`.
std::unique_ptr<qv::Terminal> FullHall(const QString& folder) {
    auto terminal = std::make_unique<qv::Terminal>();
    terminal->Paths = qv::ProgramPaths::FromFolder(folder);
    terminal->settings.CheckBox_HranKas = true;
    terminal->settings.CheckBox_IstorZakz = false;
    int n = 0;
    for (int t = 0; t < kTables; ++t) {
        terminal->hall.TableList[t]->Prim = t % 10 == 0 ? QStringLiteral("У окна") : QString();
        for (int c = 0; c < kChecksPerTable; ++c) {
            qv::AListStol& check = *terminal->hall.TableList[t]->PLStol[c];
            check.Naim_OB = QStringLiteral("Официант %1").arg(t % 12 + 1);
            check.Otvets = qv::kResponsibleWaiter;
            check.NChek = t * kChecksPerTable + c + 1;
            check.Klient = static_cast<qv::Byte>(1 + t % 6);
            check.Obsluz = 10 * (t % 5);
            for (int k = 0; k < kLinesPerCheck; ++k) {
                check.PLStol.push_back(Line(n++));
            }
        }
    }
    for (int e = 0; e < kCashEntries; ++e) {
        auto entry = std::make_unique<qv::AListKas>();
        entry->ID_OB = 1 + e % 12;
        entry->Naim_OB = QStringLiteral("Официант %1").arg(e % 12 + 1);
        entry->Dat = 45500 + e * 0.002;
        entry->NStol = e % 300 + 1;
        entry->NChek = 1000 + e;
        entry->Summa = 1500 + e;
        entry->Sum_Itg = entry->Summa;
        entry->Nalich = 2000;
        entry->Sdacha = 500 - e;
        for (int k = 0; k < 4; ++k) {
            entry->PLStol->push_back(Line(n++));
        }
        terminal->cash.CashList.push_back(std::move(entry));
    }
    return terminal;
}

// One full hall and its saved file, shared by the benchmarks.
qv::bench::SavedFile& Saved() {
    static qv::bench::SavedFile file;
    if (!file.terminal) {
        file.terminal = FullHall(file.folder.path());
        file.terminal->run.TableStateDirty = true;
        qv::SaveTableState(*file.terminal);
        file.path = qv::TableStateFilePath(*file.terminal);
        file.image = qv::BuildTableStateImage(*file.terminal);
        file.packed = qv::LzssCompress(file.image, qv::kLzssFileLevel).stream;
    }
    return file;
}

// A save after a change: the counter moves each time, so the file is written every time.
void BM_SaveTableState(benchmark::State& state) {
    qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        ++file.terminal->settings.CurrentCheckNumber;
        file.terminal->run.TableStateDirty = true;
        if (qv::SaveTableState(*file.terminal) != qv::TableStateSaveOutcome::Saved) {
            state.SkipWithError("the table state was not saved");
        }
    }
    qv::bench::ReportFileSizes(state, file);
}

// The half-minute tick of a hall where nothing changed: built, packed, compared, not written.
void BM_SaveUnchangedTableState(benchmark::State& state) {
    qv::bench::SavedFile& file = Saved();
    file.terminal->run.TableStateDirty = true;
    qv::SaveTableState(*file.terminal);
    for (auto _ : state) {
        file.terminal->run.TableStateDirty = true;
        if (qv::SaveTableState(*file.terminal) != qv::TableStateSaveOutcome::Unchanged) {
            state.SkipWithError("an unchanged hall was written");
        }
    }
}

// A save after a change through the storage: the hall thread takes the snapshot and hands it to
// the writer thread. With `wholeSave` the timing runs until the writer has put the file in place;
// without it, only the hall thread's share is timed and the writer's work is waited for outside.
void SaveThroughTheStorage(benchmark::State& state, bool wholeSave) {
    qv::bench::SavedFile& fixture = Saved();
    qv::bench::TimeSaveThroughStorage(state, fixture, wholeSave,
                                      [](qv::LocalFileStorage& storage, qv::Terminal& terminal) {
                                          ++terminal.settings.CurrentCheckNumber;
                                          storage.WriteAllChecks(terminal);
                                      });
    if (fixture.terminal->run.TableStateDirty) {
        state.SkipWithError("a snapshot was not written");
    }
}

void BM_StorageSaveHallThreadShare(benchmark::State& state) {
    SaveThroughTheStorage(state, false);
}

void BM_StorageSaveWhole(benchmark::State& state) {
    SaveThroughTheStorage(state, true);
}

void BM_LoadTableState(benchmark::State& state) {
    qv::bench::TimeLoadIntoNewTerminal(
        state, Saved(),
        [](qv::Terminal& terminal) {
            return qv::LoadTableState(terminal).outcome == qv::TableStateLoadOutcome::Loaded;
        },
        [](qv::Terminal& terminal) { terminal.settings.CheckBox_IstorZakz = false; });
}

// The steps of a save: the image, then the codec and the atomic write.
void BM_BuildImage(benchmark::State& state) {
    const qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::BuildTableStateImage(*file.terminal));
    }
}

// The steps of a load: reading the bytes and the codec, then parsing the image.
void BM_ParseImage(benchmark::State& state) {
    const qv::bench::SavedFile& file = Saved();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qv::ParseTableStateImage(file.image));
    }
}

BENCHMARK(BM_SaveTableState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveUnchangedTableState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorageSaveHallThreadShare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StorageSaveWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildImage)->Unit(benchmark::kMillisecond);
const bool kSaveStepsRegistered = qv::bench::RegisterSaveSteps(&Saved);
BENCHMARK(BM_LoadTableState)->Unit(benchmark::kMillisecond);
const bool kLoadStepsRegistered = qv::bench::RegisterLoadSteps(&Saved);
BENCHMARK(BM_ParseImage)->Unit(benchmark::kMillisecond);

}  // namespace
