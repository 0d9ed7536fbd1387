/*
 * Talks to the management web server: the calls build a request with NewRequest, post it through
 * Exchange and read an XML reply. Exchange holds the shared rules for retries, stopping and
 * refusals; the callers choose the attempts, the endpoint and how the reply is read, as a document
 * or as streamed elements. Failures leave Exchange as exceptions, so its normal return means an
 * accepted reply.
 */
#include "publish/web/web_server_client.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "core/file_md5.h"
#include "core/md5_digest.h"
#include "platform/http_client.h"
#include "publish/operation_canceled.h"
#include "publish/web/multi_part_form_data_stream.h"
#include "publish/web/web_server_error.h"
#include "publish/web/web_terminal_list_reader.h"
#include "publish/xml_reply.h"
#include "publish/xml_reply_stream.h"

namespace publish {

namespace {

const QString FieldName = QStringLiteral("filename");

QString HexDigest(const QByteArray &bytes)
{
    core::TMD5Context context;
    context.Update(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return core::MD5DigestToHex(context.Final());
}

}  // namespace

TWebServerClient::TWebServerClient(const TWebServerAccount &account) : account_(account) {}

QString TWebServerClient::PasswordDigest(const QString &password)
{
    return core::MD5DigestToHex(core::MD5OfString(password));
}

// Name and password are parameters because UploadContent can send under other credentials than the
// account's. The password goes in as its digest, not as text.
TWebServerRequest TWebServerClient::NewRequest(const QString &type, bool versioned, bool identified,
                                               const QString &username, const QString &password) const
{
    TWebServerRequest request;
    if (versioned)
        request.AddAttribute("version", TWebServerRequest::RequestVersion);
    request.AddAttribute("type", type);
    request.AddAttribute("username", username);
    request.AddAttribute("password", PasswordDigest(password));
    if (identified)
        request.AddAttribute("identification", TWebServerRequest::Identification);
    return request;
}

// CheckUploadFiles and UploadFile both choose their server here, so the check asks the server that
// will receive the files.
TWebEndpoint TWebServerClient::FileEndpoint() const
{
    return account_.EnableMediaServer ? TWebEndpoint::MediaServer : TWebEndpoint::MainServer;
}

QString TWebServerClient::BaseAddress(TWebEndpoint endpoint) const
{
    return endpoint == TWebEndpoint::MediaServer ? account_.MediaServerUrl : account_.Url;
}

// Tries until a reply is accepted or the attempts run out, then rethrows the last failure with its
// own type. At least one attempt is made, even for attempts of 0 or less, so lastFailure is set
// whenever the loop ends without returning. An exception that is not an EWebServerError passes
// through without a retry.
void TWebServerClient::Exchange(const TWebServerRequest &request, TWebEndpoint endpoint, platform::THttpBody *body,
                                const QByteArray &contentType, int attempts, bool accountCheck, bool transferEvents,
                                const TReplyReader &read)
{
    const QByteArray url = request.Url(BaseAddress(endpoint), endpoint);
    std::exception_ptr lastFailure;
    for (int attempt = 0; attempt < std::max(1, attempts); ++attempt) {
        // Stands outside the try, so what it throws ends the call at once instead of counting as a
        // failed attempt.
        CheckStopRequested(StopRequested);
        try {
            platform::THttpClient http;
            // The size is asked anew for each attempt; for a chunked upload it is that of the
            // current window with header and trailer, not of the whole file.
            http.Timeout = TimeLimit.Milliseconds(body ? body->BodySize() : 0);
            http.StopFlag = StopFlag;
            if (transferEvents) {
                http.OnWorkBegin = OnWorkBegin;
                http.OnWork = OnWork;
                http.OnWorkEnd = OnWorkEnd;
            }
            QByteArray replyBytes;
            try {
                replyBytes = http.Post(url, body, contentType);
            } catch (const platform::Exception &e) {
                throw EWebServerCommunicationError(e.Message());
            }
            TReplyVerdict verdict;
            // An EWebServerError from the reader keeps its type; other platform exceptions are
            // taken as an unreadable reply and rewrapped.
            try {
                verdict = read(replyBytes, QString::fromUtf8(platform::THttpClient::DisplayAddress(url)));
            } catch (const EWebServerError &) {
                throw;
            } catch (const platform::Exception &e) {
                throw EWebServerReplyError(e.Message());
            }
            // The account check demands "SUCCESS", the other calls object just to "FAILED". A
            // reply without a result is therefore refused in the first case and accepted in the
            // second.
            const bool refused = accountCheck ? verdict.Result != "SUCCESS" : verdict.Result == "FAILED";
            if (refused)
                throw EWebServerRefusal(verdict.Message.isEmpty() ? QStringLiteral("The server refused the request.")
                                                                  : verdict.Message);
            return;
        } catch (const EWebServerError &) {
            lastFailure = std::current_exception();
            // A stop during the attempt ends the retries, and the caller gets this attempt's
            // failure.
            if (StopFlag && StopFlag->load())
                break;
        }
    }
    std::rethrow_exception(lastFailure);
}

TWebServerClient::TReplyVerdict TWebServerClient::Verdict(const QXmlStreamAttributes &root)
{
    return {root.value(QLatin1StringView("result")).toString(), root.value(QLatin1StringView("message")).toString()};
}

// Each attempt that parses overwrites reply, so the document returned is that of the accepted one.
QDomDocument TWebServerClient::Exchange(const TWebServerRequest &request, TWebEndpoint endpoint,
                                        platform::THttpBody *body, const QByteArray &contentType, int attempts,
                                        bool accountCheck, bool transferEvents)
{
    QDomDocument reply;
    Exchange(request, endpoint, body, contentType, attempts, accountCheck, transferEvents,
             [&](const QByteArray &bytes, const QString &source) {
                 reply = LoadXmlReply(bytes, source);
                 const QDomElement root = reply.documentElement();
                 return TReplyVerdict{root.attribute("result"), root.attribute("message")};
             });
    return reply;
}

// The main server is asked first; if it refuses, the exception keeps the media server from being
// asked.
void TWebServerClient::CheckAccount()
{
    const TWebServerRequest request = NewRequest("CHECK_ACCOUNT", false, true, account_.Username, account_.Password);
    Exchange(request, TWebEndpoint::MainServer, nullptr, {}, 1, true, false);
    if (account_.EnableMediaServer)
        Exchange(request, TWebEndpoint::MediaServer, nullptr, {}, 1, true, false);
}

QList<TWebCity> TWebServerClient::GetTerminalList()
{
    // The list can be long: read as it streams, not as a document.
    TWebTerminalListReader reader;
    GetTerminalList([&](int depth, const QXmlStreamAttributes &attributes) { reader.Element(depth, attributes); });
    return reader.Cities();
}

// Elements reach the callback while the reply is being read, before the result is judged, so it
// may have seen some when this throws. With more than one attempt a retry could deliver elements a
// second time.
void TWebServerClient::GetTerminalList(const TXmlReplyElement &element)
{
    const TWebServerRequest request =
        NewRequest("GET_TERMINAL_LIST", false, false, account_.Username, account_.Password);
    Exchange(request, TWebEndpoint::MainServer, nullptr, {}, 1, false, true,
             [&](const QByteArray &bytes, const QString &source) {
                 return Verdict(StreamXmlReply(bytes, source, element));
             });
}

QList<TWebTerminalStatus> TWebServerClient::GetTerminalStatus(const QString &terminalIdList)
{
    QList<TWebTerminalStatus> statuses;
    GetTerminalStatus(terminalIdList, [&](int depth, const QXmlStreamAttributes &attributes) {
        if (depth == 1)
            statuses.append(ReadTerminalStatus(attributes));
    });
    return statuses;
}

void TWebServerClient::GetTerminalStatus(const QString &terminalIdList, const TXmlReplyElement &element)
{
    TWebServerRequest request =
        NewRequest("GET_TERMINAL_STATUS", false, false, account_.Username, account_.Password);
    request.AddChild("terminal", {{"terminalidlist", terminalIdList}});
    Exchange(request, TWebEndpoint::MainServer, nullptr, {}, 1, false, false,
             [&](const QByteArray &bytes, const QString &source) {
                 return Verdict(StreamXmlReply(bytes, source, element));
             });
}

// The file is read twice, first for the digest in the request and then while it is posted, so it
// must not change in between.
void TWebServerClient::UploadConfigure(const QString &packageFile, const QString &terminalIdList)
{
    TWebServerRequest request = NewRequest("UPLOAD_CONFIGURE", false, true, account_.Username, account_.Password);
    request.AddChild("configure", {{"md5", core::ComputeFileMD5(packageFile)}, {"terminalidlist", terminalIdList}});
    TMultiPartFormDataStream body;
    body.AddFile(FieldName, packageFile);
    Exchange(request, TWebEndpoint::MainServer, &body, body.GetContentType(), 2, false, true);
}

// Asks in batches: were MaxCheckFiles 100, 250 files would go as 100, 100 and 50. An empty list
// sends nothing. The result holds the names from the replies, not the paths passed in.
QStringList TWebServerClient::CheckUploadFiles(const QStringList &mediaFiles)
{
    QStringList held;
    for (qsizetype start = 0; start < mediaFiles.size(); start += MaxCheckFiles) {
        TWebServerRequest request =
            NewRequest("CHECK_UPLOAD_FILE", true, true, account_.Username, account_.Password);
        for (const QString &path : mediaFiles.mid(start, MaxCheckFiles)) {
            const QFileInfo info(path);
            // No digest is computed: the file must be named after its MD5, as "abc.jpg" is
            // announced with the digest "abc".
            request.AddChild("file", {{"name", info.fileName()}, {"md5", info.completeBaseName()}});
        }
        const QDomDocument reply = Exchange(request, FileEndpoint(), nullptr, {}, 2, false, true);
        for (QDomElement e = reply.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (e.attribute("status") == "EXISTS")
                held << e.attribute("name");
    }
    return held;
}

// Sends the file in windows of at most ChunkSize over one open stream. With a chunk size of 4, 10
// bytes would go as 0 to 3, 4 to 7 and 8 to 9, the last with isfinish. An empty file sends no
// request, and a chunk that fails its three attempts ends the upload.
void TWebServerClient::UploadFile(const QString &mediaFile)
{
    TMultiPartFormDataStreamEx body;
    // The callbacks are set before AddFile, since AddFile itself raises OnOpen.
    if (OnFileOpen)
        body.OnOpen = [this](TMultiPartFormDataStreamEx *, qint64 size) { OnFileOpen(size); };
    if (OnFileProgress)
        body.OnProgress = [this](TMultiPartFormDataStreamEx *, qint64 position) { OnFileProgress(position); };
    body.AddFile(FieldName, mediaFile);
    const QString name = QFileInfo(mediaFile).fileName();
    const qint64 fileSize = body.GetFileSize();
    for (qint64 offset = 0; offset < fileSize;) {
        const qint64 length = std::min(ChunkSize, fileSize - offset);
        const bool last = offset + length >= fileSize;
        // Must come first: CopyWindowTo and the post both work on this window. The digest sent
        // covers this chunk, not the whole file.
        body.SetWindow(offset, static_cast<qint32>(length));
        TXmlAttributes file{{"name", name}, {"md5", HexDigest(body.CopyWindowTo())}, {"position", QString::number(offset)}};
        if (last)
            file.append(qMakePair(QStringLiteral("isfinish"), QStringLiteral("true")));
        TWebServerRequest request = NewRequest("UPLOAD_FILE_EX", true, true, account_.Username, account_.Password);
        request.AddChild("file", file);
        Exchange(request, FileEndpoint(), &body, body.GetContentType(), 3, false, false);
        offset += length;
    }
}

// True means that the content waits for approval. False means just that the reply did not say so;
// a failed upload throws instead.
bool TWebServerClient::UploadContent(const QString &packageFile, const QString &contentType, const QString &caption,
                                     const QString &terminalIdList, const QString &username, const QString &password,
                                     int attempts)
{
    TWebServerRequest request = NewRequest("UPLOAD_CONTENT", true, true, username, password);
    request.AddChild("content", {{"contenttype", contentType},
                                 {"caption", caption},
                                 {"terminalidlist", terminalIdList},
                                 {"md5", core::ComputeFileMD5(packageFile)}});
    TMultiPartFormDataStream body;
    body.AddFile(FieldName, packageFile);
    const QDomDocument reply =
        Exchange(request, TWebEndpoint::MainServer, &body, body.GetContentType(), attempts, false, true);
    return reply.documentElement().attribute("approvalstatus") == "WAITING";
}

}  // namespace publish
