// One HTTP GET of a player on a worker thread, so the interface never waits
// for a peer: the thread makes the request with platform::THttpClient (a read
// time-out of ReadTimeout milliseconds without a byte, measured on the suite's
// clock) and hands the outcome to OnDone by a queued call into the thread of
// Context; when Context is gone the call is dropped. Stop sets the client's
// stop flag and waits for the thread, which ends at the client's next progress
// call (within about a second); the outcome of a stopped request is not
// delivered. The destructor stops. Create, start and stop it on the interface
// thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

namespace platform {
class THttpClient;
}

namespace preview {

class THttpGetThread : public QThread {
    Q_OBJECT
public:
    static constexpr int ReadTimeout = 10000;

    struct TResult {
        bool Ok = false;
        QByteArray Body;
        // The client's message when not Ok.
        QString Message;
    };
    using TDoneEvent = std::function<void(const TResult &)>;

    THttpGetThread(const QByteArray &Url, QObject *Context, TDoneEvent OnDone);
    ~THttpGetThread() override;

    void Stop();

    // Sets a player's client up: the read time-out on the suite's clock and
    // the stop flag.
    static void PrepareClient(platform::THttpClient &Client, const std::atomic<bool> &StopFlag);

protected:
    void run() override;

private:
    QByteArray Url_;
    QObject *Context_;
    TDoneEvent OnDone_;
    std::atomic<bool> Stop_{false};
};

}  // namespace preview
