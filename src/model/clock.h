#pragma once

#include "model/types.h"

namespace qv {

class Terminal;

// Where the current time comes from: the local clock, the database server's clock, or a fixed
// clock in tests.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
    // Lets `milliseconds` pass before the caller goes on (a pause between printed checks).
    virtual void Wait(int milliseconds) const = 0;
};

// The computer's own clock, local time.
class LocalClock final : public Clock {
  public:
    TDateTime Now() const override;
    void Wait(int milliseconds) const override;
};

// A clock that shows what it is told. Waiting on it takes no time: its time moves on by the wait.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(TDateTime now = 0) : now_(now) {}

    TDateTime Now() const override { return now_; }
    void Wait(int milliseconds) const override;
    void Set(TDateTime now) { now_ = now; }
    void Advance(double days) { now_ += days; }

  private:
    mutable TDateTime now_;
};

// The time every stamp of the terminal takes: its clock's current time.
TDateTime CurrentTime(const Terminal& terminal);

}  // namespace qv
