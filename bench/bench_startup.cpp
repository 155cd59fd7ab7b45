// Time from process start to the first shown main window, offscreen, on an empty program folder
// and on a folder a previous run has already written to.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <csignal>

#include "support/program_process.h"

namespace {

void RunOnce(benchmark::State& state, const QString& home) {
    qv::test::ProgramProcess program(home);
    QElapsedTimer clock;
    clock.start();
    program.start();
    if (!program.waitUntilReady(60000)) {
        state.SkipWithError("the program did not report its window shown");
        return;
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    program.sendSignal(SIGTERM);
    program.waitForExit(10000);
}

void BM_StartToFirstWindow_EmptyFolder(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir home;
        RunOnce(state, home.path());
    }
}
BENCHMARK(BM_StartToFirstWindow_EmptyFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartToFirstWindow_UsedFolder(benchmark::State& state) {
    QTemporaryDir home;
    {
        qv::test::ProgramProcess warmUp(home.path());
        warmUp.start();
        warmUp.waitUntilReady(60000);
        warmUp.sendSignal(SIGTERM);
        warmUp.waitForExit(10000);
    }
    for (auto _ : state) {
        RunOnce(state, home.path());
    }
}
BENCHMARK(BM_StartToFirstWindow_UsedFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// From SIGTERM to the end of the process: the close path saves the data file, the table state
// and the log entry before the program ends.
void BM_SigtermToExit(benchmark::State& state) {
    QTemporaryDir home;
    for (auto _ : state) {
        qv::test::ProgramProcess program(home.path());
        program.start();
        if (!program.waitUntilReady(60000)) {
            state.SkipWithError("the program did not report its window shown");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        program.sendSignal(SIGTERM);
        if (!program.waitForExit(10000) || program.exitCode() != 0) {
            state.SkipWithError("the program did not end cleanly on SIGTERM");
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_SigtermToExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
