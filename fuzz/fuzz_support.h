#pragma once

// What every fuzz target shares: a failed check stops the run where it failed, and the log stays
// quiet (the readers warn about every damaged input).
#include <QtGlobal>

#include <cstdlib>

namespace qv::fuzz {

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace qv::fuzz

// Defined once per fuzz program: each includes this header from its one source file.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(qv::fuzz::Quiet);
    return 0;
}
