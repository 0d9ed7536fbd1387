/*
 * Talks to a player over one TCP connection in request and reply pairs: each frame sent is
 * answered before the next goes out. ReadPlayerInfo stores the version, from which Upload derives
 * a kind code and a position width for UploadFile. CheckUploadFiles can shorten a media list
 * beforehand. Replies pass through CheckReplyFrame, so a malformed one raises EPlayerProtocolError
 * at once.
 */
#include "publish/player/player_file_uploader.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include "platform/exception.h"
#include "publish/xml_reply.h"

namespace publish {

namespace {

constexpr char FrameStart = '\xFF';
constexpr char FrameEnd = '\xFE';
constexpr quint8 CommandInformation = 0;
constexpr quint8 CommandUpload = 1;
constexpr quint8 CommandFileQuery = 5;

// The header holds only the low 16 bits of the size, so callers must keep the payload within
// 65,535 bytes. A payload of 300 bytes gives the length bytes 0x2C, 0x01.
QByteArray Frame(quint8 command, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 5);
    frame += FrameStart;
    frame += static_cast<char>(command);
    frame += static_cast<char>(payload.size() & 0xFF);
    frame += static_cast<char>((payload.size() >> 8) & 0xFF);
    frame += payload;
    frame += FrameEnd;
    return frame;
}

// Bits beyond the given size are dropped. The value 66,000 in 4 bytes becomes D0 01 01 00.
QByteArray LittleEndian(quint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The begin and finish markers: all 0xFF, the finish one with 0xFE first.
QByteArray Marker(bool finish, int size)
{
    // A marker stands where a data frame has its position, so it needs the same width; the 4-byte
    // finish marker is FE FF FF FF.
    QByteArray bytes(size, '\xFF');
    if (finish)
        bytes[0] = '\xFE';
    return bytes;
}

// The version text compares character by character without regard to case.
bool VersionAtLeast(const QString &version, const char *floor)
{
    return version.compare(QLatin1String(floor), Qt::CaseInsensitive) >= 0;
}

}  // namespace

TPlayerFileUploader::TPlayerFileUploader() : connection_(PlayerPort, ReadTimeoutMs) {}

void TPlayerFileUploader::Message(const QString &text, bool succeeded)
{
    if (OnMessage)
        OnMessage(this, text, succeeded);
}

void TPlayerFileUploader::Progress(int percent)
{
    if (OnProgress)
        OnProgress(this, percent);
}

void TPlayerFileUploader::Connect(const QString &host)
{
    // Ends any former connection first. The stored version stays that of the former player, which
    // is why ReadPlayerInfo must follow each Connect.
    connection_.Disconnect();
    connection_.SetHost(host);
    Message(QStringLiteral("Connecting player \"%1\"...").arg(host), true);
    connection_.Connect();
}

void TPlayerFileUploader::CheckReplyFrame(bool wellFormed) const
{
    if (!wellFormed)
        throw EPlayerProtocolError(QStringLiteral("The player \"%1\" sent a malformed reply.").arg(connection_.Host()));
}

QByteArray TPlayerFileUploader::ReadFramePayload(quint8 command)
{
    // Reads four header bytes, the announced payload and one end byte, so the stream then stands
    // at the start of the next frame.
    const QByteArray header = connection_.ReadExact(4);
    CheckReplyFrame(header[0] == FrameStart && static_cast<quint8>(header[1]) == command);
    // The casts keep bytes from 0x80 up from turning negative where char is signed, which would
    // spoil the length.
    const int length = static_cast<quint8>(header[2]) | (static_cast<quint8>(header[3]) << 8);
    QByteArray payload = connection_.ReadExact(length);
    CheckReplyFrame(connection_.ReadExact(1)[0] == FrameEnd);
    return payload;
}

void TPlayerFileUploader::ReadPlayerInfo()
{
    connection_.Write(Frame(CommandInformation, {}));
    QString text = QString::fromUtf8(ReadFramePayload(CommandInformation));
    text.replace('\n', " | ");
    // The position is counted after the replacement, where each line feed has grown to three
    // characters. A text of 11 characters or fewer leaves the version empty.
    playerVersion_ = text.mid(11, 4);
    Message(QStringLiteral("Player: [%1]...").arg(text), true);
}

QByteArray TPlayerFileUploader::QueryFiles(const QByteArray &xmlText)
{
    // A longer text would wrap the 16-bit length field, so it is refused before anything is sent.
    if (xmlText.size() > 0xFFFF)
        throw EPlayerProtocolError("The file query is too long for one frame.");
    connection_.Write(Frame(CommandFileQuery, xmlText));
    return ReadFramePayload(CommandFileQuery);
}

QByteArray TPlayerFileUploader::FilesQueryXml(const QStringList &mediaFiles)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement("files");
    for (const QString &path : mediaFiles) {
        const QFileInfo info(path);
        writer.writeEmptyElement("file");
        writer.writeAttribute("name", info.fileName());
        // The name without its last extension is sent as the digest; the content is not read. So
        // "ab12.mp4" gives "ab12", and media files must be named by their digest.
        writer.writeAttribute("md5", info.completeBaseName());
    }
    writer.writeEndElement();
    return text;
}

