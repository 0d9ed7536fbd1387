/*
 * Keeps a timer's state and due time, and leaves the waiting to the clock it was started on, which
 * calls Fire.
 */
#include "core/clock_timer.h"

#include "core/clock.h"

#include <algorithm>

namespace core {

TClockTimer::TClockTimer(QObject *parent) : QObject(parent) {}

TClockTimer::~TClockTimer() { Stop(); }

void TClockTimer::SetInterval(int milliseconds) { IntervalMs = std::max(0, milliseconds); }

void TClockTimer::Start() {
    // Disarms on the old clock first, as another may be installed by now.
    Stop();
    Owner = &Clock();
    Active = true;
    Due = Owner->SteadyMilliseconds() + IntervalMs;
    Owner->Arm(*this);
}

void TClockTimer::Start(int milliseconds) {
    SetInterval(milliseconds);
    Start();
}

void TClockTimer::Stop() {
    if (!Active)
        return;
    Active = false;
    TClock *owner = Owner;
    Owner = nullptr;
    owner->Disarm(*this);
}

void TClockTimer::Fire() {
    if (!Active)
        return;
    if (SingleShotTimer) {
        Stop();
    } else {
        // Advances by at least 1, even for interval 0.
        Due += std::max(1, IntervalMs);
    }
    // Emitted last, so a slot may restart or stop the timer.
    emit Timeout();
}

}  // namespace core
