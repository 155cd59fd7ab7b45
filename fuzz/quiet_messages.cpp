// The readers log what they find wrong with an input; a fuzz run feeds them millions of wrong
// inputs, so their warnings are dropped rather than flooding libFuzzer's output.
#include <QtGlobal>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(Quiet);
    return 0;
}