void TPlayerFileUploader::CheckUploadFiles(QStringList &mediaFiles, const std::function<void(const QString &)> &log)
{
    if (log)
        log("Checking upload files...");
    // A copy supplies the batches because mediaFiles itself shrinks in the loop. With 120 files
    // the queries hold 50, 50 and 20 names.
    QStringList pending = mediaFiles;
    while (!pending.isEmpty()) {
        CheckStopRequested(StopRequested);
        const QStringList batch = pending.mid(0, MaxQueryFiles);
        pending.remove(0, batch.size());
        const QDomDocument reply = LoadXmlReply(QueryFiles(FilesQueryXml(batch)), connection_.Host());
        for (QDomElement e = reply.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.attribute("status") != "EXISTS")
                continue;
            const QString name = e.attribute("name");
            for (qsizetype i = 0; i < mediaFiles.size(); ++i) {
                // Compares names without folders and stops after one removal, which has shifted
                // the later indexes. If two paths share a name, one EXISTS answer removes the
                // first of them.
                if (QFileInfo(mediaFiles[i]).fileName() == name) {
                    mediaFiles.removeAt(i);
                    if (log)
                        log(QStringLiteral("Ignore file \"%1\".").arg(name));
                    break;
                }
            }
        }
    }
}

void TPlayerFileUploader::UploadPackage(const QString &remoteName, const QString &fileName)
{
    Upload(TUploadKind::Package, remoteName, fileName);
}

void TPlayerFileUploader::UploadConfigure(const QString &remoteName, const QString &fileName)
{
    Upload(TUploadKind::Configure, remoteName, fileName);
}

void TPlayerFileUploader::UploadLedScreenParameter(const QString &remoteName, const QString &fileName)
{
    Upload(TUploadKind::LedScreenParameter, remoteName, fileName);
}

void TPlayerFileUploader::UploadUpgrade(const QString &remoteName, const QString &fileName)
{
    Upload(TUploadKind::Upgrade, remoteName, fileName);
}

void TPlayerFileUploader::UploadMedia(const QString &remoteName, const QString &fileName)
{
    Upload(TUploadKind::Media, remoteName, fileName);
}

void TPlayerFileUploader::Upload(TUploadKind kind, const QString &remoteName, const QString &fileName)
{
    // An empty version ranks below both floors and selects the 4-byte layout with the older codes.
    // Version "0.17" gets 8-byte positions but still codes 3 and 4; "0.18" gets the newer codes
    // too.
    const bool wide = VersionAtLeast(playerVersion_, "0.16");
    const bool newKinds = VersionAtLeast(playerVersion_, "0.18");
    quint8 code = 0;
    switch (kind) {
    case TUploadKind::Package: code = 1; break;
    case TUploadKind::Configure: code = 2; break;
    case TUploadKind::LedScreenParameter: code = 7; break;
    case TUploadKind::Upgrade: code = newKinds ? 144 : 3; break;
    case TUploadKind::Media: code = newKinds ? 64 : 4; break;
    }
    UploadFile(code, remoteName, fileName, wide ? 8 : 4);
}

void TPlayerFileUploader::SendUploadFrame(const QByteArray &payload) { connection_.Write(Frame(CommandUpload, payload)); }

quint8 TPlayerFileUploader::ReadUploadStatus()
{
    // Framed as every reply: a frame of another command answers something else.
    const QByteArray reply = connection_.ReadExact(6);
    // The six bytes are start, command, two length bytes, status and end, so the status lies at
    // index 4. UploadFile takes 1 as success.
    CheckReplyFrame(reply[0] == FrameStart && static_cast<quint8>(reply[1]) == CommandUpload && reply[5] == FrameEnd);
    return static_cast<quint8>(reply[4]);
}

