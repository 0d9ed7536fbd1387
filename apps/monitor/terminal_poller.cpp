/*
 * Drives one worker thread per poll: Start launches it, the worker queues its result back to this
 * object's thread, and Finish joins the thread before another Start can succeed.
 */
#include "terminal_poller.h"

#include "terminal_poll.h"

namespace monitor {

TTerminalPoller::TTerminalPoller(QObject *parent) : QObject(parent) {}

TTerminalPoller::~TTerminalPoller()
{
    // Set before the join, which would otherwise wait for the whole poll.
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

bool TTerminalPoller::Start(const publish::TWebServerAccount &account, quint64 id)
{
    if (running_)
        return false;
    stop_ = false;
    running_ = true;
    worker_ = std::thread([this, poll = TTerminalPoll(account, TimeLimit, &stop_), id,
                           spent = std::move(spent_)]() mutable {
        // Freed here, on the worker, before the poll begins.
        spent = {};
        auto result = std::make_shared<TPollResult>(poll.Run());
        QMetaObject::invokeMethod(
            this, [this, id, result = std::move(result)] { Finish(id, std::move(*result)); },
            Qt::QueuedConnection);
    });
    return true;
}

void TTerminalPoller::Cancel() { stop_ = true; }

void TTerminalPoller::FreeLater(TPollResult spent) { spent_ = std::move(spent); }

void TTerminalPoller::Finish(quint64 id, TPollResult result)
{
    // The worker has handed its result over and is ending.
    worker_.join();
    // Cleared before the callback, so OnFinished may itself call Start.
    running_ = false;
    if (OnFinished)
        OnFinished(id, std::move(result));
}

}  // namespace monitor
