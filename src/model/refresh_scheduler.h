#pragma once

// When the refresh cycle of the shared database runs: its timer `TimerAnalizDB` and period, whether
// the current work mode wants cycles at all, and commands run with no cycle in between. A cycle that
// falls due runs RefreshCycle on the terminal; in file mode no mode wants one.

#include <QObject>
#include <QTimer>
#include <functional>

namespace qv {

class Terminal;

class RefreshScheduler : public QObject {
    Q_OBJECT

  public:
    explicit RefreshScheduler(Terminal& terminal);

    // A work mode was entered: cycles every `intervalMs` (kept as it was when not above 0) when
    // `wanted`, else none. Nothing runs while the mode changes (Stop first).
    void EnterMode(bool wanted, int intervalMs);
    // No more cycles until the next mode entry (the mode is being left, the program closes).
    void Stop();

    // Runs `command` with no refresh cycle in the middle of it; afterwards the changed orders go to
    // the database (SyncOrders) and the cycles go on as the mode wants.
    void RunCommand(const std::function<void()>& command);
    // The same without the push of the changed orders: sign-in and sign-out, which change no order.
    void RunHeldOff(const std::function<void()>& command);

    // Whether the current mode wants cycles, and whether they are scheduled right now (not held off
    // by a command, not stopped).
    bool Wanted() const { return wanted_; }
    bool Running() const { return timer_.isActive(); }
    int IntervalMs() const { return timer_.interval(); }

  private:
    void Resume();

    Terminal& terminal_;
    QTimer timer_;
    bool wanted_ = false;
    int holds_ = 0;  // commands running now; cycles resume when the last one ends
};

}  // namespace qv
