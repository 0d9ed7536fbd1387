#include "storage/ui/keel_qt_flush_timer.h"

#include <exception>

namespace storage {

TKeelQtFlushTimer::TKeelQtFlushTimer(std::function<void()> onTick)
{
    QObject::connect(&Timer, &QTimer::timeout, [tick = std::move(onTick)] {
        // No exception may cross the event loop; a flush that failed is
        // tried again at the next tick, since the file stays unflushed.
        try {
            if (tick)
                tick();
        } catch (const std::exception &) {
        }
    });
    Timer.start(1000);
}

void TKeelQtFlushTimer::SetEnabled(bool enabled)
{
    if (enabled)
        Timer.start();
    else
        Timer.stop();
}

}  // namespace storage
