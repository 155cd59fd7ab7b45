/*
 * Drives the refresh cycle from one QTimer: EnterMode records whether the mode wants cycles, and
 * RunHeldOff counts running commands in holds_, stopping the timer until the last one ends. Resume
 * is the one place that restarts or stops the timer.
 */
#include "model/refresh_scheduler.h"

#include "model/services.h"
#include "model/terminal.h"

namespace qv {

namespace {
constexpr int kFirstIntervalMs = 60000;
}  // namespace

RefreshScheduler::RefreshScheduler(Terminal& terminal) : terminal_(terminal) {
    timer_.setObjectName(QStringLiteral("TimerAnalizDB"));
    timer_.setInterval(kFirstIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { RefreshCycle(terminal_); });
}

void RefreshScheduler::EnterMode(bool wanted, int intervalMs) {
    if (intervalMs > 0) {
        timer_.setInterval(intervalMs);
    }
    wanted_ = wanted;
    Resume();
}

void RefreshScheduler::Stop() {
    wanted_ = false;
    timer_.stop();
}

void RefreshScheduler::RunCommand(const std::function<void()>& command) {
    RunHeldOff([this, &command] {
        command();
        SyncOrders(terminal_);
    });
}

void RefreshScheduler::RunHeldOff(const std::function<void()>& command) {
    // A count rather than a flag lets commands nest: when an inner command ends, holds_ is still
    // 1, so Resume keeps the timer stopped.
    ++holds_;
    timer_.stop();
    command();
    --holds_;
    Resume();
}

void RefreshScheduler::Resume() {
    if (wanted_ && holds_ == 0) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace qv
