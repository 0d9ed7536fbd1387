/*
 * Simulates time for timers and waiting threads: Advance moves Time from one due timer to the
 * next. Each step stores the new time, wakes the workers, fires the timer and delivers posted
 * events, in that order. Workers share the atomic times and the mutex-guarded waiter set, whereas
 * the timer list has no lock, so Arm, Disarm and Advance belong on one thread.
 */
#include "core/manual_clock.h"

#include "core/clock_timer.h"

#include <QCoreApplication>

#include <algorithm>

namespace core {

TManualClock::TManualClock(double now) : NowAtZero(now) {}

TManualClock::~TManualClock() {
    // Timers still armed here go quiet; a later Start arms them on the clock
    // installed then.
    for (TClockTimer *timer : std::vector<TClockTimer *>(Timers)) {
        timer->Active = false;
        timer->Owner = nullptr;
    }
    if (&Clock() == this)
        InstallClock(nullptr);
}

// A day has 86400000 ms: starting at 45658.5, an advance of 43200000 ms gives 45659.0.
double TManualClock::Now() const { return NowAtZero.load() + double(Time.load()) / 86400000.0; }

// Stores the date that steady time 0 would have had, so Now keeps moving with Advance while Time
// and the timers' due times stay untouched.
void TManualClock::SetNow(double now) { NowAtZero.store(now - double(Time.load()) / 86400000.0); }

// Registers before it tests the deadline, so an advance is either seen by the predicate or finds
// this waiter in the set. A requested stop gives true even when the deadline has passed as well.
bool TManualClock::WaitUntil(qint64 deadline, TStopRequest &stop) {
    {
        std::lock_guard<std::mutex> lock(WaitersMutex);
        Waiters.insert(&stop);
    }
    bool stopped;
    {
        std::unique_lock<std::mutex> lock(stop.Mutex);
        stop.Changed.wait(lock, [&] { return stop.Requested || Time.load() >= deadline; });
        stopped = stop.Requested;
    }
    // Taken only after stop.Mutex is released: WakeWaiters locks WaitersMutex first and the
    // waiter's mutex second, and the opposite nesting could deadlock.
    std::lock_guard<std::mutex> lock(WaitersMutex);
    Waiters.erase(&stop);
    return stopped;
}

int TManualClock::WaitingWorkers() const {
    std::lock_guard<std::mutex> lock(WaitersMutex);
    return int(Waiters.size());
}

void TManualClock::WakeWaiters() {
    std::lock_guard<std::mutex> lock(WaitersMutex);
    for (TStopRequest *stop : Waiters) {
        // Taking the waiter's mutex orders the wake after its predicate check.
        { std::lock_guard<std::mutex> waiterLock(stop->Mutex); }
        stop->Changed.notify_all();
    }
}

// With timers due at 30 and 50, Advance(100) from 0 fires at 30, then at 50, and ends at 100. A
// negative step counts as 0, which still fires timers already due.
void TManualClock::Advance(qint64 milliseconds) {
    const qint64 target = Time.load() + std::max<qint64>(0, milliseconds);
    for (;;) {
        TClockTimer *next = nullptr;
        // Searched anew each round, because firing or a delivered event may change the list; a
        // timer armed again within the step fires again in it.
        for (TClockTimer *timer : Timers) {
            if (timer->Due > target)
                continue;
            if (next == nullptr || timer->Due < next->Due ||
                (timer->Due == next->Due && timer->Sequence < next->Sequence))
                next = timer;
        }
        if (next == nullptr)
            break;
        // The maximum keeps time from running backwards for an overdue timer.
        Time.store(std::max(Time.load(), next->Due));
        WakeWaiters();
        next->Fire();
        DeliverPostedEvents();
    }
    Time.store(target);
    WakeWaiters();
    DeliverPostedEvents();
}

namespace {

// Counts the events the application delivers while it lives.
class TDeliveryCounter : public QObject {
public:
    TDeliveryCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~TDeliveryCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++Count;
        // False lets the event go on to its receiver.
        return false;
    }
};

}  // namespace

void TManualClock::DeliverPostedEvents()
{
    if (!DrainPosted || QCoreApplication::instance() == nullptr) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    // A pass delivers only what was posted before it began; a cap keeps an
    // object that posts to itself for ever from hanging the test.
    for (int pass = 0; pass < 1000; ++pass) {
        TDeliveryCounter counter;
        QCoreApplication::sendPostedEvents();
        if (counter.Count == 0)
            break;
    }
}

// A restarted timer keeps its one list entry but takes a new sequence number, so it goes behind
// others due at the same time.
void TManualClock::Arm(TClockTimer &timer) {
    timer.Sequence = NextSequence++;
    if (std::find(Timers.begin(), Timers.end(), &timer) == Timers.end())
        Timers.push_back(&timer);
}

void TManualClock::Disarm(TClockTimer &timer) {
    Timers.erase(std::remove(Timers.begin(), Timers.end(), &timer), Timers.end());
}

TScopedClock::TScopedClock(TClock &clock) { InstallClock(&clock); }

// Installs nullptr, not the clock that was there before, so scopes do not nest.
TScopedClock::~TScopedClock() { InstallClock(nullptr); }

}  // namespace core
