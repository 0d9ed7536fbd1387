/*
 * Supplies the time, timers and interruptible waits behind the clock interface. Clock() picks the
 * installed clock or falls back to the system one, whose timers are driven by a QTimer and whose
 * waits sleep on the condition variable of a stop request. Steady times and wait deadlines share
 * one origin, so a deadline is a steady reading plus a duration.
 */
#include "core/clock.h"

#include "core/clock_timer.h"
#include "core/date_time_text.h"

#include <QTimer>

#include <atomic>
#include <chrono>

namespace core {

void TStopRequest::Request() {
    {
        std::lock_guard<std::mutex> lock(Mutex);
        Requested = true;
    }
    Changed.notify_all();
}

bool TStopRequest::IsRequested() const {
    std::lock_guard<std::mutex> lock(Mutex);
    return Requested;
}

// The real clock: std::chrono's steady clock, the local time, QTimer.
class TSystemClock : public TClock {
public:
    qint64 SteadyMilliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    double Now() const override { return NowDays(); }

    bool WaitUntil(qint64 deadline, TStopRequest &stop) override {
        using namespace std::chrono;
        const steady_clock::time_point until{milliseconds(deadline)};
        std::unique_lock<std::mutex> lock(stop.Mutex);
        // The condition is checked before sleeping and after each wake-up, so a request made
        // before the wait is not missed and a spurious wake-up does not end it.
        stop.Changed.wait_until(lock, until, [&] { return stop.Requested; });
        return stop.Requested;
    }

protected:
    void Arm(TClockTimer &timer) override {
        // Created on the first start and reused afterwards; as a child of the timer it is deleted
        // with it.
        if (timer.SystemTimer == nullptr) {
            timer.SystemTimer = new QTimer(&timer);
            timer.SystemTimer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer.SystemTimer, &QTimer::timeout, &timer, [&timer] { timer.Fire(); });
        }
        // Set on every start, as the mode may have changed since the last one.
        timer.SystemTimer->setSingleShot(timer.SingleShotTimer);
        timer.SystemTimer->start(timer.IntervalMs);
    }

    void Disarm(TClockTimer &timer) override {
        if (timer.SystemTimer != nullptr)
            timer.SystemTimer->stop();
    }
};

namespace {
// Null stands for the system clock.
std::atomic<TClock *> InstalledClock{nullptr};
}

TClock &SystemClock() {
    static TSystemClock clock;
    return clock;
}

TClock &Clock() {
    TClock *clock = InstalledClock.load();
    return clock != nullptr ? *clock : SystemClock();
}

void InstallClock(TClock *clock) { InstalledClock.store(clock); }

}  // namespace core
