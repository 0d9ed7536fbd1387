/*
 * Uploads one file per Put call: the settings are checked and turned into curl options, then
 * curl_easy_perform blocks while curl calls back into ReadSource for bytes and Progress for
 * events. Both callbacks share the Transfer on Put's stack, where they leave flags saying why they
 * ended the transfer. Put reads those flags before curl's own result, because curl reports only
 * that a callback aborted.
 */
#include "platform/ftp_client.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QUrl>

#include "platform/curl_transfer.h"

namespace platform {

namespace {

constexpr qint64 PumpIntervalMs = 50;

// State of one Put, valid only while that call runs. The aborted pointer refers to the client's
// flag, so an Abort made from an event is seen by the next check in Progress.
struct Transfer {
    TFtpClient *client = nullptr;
    QIODevice *source = nullptr;
    const bool *aborted = nullptr;
    qint64 remaining = 0;
    bool shrunk = false;
    bool readFailed = false;
    QElapsedTimer sincePump;
};

// Hands curl at most the bytes still owed, so a source longer than the announced size is cut
// there. With 700 bytes left and room for 512, it gives up to 512, then the rest, then 0, which
// tells curl the upload is complete.
size_t ReadSource(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const qint64 wanted = qMin<qint64>(static_cast<qint64>(size * count), transfer->remaining);
    if (wanted == 0)
        return 0;
    const qint64 got = transfer->source->read(data, wanted);
    if (got < 0) {
        transfer->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    // The source ended early. Returning 0 here would look like a normal end, so the transfer is
    // aborted and the reason kept.
    if (got == 0) {
        transfer->shrunk = true;
        return CURL_READFUNC_ABORT;
    }
    transfer->remaining -= got;
    return static_cast<size_t>(got);
}

// The flag is tested after the events are pumped, so an Abort from OnWork or from a pumped event
// takes effect in this same call. A non-zero result makes curl stop.
int Progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *transfer = static_cast<Transfer *>(user);
    if (transfer->client->OnWork)
        transfer->client->OnWork(static_cast<qint64>(uploaded));
    if (transfer->sincePump.elapsed() >= PumpIntervalMs) {
        curl::PumpEvents();
        transfer->sincePump.restart();
    }
    return *transfer->aborted ? 1 : 0;
}

}  // namespace

QString TFtpClient::DisplayAddress() const
{
    // Host "::1" with port 21 gives "[::1]:21"; without the brackets the port could not be told
    // from the address.
    const QString host = Host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(Host) : Host;
    return QStringLiteral("%1:%2").arg(host).arg(Port);
}

void TFtpClient::Put(QIODevice &source, qint64 size, const QString &remoteName)
{
    // Clears an earlier stop, so Abort affects only a Put that is already running.
    aborted_ = false;
    const QString where = DisplayAddress();
    // The host goes into the address: anything that would make it name
    // another host, port or path is refused.
    QUrl check;
    // Strict mode refuses a host such as "server/dir" instead of repairing it. The check object
    // serves only this test; the address is built from Host itself.
    check.setHost(Host, QUrl::StrictMode);
    if (Host.isEmpty() || !check.isValid() || check.host().isEmpty())
        throw EFtpError(QStringLiteral("The FTP server name \"%1\" is not valid.").arg(Host));
    // A "#" in the name becomes "%23"; left bare, it would start a fragment and cut the name
    // short.
    const QByteArray url = "ftp://" + where.toUtf8() + "/" + QUrl::toPercentEncoding(remoteName);

    const curl::THandle curl = curl::NewHandle();
    if (!curl)
        throw EFtpError("Error when create FTP client.");
    Transfer transfer;
    transfer.client = this;
    transfer.source = &source;
    transfer.aborted = &aborted_;
    transfer.remaining = size;
    transfer.sincePump.start();
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray user = UserName.toUtf8();
    QByteArray password = Password.toUtf8();

    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl::SetTransferDefaults(handle, errorText);
    if (Timeout > 0)
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(Timeout));
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    // Must be the same size that ReadSource counts down in remaining.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadSource);
    curl_easy_setopt(handle, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
    curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, 0L);
    if (Passive) {
        curl_easy_setopt(handle, CURLOPT_FTP_USE_EPSV, 1L);
    } else {
        // "-": the address the control connection uses.
        curl_easy_setopt(handle, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(handle, CURLOPT_FTP_USE_EPRT, 0L);
    }
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    if (OnWorkBegin)
        OnWorkBegin(size);
    const CURLcode rc = curl_easy_perform(handle);
    password.fill('\0');
    // Runs before any failure is raised, so each OnWorkBegin that returned is followed by
    // OnWorkEnd. The failures above this transfer fire neither.
    if (OnWorkEnd)
        OnWorkEnd();
    // These two come first because ReadSource's abort also ends in CURLE_ABORTED_BY_CALLBACK and
    // would otherwise be reported with curl's general text.
    if (transfer.shrunk)
        throw EFtpError(QStringLiteral("The file became shorter while it was sent to FTP %1.").arg(where));
    if (transfer.readFailed)
        throw EFtpError(QStringLiteral("The file could not be read while it was sent to FTP %1.").arg(where));
    if (rc == CURLE_ABORTED_BY_CALLBACK && aborted_)
        throw EFtpError("The upload was stopped.");
    if (Timeout > 0 && rc == CURLE_OPERATION_TIMEDOUT)
        throw EFtpError(QStringLiteral("FTP upload to %1 failed: Read timed out.").arg(where));
    if (rc != CURLE_OK) {
        QString reason = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
        // Replacing an empty text would put "***" around every character, hence the test.
        if (!Password.isEmpty())
            reason.replace(Password, QStringLiteral("***"));
        throw EFtpError(QStringLiteral("FTP upload to %1 failed: %2").arg(where, reason));
    }
}

}  // namespace platform