// Sends the begin marker, the data frames and the finish frame, waiting for a status after each.
// An empty file sends no data frame, only the other two.
void TPlayerFileUploader::UploadFile(quint8 kind, const QString &remoteName, const QString &fileName, int positionSize)
{
    try {
        Progress(0);
        Message(QStringLiteral("Uploading file \"%1\"...").arg(remoteName), true);
        const QByteArray nameBytes = remoteName.toUtf8();
        // Checked before anything is sent, so a long name never leaves half an upload.
        if (nameBytes.size() + positionSize + 1 + 5 > MaxFrameLength)
            throw EPlayerProtocolError(QStringLiteral("The remote file name \"%1\" is too long.").arg(remoteName));
        // The 4-byte layout cannot state an offset from 4 GiB on; past it the
        // offsets would wrap and the player would overwrite the file's start.
        if (positionSize == 4 && QFileInfo(fileName).size() > (Q_INT64_C(1) << 32))
            throw EPlayerProtocolError(QStringLiteral("The file \"%1\" is too large for this player.").arg(remoteName));

        SendUploadFrame(Marker(false, positionSize));
        if (ReadUploadStatus() != 1)
            throw EPlayerProtocolError("Error when begin upload.");

        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EPlayerProtocolError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
        const qint64 fileSize = file.size();
        // Data frames are built in place: header, position, file bytes, end byte.
        const int chunkSize = MaxFrameLength - 5 - positionSize;
        // Framing takes 5 bytes and the position 4 or 8, leaving 51,191 or 51,187 file bytes a
        // frame. The buffer needs no initial values because only bytes filled in the current round
        // are sent.
        QByteArray frame(MaxFrameLength, Qt::Uninitialized);
        char *data = frame.data() + 4 + positionSize;
        for (;;) {
            CheckStopRequested(StopRequested);
            // Taken before the read, which moves pos() on: the frame must state where its bytes
            // begin.
            const qint64 offset = file.pos();
            const qint64 got = file.read(data, chunkSize);
            if (got < 0)
                throw EPlayerProtocolError(QStringLiteral("Error when read file \"%1\". %2").arg(fileName, file.errorString()));
            if (got == 0)
                break;
            const qint64 payloadLength = positionSize + got;
            frame[0] = FrameStart;
            frame[1] = static_cast<char>(CommandUpload);
            frame[2] = static_cast<char>(payloadLength & 0xFF);
            // The payload is at most 51,195 bytes, so the high part fits in one byte.
            frame[3] = static_cast<char>(payloadLength >> 8);
            const QByteArray position = LittleEndian(static_cast<quint64>(offset), positionSize);
            std::copy(position.begin(), position.end(), frame.begin() + 4);
            // The end byte goes right behind the bytes read, as a last chunk may be shorter than
            // the buffer; the length passed to Write leaves out remains of the frame before.
            data[got] = FrameEnd;
            connection_.Write(frame.constData(), payloadLength + 5);
            if (ReadUploadStatus() != 1)
                throw EPlayerProtocolError(QStringLiteral("Error when upload data, position %1.").arg(offset));
            // The test prevents a division by zero if a file that was empty when opened yields
            // data. After two full 51,187-byte chunks of a 204,748-byte file the result is 50.
            if (fileSize > 0)
                Progress(static_cast<int>((offset + got) * 100 / fileSize));
        }
        file.close();

        // The kind and the remote name travel only in this frame, after all the data.
        SendUploadFrame(Marker(true, positionSize) + static_cast<char>(kind) + nameBytes);
        if (ReadUploadStatus() != 1)
            throw EPlayerProtocolError("Error when finish upload.");
        Message("File uploaded.", true);
        Progress(0);
    } catch (const EOperationCanceled &) {
        // Handled apart from other errors so that a stop is not reported as a failed upload. The
        // next upload needs Connect and ReadPlayerInfo again.
        connection_.Disconnect();
        throw;
    } catch (const std::exception &e) {
        // Rethrown after the message, so the caller learns of the failure even when OnMessage is
        // not set.
        Message(platform::ExceptionClassName(e) + ": " + QString::fromUtf8(e.what()), false);
        throw;
    }
}

}  // namespace publish
