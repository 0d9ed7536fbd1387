/*
 * Measures elapsed time from Start on the steady clock and puts it to the caller's condition at
 * each tick, until that holds or Stop is called.
 */
#include "preview/player/play_time_check.h"

#include "core/clock.h"

namespace preview {

TPlayTimeCheck::TPlayTimeCheck(core::TClock &Clock, std::function<void()> OnOver)
    : Clock_(Clock), OnOver_(std::move(OnOver))
{
    Timer_.SetInterval(100);
    connect(&Timer_, &core::TClockTimer::Timeout, this, [this] { Tick(); });
}

void TPlayTimeCheck::Start(TIsOver IsOver)
{
    IsOver_ = std::move(IsOver);
    StartTime_ = Clock_.SteadyMilliseconds();
    Timer_.Start();
}

void TPlayTimeCheck::Stop() { Timer_.Stop(); }

void TPlayTimeCheck::Tick()
{
    if (!IsOver_(Clock_.SteadyMilliseconds() - StartTime_))
        return;
    // Stopped before the callback, so that OnOver may call Start again.
    Timer_.Stop();
    OnOver_();
}

}  // namespace preview
