/*
 * Keeps one process-wide timer factory behind a mutex and makes each flush timer from it, or a
 * manual timer when none is installed.
 */
#include "storage/database_flush_timer.h"

#include <mutex>

namespace storage {
namespace {

std::mutex FactoryLock;

TKeelFlushTimerFactory &Factory()
{
    static TKeelFlushTimerFactory factory;
    return factory;
}

}  // namespace

void SetFlushTimerFactory(TKeelFlushTimerFactory factory)
{
    std::lock_guard<std::mutex> guard(FactoryLock);
    Factory() = std::move(factory);
}

std::unique_ptr<TKeelFlushTimer> CreateFlushTimer(std::function<void()> onTick)
{
    TKeelFlushTimerFactory factory;
    {
        // Copies the factory under the lock and calls it after release, so a factory may itself
        // use these functions without deadlock.
        std::lock_guard<std::mutex> guard(FactoryLock);
        factory = Factory();
    }
    if (factory)
        return factory(std::move(onTick));
    return std::make_unique<TKeelManualFlushTimer>(std::move(onTick));
}

void TKeelManualFlushTimer::Tick()
{
    if (EnabledFlag && OnTick)
        OnTick();
}

}  // namespace storage
