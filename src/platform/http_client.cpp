/*
 * Runs one HTTP request per call on a fresh curl handle: Post and Get both go through Perform,
 * which sets the options, blocks in curl_easy_perform and turns the outcome into a reply or an
 * EHttpError. During the transfer curl calls WriteReply, ReadBody, SeekBody and Progress, which
 * share the Transfer on Perform's stack. A callback cannot throw through curl's C code, so it
 * records its reason there and returns a failure value. Perform checks those records before curl's
 * result code, since they tell more precisely what happened.
 */
#include "platform/http_client.h"

#include <chrono>
#include <exception>
#include <memory>

#include "platform/curl_transfer.h"

namespace platform {

namespace {

struct Transfer {
    THttpClient *client = nullptr;
    THttpBody *body = nullptr;
    QByteArray reply;
    bool tooLarge = false;
    bool timedOut = false;
    bool stopped = false;
    // Bytes moved either way and the time they last grew, for ReadTimeout.
    curl_off_t moved = 0;
    qint64 lastMove = 0;
    // A failure of the body while curl reads it, raised again after the transfer.
    std::exception_ptr bodyFailure;
};

// The bound is tested before appending, so a reply of exactly MaxReplySize is accepted and the
// buffer never grows past it. Returning 0 for a non-empty block makes curl fail with a write
// error, which tooLarge lets Perform tell apart from others.
size_t WriteReply(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const qint64 bytes = static_cast<qint64>(size * count);
    if (transfer->reply.size() + bytes > THttpClient::MaxReplySize) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->reply.append(data, bytes);
    return size * count;
}

// An exception from the body is kept and raised again by Perform with its own type. A result of 0
// ends the body; a negative one aborts the transfer.
size_t ReadBody(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    try {
        const qint64 got = transfer->body->ReadBody(data, static_cast<qint64>(size * count));
        return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
    } catch (...) {
        transfer->bodyFailure = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
}

// curl calls this when it has to send the body again, for example after a reused connection broke.
// Only a return to the first byte is possible, as THttpBody offers nothing else.
int SeekBody(void *user, curl_off_t offset, int origin)
{
    auto *transfer = static_cast<Transfer *>(user);
    if (origin != SEEK_SET || offset != 0)
        return CURL_SEEKFUNC_CANTSEEK;
    try {
        transfer->body->RewindBody();
    } catch (...) {
        transfer->bodyFailure = std::current_exception();
        return CURL_SEEKFUNC_FAIL;
    }
    return CURL_SEEKFUNC_OK;
}

// Perform and Progress must take the time from the same clock, because ReadTimeout compares their
// readings.
qint64 SteadyNow(const THttpClient &client)
{
    if (client.SteadyMilliseconds)
        return client.SteadyMilliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Stopping is tested first, so a request that is both stopped and stalled is reported as stopped.
// Either case returns 1, which makes curl abort.
int Progress(void *user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto *transfer = static_cast<Transfer *>(user);
    const THttpClient &client = *transfer->client;
    if (client.StopFlag && client.StopFlag->load()) {
        transfer->stopped = true;
        return 1;
    }
    if (client.ReadTimeout > 0) {
        const qint64 now = SteadyNow(client);
        // Any change in the sum counts as movement and restarts the wait. With ReadTimeout 5000
        // and the last movement seen at 1000, a call at 5900 lets the transfer go on and one at
        // 6000 ends it.
        if (downloaded + uploaded != transfer->moved) {
            transfer->moved = downloaded + uploaded;
            transfer->lastMove = now;
        } else if (now - transfer->lastMove >= client.ReadTimeout) {
            transfer->timedOut = true;
            return 1;
        }
    }
    // Reports sent bytes only, so a Get passes 0 here however much it receives.
    if (client.OnWork)
        client.OnWork(static_cast<qint64>(uploaded));
    curl::PumpEvents();
    return 0;
}

}  // namespace

QByteArray THttpClient::DisplayAddress(const QByteArray &url)
{
    qsizetype end = url.size();
    // The earlier mark wins, whichever it is: in "/a#b?c" the "?" first sets end to 4, then the
    // "#" lowers it to 2, leaving "/a".
    for (const char mark : {'?', '#'}) {
        const qsizetype at = url.indexOf(mark);
        if (at >= 0 && at < end)
            end = at;
    }
    return url.left(end);
}

QByteArray THttpClient::Post(const QByteArray &url, THttpBody *body, const QByteArray &contentType)
{
    return Perform(url, true, body, contentType);
}

QByteArray THttpClient::Get(const QByteArray &url) { return Perform(url, false, nullptr, {}); }

QByteArray THttpClient::Perform(const QByteArray &url, bool post, THttpBody *body, const QByteArray &contentType)
{
    const curl::THandle curl = curl::NewHandle();
    if (!curl)
        throw EHttpError("Error when create HTTP client.");
    const QString address = QString::fromUtf8(DisplayAddress(url));
    Transfer transfer;
    transfer.client = this;
    transfer.body = body;
    char errorText[CURL_ERROR_SIZE] = {};

    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl::SetTransferDefaults(handle, errorText);
    if (Timeout > 0)
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(Timeout));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteReply);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    if (!UserAgent.isEmpty())
        curl_easy_setopt(handle, CURLOPT_USERAGENT, UserAgent.constData());
    // curl keeps a pointer to the list without copying it, so this owner must live until the
    // transfer is over.
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> headers(nullptr, curl_slist_free_all);
    curl_slist *list = nullptr;
    if (!Accept.isEmpty())
        list = curl_slist_append(list, ("Accept: " + Accept).constData());
    qint64 total = 0;
    if (post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        if (body) {
            // Starts at the first byte even if the body was read before, so one body object can
            // serve several requests. A failure here leaves directly, before OnWorkBegin has
            // fired.
            body->RewindBody();
            total = body->BodySize();
            curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadBody);
            curl_easy_setopt(handle, CURLOPT_READDATA, &transfer);
            curl_easy_setopt(handle, CURLOPT_SEEKFUNCTION, SeekBody);
            curl_easy_setopt(handle, CURLOPT_SEEKDATA, &transfer);
        } else {
            // Without this, curl would take the body from its default read function, which reads
            // standard input.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
        }
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(total));
        if (!contentType.isEmpty())
            list = curl_slist_append(list, ("Content-Type: " + contentType).constData());
        // The body follows at once; no "100 continue" round trip.
        list = curl_slist_append(list, "Expect:");
    }
    headers.reset(list);
    if (list)
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list);

    if (OnWorkBegin)
        OnWorkBegin(total);
    // Set just before the transfer, so time spent in OnWorkBegin does not count. Left at 0, the
    // first Progress call that sees no bytes moved could time out at once.
    transfer.lastMove = SteadyNow(*this);
    const CURLcode rc = curl_easy_perform(handle);
    if (OnWorkEnd)
        OnWorkEnd();
    // The recorded reasons are tested before rc, which holds only curl's general code for an
    // aborted callback or a failed write. OnWorkEnd has already run by then, whatever the outcome.
    if (transfer.bodyFailure)
        std::rethrow_exception(transfer.bodyFailure);
    if (transfer.stopped)
        throw EHttpError(QStringLiteral("Request to %1 was stopped.").arg(address));
    if (transfer.timedOut || (Timeout > 0 && rc == CURLE_OPERATION_TIMEDOUT))
        throw EHttpError(QStringLiteral("Request to %1 failed: Read timed out.").arg(address));
    if (transfer.tooLarge)
        throw EHttpError(QStringLiteral("The reply of %1 is too large.").arg(address));
    if (rc != CURLE_OK) {
        const QString reason = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
        // curl's own text may quote the address; keep the query out of it.
        QString safeReason = reason;
        if (const qsizetype at = url.indexOf('?'); at >= 0)
            safeReason.replace(QString::fromUtf8(url.mid(at)), QString());
        throw EHttpError(QStringLiteral("Request to %1 failed: %2").arg(address, safeReason));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // curl counts an error status as a successful transfer, so it is tested here. 204 passes with
    // an empty reply; a transfer that ends on a 3xx status raises.
    if (status < 200 || status >= 300)
        throw EHttpError(QStringLiteral("%1 answered HTTP status %2.").arg(address).arg(status));
    return transfer.reply;
}

}  // namespace platform
