// The suite's one source of time for previews, players, the workspace and the
// monitor: steady milliseconds, the local date and time as a day count,
// interval timers (TClockTimer) and a wait for worker threads.
//
// Clock() answers the installed clock, the system clock unless a test has
// installed a TManualClock. A timer runs on the clock installed when it was
// started; workers read Clock() when they wait.
//
// Threads: SteadyMilliseconds, Now and WaitUntil may be called from any thread;
// timers belong to the interface thread.
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

namespace core {

class TClockTimer;

// A stop request shared between a worker thread and whoever stops it; a
// WaitUntil in progress ends as soon as Request is called.
class TStopRequest {
public:
    void Request();
    bool IsRequested() const;

private:
    friend class TSystemClock;
    friend class TManualClock;
    mutable std::mutex Mutex;
    std::condition_variable Changed;
    bool Requested = false;
};

class TClock {
public:
    virtual ~TClock() = default;

    // Monotonic milliseconds since an arbitrary origin.
    virtual qint64 SteadyMilliseconds() const = 0;
    // The local date and time as a day count since 1899-12-30.
    virtual double Now() const = 0;
    // Blocks the calling worker thread until SteadyMilliseconds reaches
    // Deadline or Stop is requested; true when stopped.
    virtual bool WaitUntil(qint64 deadline, TStopRequest &stop) = 0;
    bool WaitFor(qint64 milliseconds, TStopRequest &stop) {
        return WaitUntil(SteadyMilliseconds() + milliseconds, stop);
    }

protected:
    friend class TClockTimer;
    // A timer was started (Due already set) or stopped.
    virtual void Arm(TClockTimer &timer) = 0;
    virtual void Disarm(TClockTimer &timer) = 0;
};

TClock &Clock();
TClock &SystemClock();
// Installs Clock (nullptr restores the system clock).
void InstallClock(TClock *clock);

}  // namespace core
