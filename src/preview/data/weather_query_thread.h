// The worker that polls the weather server for the weather player: GET the
// URL, read the reply (ParseReply), hand a copy of the report to the player,
// wait 300 s (60 s after a failure), and again, until stopped. Failures are
// logged as "TWeatherQueryThread:" and the message (core::LogManager), and
// the player keeps what it shows.
//
// Hand-over: a queued call into the player's thread with the report (the
// thread never waits for it), delivered to OnQueryDone with this thread's
// generation, so a report of an earlier Play is recognised and dropped. The
// report's words are translated there, on the interface thread (Translate).
//
// Stop (also the destructor): sets the stop flag, which aborts a request at
// the client's next progress call, wakes the wait and waits for the thread;
// nothing blocks the thread on the interface thread, so this cannot deadlock.
// Waits run on the suite's clock (core::Clock().WaitFor), so a test's manual
// clock runs them at once. Results never expire.
#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>
#include <functional>

#include "core/clock.h"
#include "preview/data/weather_info.h"
#include "preview/player/preview_messages.h"

namespace preview {

class TWeatherQueryThread : public QThread {
    Q_OBJECT
public:
    static constexpr int GoodWait = 300000;
    static constexpr int FailedWait = 60000;
    // Characters of a reply quoted in a parse failure's message.
    static constexpr int QuotedReply = 1024;

    using TQueryDoneEvent = std::function<void(TGeneration Generation, bool Valid, const TWeatherInfo &Info)>;

    TWeatherQueryThread(const QByteArray &Url, TGeneration Generation, QObject *Context,
                        TQueryDoneEvent OnQueryDone);
    ~TWeatherQueryThread() override;

    void Stop();

    // Fills Info from a reply: the root's "city", the first "condition"
    // element's attributes (a missing one gives an empty text; the condition
    // looked up exactly, the texts left to Translate). Raises "Weather node
    // does not exist." or "condition node does not exist.", each failure as
    // "<message>. <reply, at most QuotedReply characters>.".
    static void ParseReply(const QByteArray &Reply, TWeatherInfo &Info);
    // The condition texts and wind direction of a parsed report in the current
    // language; an unknown condition keeps the texts of Previous.
    static TWeatherInfo Translate(const TWeatherInfo &Parsed, const TWeatherInfo &Previous);

protected:
    void run() override;

private:
    QByteArray Url_;
    TGeneration Generation_;
    QObject *Context_;
    TQueryDoneEvent OnQueryDone_;
    std::atomic<bool> StopFlag_{false};
    core::TStopRequest StopWait_;
};

}  // namespace preview
