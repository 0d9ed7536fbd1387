// A clock that moves only when a test advances it, so timers, stay times and
// worker waits run without sleeping.
//
// Advance(ms) fires every timer that falls due within the step in time order
// (ties in the order the timers were started), setting the clock to each due
// time before firing, and delivers posted events after each tick and at the
// end. Worker threads waiting in WaitUntil wake when the clock passes their
// deadline. TScopedClock installs a clock for the life of a test.
#pragma once

#include "core/clock.h"

#include <atomic>
#include <set>
#include <vector>

namespace core {

class TManualClock : public TClock {
public:
    // Starts at steady time 0 and at Now (a day count).
    explicit TManualClock(double now = 45658.5);  // 2025-01-01 12:00:00
    ~TManualClock() override;

    qint64 SteadyMilliseconds() const override { return Time.load(); }
    double Now() const override;
    bool WaitUntil(qint64 deadline, TStopRequest &stop) override;

    void Advance(qint64 milliseconds);
    // Sets the date and time that Now reports from this moment on.
    void SetNow(double now);
    // How many worker threads wait in WaitUntil now.
    int WaitingWorkers() const;
    // When set, each delivery of posted events goes on until no event is
    // left, so a chain of posted events (a finished that starts the next
    // item, which posts its state) runs out before the next tick, as it does
    // in an event loop. Off by default: one pass of the events posted so far.
    void SetDrainPostedEvents(bool drain) { DrainPosted = drain; }

protected:
    void Arm(TClockTimer &timer) override;
    void Disarm(TClockTimer &timer) override;

private:
    void WakeWaiters();
    void DeliverPostedEvents();

    std::atomic<qint64> Time{0};
    std::atomic<double> NowAtZero;
    std::vector<TClockTimer *> Timers;
    quint64 NextSequence = 0;
    bool DrainPosted = false;
    mutable std::mutex WaitersMutex;
    std::set<TStopRequest *> Waiters;
};

class TScopedClock {
public:
    explicit TScopedClock(TClock &clock);
    ~TScopedClock();
    TScopedClock(const TScopedClock &) = delete;
    TScopedClock &operator=(const TScopedClock &) = delete;
};

}  // namespace core
