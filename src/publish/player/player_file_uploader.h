// Client of the players' upload protocol on TCP port 9500. It connects to one
// player at a time, reads the player's information text (whose version picks
// the frame layout and two target kinds), asks which media files the player
// already holds, and uploads files in framed chunks of at most 51,200 bytes,
// each acknowledged by a six-byte reply.
//
// Frame: 0xFF, command (0 information, 5 file query, 1 upload), payload
// length (16-bit little-endian), payload, 0xFE. Every length a player sends
// is checked before it is used. A reply frame, also the six-byte
// acknowledgement of an upload frame, must carry the start byte, the command
// it answers and the end byte; any other is a malformed reply.
//
// Calling order per player: Connect, ReadPlayerInfo (sets PlayerVersion), then
// any number of QueryFiles and uploads. Runs on the calling thread and blocks
// in every read until data, the 10-second read time-out or disconnection.
// StopRequested is asked before every file query and every data frame: a stop
// closes the connection (the player never finishes the half-sent file) and
// raises EOperationCanceled, which the uploader does not log itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/tcp_client.h"
#include "publish/operation_canceled.h"

namespace publish {

// A player refused a frame or sent a reply that does not fit the protocol.
class EPlayerProtocolError : public platform::Exception {
public:
    using Exception::Exception;
};

class TPlayerFileUploader {
public:
    static constexpr quint16 PlayerPort = 9500;
    static constexpr int ReadTimeoutMs = 10000;
    static constexpr int MaxFrameLength = 51200;
    static constexpr int MaxQueryFiles = 50;

    TPlayerFileUploader();

    std::function<void(TPlayerFileUploader *sender, const QString &text, bool succeeded)> OnMessage;
    std::function<void(TPlayerFileUploader *sender, int percent)> OnProgress;
    TStopRequested StopRequested;

    const QString &PlayerVersion() const { return playerVersion_; }
    platform::TTcpClient &Connection() { return connection_; }

    void Connect(const QString &host);
    void ReadPlayerInfo();
    // Sends a "files" query and returns the reply's payload.
    QByteArray QueryFiles(const QByteArray &xmlText);

    void UploadPackage(const QString &remoteName, const QString &fileName);
    void UploadConfigure(const QString &remoteName, const QString &fileName);
    void UploadLedScreenParameter(const QString &remoteName, const QString &fileName);
    void UploadUpgrade(const QString &remoteName, const QString &fileName);
    void UploadMedia(const QString &remoteName, const QString &fileName);

    // Removes from `mediaFiles` (full paths) every file the player reports it
    // holds, asking 50 names a query; `log` receives "Checking upload files..."
    // and one "Ignore file" line per file removed.
    void CheckUploadFiles(QStringList &mediaFiles, const std::function<void(const QString &)> &log = {});

    // The "files" query document for up to 50 media files.
    static QByteArray FilesQueryXml(const QStringList &mediaFiles);

private:
    enum class TUploadKind { Package, Configure, LedScreenParameter, Upgrade, Media };

    void Upload(TUploadKind kind, const QString &remoteName, const QString &fileName);
    void UploadFile(quint8 kind, const QString &remoteName, const QString &fileName, int positionSize);
    void SendUploadFrame(const QByteArray &payload);
    quint8 ReadUploadStatus();
    // Raises the malformed-reply error unless wellFormed.
    void CheckReplyFrame(bool wellFormed) const;
    QByteArray ReadFramePayload(quint8 command);
    void Message(const QString &text, bool succeeded);
    void Progress(int percent);

    platform::TTcpClient connection_;
    QString playerVersion_;
};

}  // namespace publish
