/*
 * Turns SIGTERM and SIGINT into a Qt signal on the main thread through a socket pair. The handler
 * only writes the signal number, as one byte, into one end. A QSocketNotifier on the other end
 * calls onReadable in the event loop, which drains the pair and emits terminationRequested. The
 * pair is a global, so only one instance can own it at a time.
 */
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>

namespace qv {

namespace {
int g_signalPipe[2] = {-1, -1};  // written by the handler, read on the main thread

void HandleSignal(int signalNumber) {
    // The number is cut to one byte; SIGTERM and SIGINT both fit.
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // write() is async-signal-safe; a full pipe only means a close is already pending.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

void Install(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal restart instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}
}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(g_signalPipe[0] < 0);
    // Non-blocking, so the handler's write never waits and the drain loop stops once the pair is
    // empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        qWarning("Cannot create the signal pipe; SIGTERM will end the program without saving");
        return;
    }
    notifier_ = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
    Install(SIGTERM, HandleSignal);
    Install(SIGINT, HandleSignal);
}

TerminationSignals::~TerminationSignals() {
    // The handlers are reset before the descriptors close, so no handler writes to a closed
    // descriptor.
    Install(SIGTERM, SIG_DFL);
    Install(SIGINT, SIG_DFL);
    for (int& fd : g_signalPipe) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

void TerminationSignals::onReadable() {
    unsigned char byte = 0;
    int received = 0;
    // Several signals that arrive before the event loop runs give one emit, carrying the last
    // number read.
    while (::read(g_signalPipe[0], &byte, 1) == 1) {
        received = byte;
    }
    // Zero means nothing was read, so no emit is made.
    if (received != 0) {
        lastSignal_ = received;
        emit terminationRequested(received);
    }
}

}  // namespace qv
