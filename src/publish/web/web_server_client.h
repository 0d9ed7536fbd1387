// The editor's requests to the management web server: account check, terminal
// list, setting-package upload, media file check, chunked media upload and
// content publishing, and the monitor's terminal status. Each request is one HTTP POST of a URL-encoded request
// document; the reply is an XML document whose root's "result" and "message"
// decide success. A failed attempt is posted again, with the body rewound,
// until the request type's attempts are used up; the last failure is raised.
// The password travels only as its MD5 digest. Runs on the calling thread.
// Failures are raised as the kinds of web_server_error.h: the post failed,
// the reply refused, the reply was unreadable. StopRequested is asked before
// every attempt (so before every chunk): a stop raises EOperationCanceled and
// is never retried. StopFlag ends a transfer in flight, from any thread.
// Each attempt as a whole (the post with its body and the reply) is bounded
// by TimeLimit fitted to its body: a query, a chunk, a whole package; one
// that takes longer is a failed post whose message ends "Read timed out.".
#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>
#include <atomic>
#include <functional>

#include "platform/transfer_time_limit.h"
#include "publish/operation_canceled.h"
#include "publish/web/web_server_request.h"
#include "publish/web/web_terminal_list.h"
#include "publish/web/web_terminal_status.h"
#include "publish/xml_reply_stream.h"

namespace platform {
class THttpBody;
}

namespace publish {

// The account and addresses of the editor's "WebServerSettings".
struct TWebServerAccount {
    QString Url;
    QString Username;
    QString Password;
    bool EnableMediaServer = false;
    QString MediaServerUrl;
};

class TWebServerClient {
public:
    static constexpr qint64 ChunkSize = 5242880;
    static constexpr int MaxCheckFiles = 50;

    explicit TWebServerClient(const TWebServerAccount &account);

    // Transfer events of the terminal list, setting upload, file check and
    // content upload requests.
    std::function<void(qint64 total)> OnWorkBegin;
    std::function<void(qint64 done)> OnWork;
    std::function<void()> OnWorkEnd;
    // Asked before each attempt; true stops with EOperationCanceled.
    TStopRequested StopRequested;
    // When set, a transfer in flight ends once it reads true: the post fails
    // ("... was stopped.") and the request is not posted again.
    const std::atomic<bool> *StopFlag = nullptr;
    // Progress of a chunked media upload over the whole file.
    std::function<void(qint64 fileSize)> OnFileOpen;
    std::function<void(qint64 filePosition)> OnFileProgress;
    platform::TTransferTimeLimit TimeLimit;

    // "CHECK_ACCOUNT" to the server and, when the media server is enabled, to
    // the media server; raises the refusal.
    void CheckAccount();
    QList<TWebCity> GetTerminalList();
    // "GET_TERMINAL_STATUS" for the ids joined by "," (the monitor's request);
    // one attempt, no transfer events.
    QList<TWebTerminalStatus> GetTerminalStatus(const QString &terminalIdList);
    // The same two requests for a caller that makes records of its own: every
    // element below the reply's root is handed to `element` as the reply
    // streams (depth 1 for the root's children). The reply is judged once
    // all its elements were handed over, so what was made of them counts
    // only when the call returns.
    void GetTerminalList(const TXmlReplyElement &element);
    void GetTerminalStatus(const QString &terminalIdList, const TXmlReplyElement &element);
    void UploadConfigure(const QString &packageFile, const QString &terminalIdList);
    // The file names (with extension) of those media files the server holds.
    QStringList CheckUploadFiles(const QStringList &mediaFiles);
    // Sends a media file in chunks of 5 MiB; an empty file sends nothing.
    void UploadFile(const QString &mediaFile);
    // Publishes a content package ("NORMAL" or "TIMEDPLAY") with the given
    // account; true when the content waits for approval on the server.
    bool UploadContent(const QString &packageFile, const QString &contentType, const QString &caption,
                       const QString &terminalIdList, const QString &username, const QString &password,
                       int attempts);

    // Lower-case hexadecimal MD5 of the password's bytes.
    static QString PasswordDigest(const QString &password);

private:
    TWebServerRequest NewRequest(const QString &type, bool versioned, bool identified, const QString &username,
                                 const QString &password) const;
    TWebEndpoint FileEndpoint() const;
    QString BaseAddress(TWebEndpoint endpoint) const;
    // What decides a reply's success: its root's "result" and "message".
    struct TReplyVerdict {
        QString Result;
        QString Message;
    };
    // One attempt's reading of a reply's bytes: raises EXmlReplyError when they
    // are not XML.
    using TReplyReader = std::function<TReplyVerdict(const QByteArray &bytes, const QString &source)>;
    static TReplyVerdict Verdict(const QXmlStreamAttributes &root);
    void Exchange(const TWebServerRequest &request, TWebEndpoint endpoint, platform::THttpBody *body,
                  const QByteArray &contentType, int attempts, bool accountCheck, bool transferEvents,
                  const TReplyReader &read);
    QDomDocument Exchange(const TWebServerRequest &request, TWebEndpoint endpoint, platform::THttpBody *body,
                          const QByteArray &contentType, int attempts, bool accountCheck, bool transferEvents);

    TWebServerAccount account_;
};

}  // namespace publish
