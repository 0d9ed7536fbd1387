/*
 * Turns a command line into a message, and a message into bytes and back. FromArguments picks the
 * kind, Encode puts the payload behind its length, and Decode, given the bytes gathered so far,
 * rebuilds the message or returns 0 to ask for more. Encode and Decode share the verbs, the header
 * size and the payload limit, so a change to the format must be made on both sides.
 */
#include "platform/single_instance_message.h"

#include <QDir>
#include <QtEndian>

namespace platform {

namespace {

const QByteArray FrontVerb = "front";
const QByteArray QuitVerb = "quit";
const QByteArray OpenVerb = "open";
constexpr qsizetype HeaderSize = 4;
// A NUL would cut the path short in every message that names it.
const char NulInPath[] = "The path to open holds a NUL character.";

}  // namespace

TSingleInstanceMessage TSingleInstanceMessage::FromArguments(const QStringList &arguments, const QString &workingFolder)
{
    // The path is made absolute here because the receiver may run in another folder: "-open
    // a/../b.txt" started in /data gives /data/b.txt.
    if (arguments.size() >= 2 && arguments[0] == "-open" && !arguments[1].isEmpty())
        return Open(QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arguments[1])));
    if (!arguments.isEmpty() && arguments[0] == "-quit")
        return Quit();
    return Front();
}

QByteArray TSingleInstanceMessage::Encode() const
{
    QByteArray payload;
    switch (Kind) {
    case TKind::Front:
        payload = FrontVerb;
        break;
    case TKind::Quit:
        payload = QuitVerb;
        break;
    case TKind::Open:
        if (Path.isEmpty())
            throw TSingleInstanceMessageError("An open message needs a path.");
        if (Path.contains(QChar(0)))
            throw TSingleInstanceMessageError(NulInPath);
        payload = OpenVerb + '\n' + Path.toUtf8();
        break;
    }
    // The limit counts UTF-8 bytes including the verb and the line feed, so of 65536 bytes 65531
    // are left for the path.
    if (payload.size() > MaxPayload)
        throw TSingleInstanceMessageError("The path is too long to hand over.");
    QByteArray frame(HeaderSize, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    return frame + payload;
}

qsizetype TSingleInstanceMessage::Decode(const QByteArray &buffer, TSingleInstanceMessage &message)
{
    if (buffer.size() < HeaderSize)
        return 0;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    // Tested before the wait for the body, so an oversized length fails at once instead of keeping
    // the caller collecting bytes.
    if (length > quint32(MaxPayload))
        throw TSingleInstanceMessageError("The hand-over message is too long.");
    if (buffer.size() < HeaderSize + qsizetype(length))
        return 0;
    const QByteArray payload = buffer.mid(HeaderSize, length);
    const qsizetype lineEnd = payload.indexOf('\n');
    const QByteArray verb = lineEnd < 0 ? payload : payload.left(lineEnd);
    const QByteArray path = lineEnd < 0 ? QByteArray() : payload.mid(lineEnd + 1);
    if (verb == FrontVerb && lineEnd < 0)
        message = Front();
    else if (verb == QuitVerb && lineEnd < 0)
        message = Quit();
    else if (verb == OpenVerb && path.contains('\0'))
        throw TSingleInstanceMessageError(NulInPath);
    else if (verb == OpenVerb && lineEnd >= 0 && QDir::isAbsolutePath(QString::fromUtf8(path)))
        message = Open(QString::fromUtf8(path));
    else
        throw TSingleInstanceMessageError("The hand-over message is not understood.");
    // Bytes after the frame are left to the caller: "quit" takes 4 + 4 = 8 even when buffer holds
    // more.
    return HeaderSize + length;
}

}  // namespace platform
