/*
 * Tests timers and waiting threads against a clock that moves only when told to, plus the real
 * system clock. A scope object makes the manual clock the current one; timers started within it
 * fire from inside Advance, which steps through the due times up to its target. Worker threads
 * wait on the clock directly and end either at their deadline or on a stop request. No test has to
 * sit through the long times it names.
 */
#include "core/clock.h"
#include "core/clock_timer.h"
#include "core/manual_clock.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using core::TClockTimer;
using core::TManualClock;
using core::TScopedClock;
using core::TStopRequest;

TEST(ManualClock, AdvanceFiresDueTicksInTimeOrderAtTheirDueTimes) {
    TManualClock clock;
    TScopedClock scope(clock);
    QStringList fired;
    TClockTimer fast, slow, once;
    QObject::connect(&fast, &TClockTimer::Timeout, [&] { fired << QString("fast@%1").arg(clock.SteadyMilliseconds()); });
    QObject::connect(&slow, &TClockTimer::Timeout, [&] { fired << QString("slow@%1").arg(clock.SteadyMilliseconds()); });
    QObject::connect(&once, &TClockTimer::Timeout, [&] { fired << QString("once@%1").arg(clock.SteadyMilliseconds()); });
    fast.Start(30);
    slow.Start(100);
    once.SetSingleShot(true);
    once.Start(60);

    // One jump must stop at each due time on the way, so the handlers read 30, 60 and 90 rather
    // than 100. At 60 two timers are due, and the one started first fires first. The tick due
    // exactly at the target still counts.
    clock.Advance(100);

    EXPECT_EQ(fired, QStringList({"fast@30", "fast@60", "once@60", "fast@90", "slow@100"}));
    EXPECT_EQ(clock.SteadyMilliseconds(), 100);
    EXPECT_FALSE(once.IsActive());
    EXPECT_TRUE(fast.IsActive());
}

TEST(ManualClock, StoppedOrRestartedTimerFiresFromItsNewStart) {
    TManualClock clock;
    TScopedClock scope(clock);
    int ticks = 0;
    TClockTimer timer;
    QObject::connect(&timer, &TClockTimer::Timeout, [&] {
        ++ticks;
        if (ticks == 2)
            timer.Stop();
    });
    timer.Start(10);
    // Fires at 10 and stops the clock at 15. The restart moves the next tick to 25, so after 9
    // more milliseconds, at 24, the count is still 1.
    clock.Advance(15);
    timer.Start();  // due at 25 now, not at 20
    clock.Advance(9);
    EXPECT_EQ(ticks, 1);
    // The tick at 25 stops the timer from within its own handler. The remaining time up to 124
    // must bring no further tick.
    clock.Advance(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.IsActive());
}

TEST(ManualClock, PostedEventsAreDeliveredAfterEachTick) {
    TManualClock clock;
    TScopedClock scope(clock);
    QStringList order;
    QObject receiver;
    TClockTimer timer;
    QObject::connect(&timer, &TClockTimer::Timeout, [&] {
        order << QString("tick@%1").arg(clock.SteadyMilliseconds());
        // The queued call can't run inside the handler. It must be delivered before the clock
        // moves on, so it still reads 10 and not 20.
        QMetaObject::invokeMethod(&receiver, [&] { order << QString("posted@%1").arg(clock.SteadyMilliseconds()); },
                                  Qt::QueuedConnection);
    });
    timer.Start(10);
    clock.Advance(20);
    EXPECT_EQ(order, QStringList({"tick@10", "posted@10", "tick@20", "posted@20"}));
}

TEST(ManualClock, NowFollowsTheSteadyTime) {
    TManualClock clock(45000.0);
    // Now() counts in days: 43200000 ms are half a day and add 0.5. After SetNow the steady time
    // goes on from the new date, and 21600000 ms add 0.25.
    clock.Advance(43200000);
    EXPECT_DOUBLE_EQ(clock.Now(), 45000.5);
    clock.SetNow(46000.25);
    EXPECT_DOUBLE_EQ(clock.Now(), 46000.25);
    clock.Advance(21600000);
    EXPECT_DOUBLE_EQ(clock.Now(), 46000.5);
}

TEST(ManualClock, WorkerWaitEndsWhenTheClockPassesItsDeadline) {
    TManualClock clock;
    TStopRequest stop;
    std::atomic<int> result{-1};
    std::thread worker([&] { result = clock.WaitFor(300000, stop) ? 1 : 0; });
    // The clock may move only once the worker is waiting; otherwise the worker would measure its
    // deadline from the later time and wait on.
    while (clock.WaitingWorkers() == 0)
        std::this_thread::yield();
    clock.Advance(299999);
    // One millisecond short of 300000 the result is still unset. The next step reaches the
    // deadline exactly, and the wait returns false because no stop was requested.
    EXPECT_EQ(result.load(), -1);
    clock.Advance(1);
    worker.join();
    EXPECT_EQ(result.load(), 0);
}

TEST(ManualClock, WorkerWaitEndsOnAStopRequest) {
    TManualClock clock;
    TStopRequest stop;
    std::atomic<int> result{-1};
    std::thread worker([&] { result = clock.WaitFor(60000, stop) ? 1 : 0; });
    while (clock.WaitingWorkers() == 0)
        std::this_thread::yield();
    // The clock hasn't moved, so the request alone can end the wait, which returns true.
    stop.Request();
    worker.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_TRUE(clock.WaitFor(60000, stop));  // an earlier request ends a new wait at once
}

TEST(SystemClock, TimerFiresOnTheEventLoopAndWaitEndsOnStop) {
    // Without a scope object the current clock must be the system clock, which needs a running
    // event loop for its timers.
    ASSERT_EQ(&core::Clock(), &core::SystemClock());
    TClockTimer timer;
    timer.SetSingleShot(true);
    bool fired = false;
    QObject::connect(&timer, &TClockTimer::Timeout, [&] {
        fired = true;
        QCoreApplication::exit(0);
    });
    timer.Start(1);
    QCoreApplication::exec();
    EXPECT_TRUE(fired);

    TStopRequest stop;
    stop.Request();
    // An hour is asked for, so the test would visibly hang if the earlier request didn't end the
    // wait.
    EXPECT_TRUE(core::Clock().WaitFor(3600000, stop));
}

TEST(ManualClock, TimersArmedOnAFreedClockGoQuiet) {
    TClockTimer timer;
    {
        // Declared before the scope, so the scope is destroyed first and the system clock is
        // current again before this one is freed.
        TManualClock clock;
        TScopedClock scope(clock);
        timer.Start(10);
        EXPECT_TRUE(timer.IsActive());
    }
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(&core::Clock(), &core::SystemClock());
    // The timer outlives the clock it was started on, so stopping it must not reach for that clock
    // any more.
    timer.Stop();
}

}  // namespace
