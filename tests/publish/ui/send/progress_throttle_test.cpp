// Which progress positions a transfer shows, on a manual clock.
#include "publish/ui/progress_throttle.h"

#include <gtest/gtest.h>

#include "core/manual_clock.h"

namespace {

using publish::TProgressThrottle;

struct Step {
    qint64 advanceMs;
    qint64 position;
    bool shown;
};

TEST(ProgressThrottleTest, ShowsOnePositionAnIntervalAndEveryMoveToAnEndAtOnce)
{
    static_assert(TProgressThrottle::IntervalMs == 33);
    const Step steps[] = {
        {0, 0, true},      // the first position
        {0, 0, false},     // an end again, no move
        {10, 1, false},
        {23, 2, true},     // an interval after the last shown
        {0, 3, false},
        {32, 4, false},
        {1, 4, true},
        {0, 100, true},    // the end, at once
        {0, 100, false},
        {0, 0, true},      // cleared, at once
        {0, 5, false},
        {40, 5, true},     // a stalled position is shown again after an interval
        {0, 140, true},    // beyond the end counts as the end
    };
    core::TManualClock clock;
    core::TScopedClock scoped(clock);
    TProgressThrottle throttle;
    int index = 0;
    for (const Step &step : steps) {
        clock.Advance(step.advanceMs);
        EXPECT_EQ(throttle.Pass(step.position), step.shown) << "step " << index;
        ++index;
    }
}

TEST(ProgressThrottleTest, TheFirstPositionShowsWhereverItLies)
{
    core::TManualClock clock;
    core::TScopedClock scoped(clock);
    TProgressThrottle throttle(1000);
    EXPECT_TRUE(throttle.Pass(400));
    EXPECT_FALSE(throttle.Pass(500));
    EXPECT_TRUE(throttle.Pass(1000));
}

}  // namespace
