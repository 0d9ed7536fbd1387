/*
 * Thins out progress reports by comparing each position with the last one shown and its time.
 */
#include "publish/ui/progress_throttle.h"

#include "core/clock.h"

namespace publish {

bool TProgressThrottle::Pass(qint64 position)
{
    const qint64 now = core::Clock().SteadyMilliseconds();
    const bool atEnd = position <= 0 || position >= maximum_;
    // With maximum 100, a move from 99 to 100 passes at once, but a repeated 100 waits out the
    // interval.
    if (shownAt_ && !(atEnd && position != shown_) && now - *shownAt_ < IntervalMs)
        return false;
    shown_ = position;
    shownAt_ = now;
    return true;
}

}  // namespace publish
