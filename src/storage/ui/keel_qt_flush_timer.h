// TKeelQtFlushTimer: a database's flush timer over a QTimer of the thread
// that creates the database. Like the engine's own timer it starts enabled
// with a period of 1000 ms and calls the tick handler from the event loop of
// that thread. Create, use and destroy it on one thread, which must run a Qt
// event loop for the ticks to come. A tick whose flush fails is left to the
// next one.
#pragma once

#include "storage/database_flush_timer.h"

#include <QTimer>

#include <functional>

namespace storage {

class TKeelQtFlushTimer : public TKeelFlushTimer {
public:
    explicit TKeelQtFlushTimer(std::function<void()> onTick);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return Timer.isActive(); }
    void SetInterval(int interval) override { Timer.setInterval(interval); }
    int Interval() const override { return Timer.interval(); }

private:
    QTimer Timer;
};

}  // namespace storage
