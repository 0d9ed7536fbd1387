// The 100 ms check of the stream, capture, Flash and web players: from Start
// it asks IsOver(milliseconds since Start) on every tick of the clock and,
// the first time it answers true, stops and calls OnOver. Stop ends it; a
// stopped check calls nothing. Interface thread only.
#pragma once

#include <QObject>

#include <functional>

#include "core/clock_timer.h"

namespace core {
class TClock;
}

namespace preview {

class TPlayTimeCheck : public QObject {
    Q_OBJECT
public:
    using TIsOver = std::function<bool(qint64 Elapsed)>;

    TPlayTimeCheck(core::TClock &Clock, std::function<void()> OnOver);

    void Start(TIsOver IsOver);
    void Stop();
    bool Active() const { return Timer_.IsActive(); }

    // More than Seconds whole seconds: the elapsed time truncated to seconds.
    static bool MoreThanWholeSeconds(qint64 Elapsed, int Seconds) { return Elapsed / 1000 > Seconds; }

private:
    void Tick();

    core::TClock &Clock_;
    std::function<void()> OnOver_;
    TIsOver IsOver_;
    qint64 StartTime_ = 0;
    core::TClockTimer Timer_;
};

}  // namespace preview
