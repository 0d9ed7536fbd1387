/*
 * Runs one GET on the worker thread and passes a copy of the outcome to the callback through the
 * event loop of the context object's thread. Stop_ links the two threads: Stop sets it, the client
 * and run read it.
 */
#include "preview/data/http_get_thread.h"

#include "core/clock.h"
#include "platform/http_client.h"

namespace preview {

THttpGetThread::THttpGetThread(const QByteArray &Url, QObject *Context, TDoneEvent OnDone)
    : Url_(Url), Context_(Context), OnDone_(std::move(OnDone))
{
}

THttpGetThread::~THttpGetThread() { Stop(); }

void THttpGetThread::Stop()
{
    // The flag must be set before waiting, or the wait would last until the request ended by
    // itself.
    Stop_ = true;
    wait();
}

void THttpGetThread::PrepareClient(platform::THttpClient &Client, const std::atomic<bool> &StopFlag)
{
    Client.ReadTimeout = ReadTimeout;
    Client.SteadyMilliseconds = [] { return core::Clock().SteadyMilliseconds(); };
    Client.StopFlag = &StopFlag;
}

void THttpGetThread::run()
{
    TResult result;
    try {
        platform::THttpClient client;
        PrepareClient(client, Stop_);
        result.Body = client.Get(Url_);
        result.Ok = true;
    } catch (const platform::Exception &e) {
        result.Message = e.Message();
    }
    if (Stop_)
        return;
    // The lambda holds its own copies of the callback and the result, so it does not depend on
    // this thread object when it runs.
    QMetaObject::invokeMethod(
        Context_, [done = OnDone_, result] { done(result); }, Qt::QueuedConnection);
}

}  // namespace preview
