// The timer through which a database flushes its file now and then. The
// engine has no event loop of its own, so the timer is made by a factory the
// application installs (one over its GUI timer); without one, databases get a
// TKeelManualFlushTimer, which keeps its settings and ticks only when its
// owner calls Tick. The tick handler runs on the thread that owns the timer.
#pragma once

#include <functional>
#include <memory>

namespace storage {

class TKeelFlushTimer {
public:
    virtual ~TKeelFlushTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    // Milliseconds between ticks.
    virtual void SetInterval(int interval) = 0;
    virtual int Interval() const = 0;
};

// Makes a timer that is enabled with a period of 1000 ms and calls onTick.
using TKeelFlushTimerFactory = std::function<std::unique_ptr<TKeelFlushTimer>(std::function<void()> onTick)>;

// Installs the factory for databases created afterwards; an empty one
// restores the manual timer.
void SetFlushTimerFactory(TKeelFlushTimerFactory factory);
std::unique_ptr<TKeelFlushTimer> CreateFlushTimer(std::function<void()> onTick);

class TKeelManualFlushTimer : public TKeelFlushTimer {
public:
    explicit TKeelManualFlushTimer(std::function<void()> onTick) : OnTick(std::move(onTick)) {}
    void SetEnabled(bool enabled) override { EnabledFlag = enabled; }
    bool Enabled() const override { return EnabledFlag; }
    void SetInterval(int interval) override { IntervalMs = interval; }
    int Interval() const override { return IntervalMs; }
    // Runs the handler when enabled.
    void Tick();

private:
    std::function<void()> OnTick;
    bool EnabledFlag = true;
    int IntervalMs = 1000;
};

}  // namespace storage
