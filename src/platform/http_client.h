// Blocking HTTP client over libcurl: GET and POST with time-outs and
// progress. A request runs on the calling thread until its reply arrives or
// fails; the transfer events fire on that thread and pump pending Qt events so
// the interface stays responsive. Failure messages name the scheme, host and
// path only: a query string (which may carry a password digest) never appears
// in an error text. https addresses are verified against the system's
// certificates. The reply body is read whole into memory, up to a bound.
//
// A request made on a worker thread pumps nothing. There it can be bounded by
// ReadTimeout (a transfer that moves no byte for that long fails, its message
// ending "Read timed out.") and ended from another thread through StopFlag,
// both checked by the progress callback, which curl calls about once a second
// while a transfer waits and more often while it moves.
#pragma once

#include <QByteArray>
#include <atomic>
#include <functional>

#include "platform/exception.h"

namespace platform {

class EHttpError : public Exception {
public:
    using Exception::Exception;
};

// A request body the client reads on demand, so large bodies are never held
// in memory. Rewind restarts it at its first byte (for a repeated attempt).
class THttpBody {
public:
    virtual ~THttpBody() = default;
    virtual qint64 BodySize() = 0;
    virtual qint64 ReadBody(char *data, qint64 maxSize) = 0;
    virtual void RewindBody() = 0;
};

class THttpClient {
public:
    // Largest reply body accepted.
    static constexpr qint64 MaxReplySize = 64 * 1024 * 1024;

    std::function<void(qint64 total)> OnWorkBegin;
    std::function<void(qint64 done)> OnWork;
    std::function<void()> OnWorkEnd;
    // Sent as "User-Agent" and "Accept" when not empty (curl's defaults else).
    QByteArray UserAgent;
    QByteArray Accept;
    // Milliseconds a transfer may go without a byte received or sent; 0 for
    // no such bound (only the two-minute stall rule applies).
    int ReadTimeout = 0;
    // Milliseconds the whole request (connecting, sending, the reply to its
    // last byte) may take, on the system's clock; 0 (the default) for no
    // such bound. A request that takes longer fails, its message ending
    // "Read timed out.". It bounds a request on the interface thread too
    // (TTransferTimeLimit fits it to the body).
    qint64 Timeout = 0;
    // The steady milliseconds ReadTimeout is measured in; the system's steady
    // clock when empty.
    std::function<qint64()> SteadyMilliseconds;
    // When set, the transfer is aborted once it reads true ("... was stopped.").
    const std::atomic<bool> *StopFlag = nullptr;

    // POSTs `body` (none: an empty body) with the given Content-Type and
    // returns the reply body; transport failures and HTTP error statuses raise.
    QByteArray Post(const QByteArray &url, THttpBody *body, const QByteArray &contentType);
    QByteArray Get(const QByteArray &url);

    // The address without its query string or fragment, for messages.
    static QByteArray DisplayAddress(const QByteArray &url);

private:
    QByteArray Perform(const QByteArray &url, bool post, THttpBody *body, const QByteArray &contentType);
};

}  // namespace platform
