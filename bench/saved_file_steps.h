#pragma once

// A terminal's file saved once into a temporary folder, and the steps every save and load of such a
// file is made of, timed on its bytes beside the whole save and load: the codec both ways, the atomic
// write of the same bytes and their plain read. The step benchmarks are registered under the same
// names in each file's program, so their figures line up from one file to the next.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "files/atomic_file.h"
#include "files/lzss.h"
#include "model/terminal.h"
#include "storage/local_file_storage.h"

namespace qv::bench {

struct SavedFile {
    QTemporaryDir folder;
    std::unique_ptr<Terminal> terminal;
    QString path;                     // the file the terminal saved
    QByteArray image;                 // the file's content before the codec
    QByteArray packed;                // and after it
    AtomicWriteOptions writeOptions;  // as the save writes the file
};

using SavedFileSource = SavedFile& (*)();

inline void ReportFileSizes(benchmark::State& state, const SavedFile& file) {
    state.counters["image_bytes"] = static_cast<double>(file.image.size());
    state.counters["file_bytes"] = static_cast<double>(file.packed.size());
}

// The whole load of the file into a new terminal, which is made (`prepare` sets what a terminal
// has before it loads) and dropped outside the timing; `load` says whether the file loaded.
template <class Load, class Prepare>
void TimeLoadIntoNewTerminal(benchmark::State& state, const SavedFile& file, Load load, Prepare prepare) {
    for (auto _ : state) {
        state.PauseTiming();
        auto terminal = std::make_unique<Terminal>();
        terminal->Paths = file.terminal->Paths;
        prepare(*terminal);
        state.ResumeTiming();
        if (!load(*terminal)) {
            state.SkipWithError("the file did not load");
            break;
        }
        state.PauseTiming();
        terminal.reset();
        state.ResumeTiming();
    }
    ReportFileSizes(state, file);
}

// A save after a change through the terminal's storage: `save(storage, terminal)` takes the
// snapshot and hands it to the writer thread. With `wholeSave` the timing runs until the writer has
// put the file in place; without it, only the calling thread's share is timed and the writer's
// work is waited for outside. One save before the timing stands for the storage's first save after
// the start, which may do more than the ones that follow.
template <class Save>
void TimeSaveThroughStorage(benchmark::State& state, SavedFile& file, bool wholeSave, Save save) {
    LocalFileStorage storage;
    save(storage, *file.terminal);
    storage.Flush();
    const int before = storage.writer().writesCarriedOut();
    for (auto _ : state) {
        save(storage, *file.terminal);
        if (!wholeSave) {
            state.PauseTiming();
        }
        storage.Flush();
        if (!wholeSave) {
            state.ResumeTiming();
        }
    }
    if (storage.writer().writesCarriedOut() - before != static_cast<int>(state.iterations())) {
        state.SkipWithError("a snapshot was not written");
    }
    ReportFileSizes(state, file);
}

// The save's steps after the image is built: the codec and the atomic write.
inline bool RegisterSaveSteps(SavedFileSource source) {
    benchmark::RegisterBenchmark("BM_CompressImage", [source](benchmark::State& state) {
        const SavedFile& file = source();
        for (auto _ : state) {
            benchmark::DoNotOptimize(LzssCompress(file.image, kLzssFileLevel));
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_AtomicWriteOfTheSameBytes", [source](benchmark::State& state) {
        SavedFile& file = source();
        const QString path = file.folder.filePath(QStringLiteral("baseline.bin"));
        for (auto _ : state) {
            benchmark::DoNotOptimize(WriteFileAtomically(path, file.packed, file.writeOptions));
        }
    })->Unit(benchmark::kMillisecond);
    return true;
}

// The load's steps before the image is parsed: the plain read and the codec.
inline bool RegisterLoadSteps(SavedFileSource source) {
    benchmark::RegisterBenchmark("BM_ReadTheSameBytes", [source](benchmark::State& state) {
        const SavedFile& file = source();
        for (auto _ : state) {
            QFile bytes(file.path);
            bytes.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(bytes.readAll());
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DecompressImage", [source](benchmark::State& state) {
        const SavedFile& file = source();
        for (auto _ : state) {
            benchmark::DoNotOptimize(LzssDecompress(file.packed));
        }
    })->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace qv::bench
