// Runs the monitor's polls (TTerminalPoll) on a worker thread of its own,
// one at a time, and hands each result back to the interface thread as a
// queued call to OnFinished, with the id the poll was started with, so the
// window never waits on the network or the reply parser.
//
// States: idle -> Start -> running -> (the worker's queued result) -> idle,
// OnFinished called. Start while running starts nothing. Cancel asks the
// running poll to end soon (its transfer stops within about a second and no
// further request is made); its result still comes, for its id to be
// judged. Destruction cancels the running poll and waits for its thread; a
// result not yet delivered is dropped. Interface thread only, apart from
// the worker, which shares nothing but the stop flag.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/transfer_time_limit.h"
#include "poll_result.h"
#include "publish/web/web_server_client.h"

namespace monitor {

class TTerminalPoller : public QObject {
    Q_OBJECT
public:
    explicit TTerminalPoller(QObject *parent = nullptr);
    ~TTerminalPoller() override;

    // Bounds each request of a poll started from now on.
    platform::TTransferTimeLimit TimeLimit;
    std::function<void(quint64 id, TPollResult result)> OnFinished;

    // Starts a poll of the account; false (nothing started) while one runs.
    bool Start(const publish::TWebServerAccount &account, quint64 id);
    void Cancel();
    bool Running() const { return running_; }
    // Keeps a result whose values are done with (a dropped one, or what the
    // records it carried replaced): the next poll's worker frees it, so the
    // interface thread does not pay for freeing thousands of texts.
    void FreeLater(TPollResult spent);

private:
    void Finish(quint64 id, TPollResult result);

    TPollResult spent_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    bool running_ = false;
};

}  // namespace monitor
