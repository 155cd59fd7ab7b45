#pragma once

// One whole run of the real program in a test: started on a program folder, waited for until its
// window is shown, then closed by a signal the way the system closes it.

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "support/program_process.h"

namespace qv::test {

// Runs the program on `home` and closes it with `signalNumber`, doing `whileRunning` once its window
// is shown; the test fails when the program does not come up or does not end cleanly.
inline void RunProgramAndClose(const QString& home, int signalNumber,
                               const std::function<void()>& whileRunning = {}) {
    ProgramProcess program(home);
    program.start();
    ASSERT_TRUE(program.waitUntilReady(30000)) << program.standardError().toStdString();
    if (whileRunning) {
        whileRunning();
    }
    program.sendSignal(signalNumber);
    ASSERT_TRUE(program.waitForExit(10000)) << "the program did not end on signal " << signalNumber;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.standardError().toStdString();
}

}  // namespace qv::test
