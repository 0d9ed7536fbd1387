// What a second start of a program hands to the first one: bring it to the
// front, open a file, or quit. The message travels as one frame over the
// single-instance socket (single_instance.h):
//   4 bytes   payload length, big-endian, at most MaxPayload
//   payload   UTF-8 verb "front", "quit" or "open"; for "open" a line feed
//             and the absolute path follow (the rest of the payload, so a path
//             may hold any character but NUL)
// The decoder trusts nothing: an unknown verb, a verb with a stray argument,
// an "open" without an absolute path or with a NUL in it, or a too long
// frame raise TSingleInstanceMessageError. Encode refuses the same paths.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "platform/exception.h"

namespace platform {

class TSingleInstanceMessageError : public Exception {
public:
    using Exception::Exception;
};

struct TSingleInstanceMessage {
    enum class TKind { Front, Open, Quit };

    static constexpr qsizetype MaxPayload = 64 * 1024;

    TKind Kind = TKind::Front;
    QString Path;  // absolute; only for Open

    static TSingleInstanceMessage Front() { return {}; }
    static TSingleInstanceMessage Quit() { return {TKind::Quit, {}}; }
    static TSingleInstanceMessage Open(const QString &absolutePath) { return {TKind::Open, absolutePath}; }

    // The message of a second start's command line (arguments without the
    // program name; the first compared exactly): "-open PATH" opens PATH made
    // absolute against workingFolder, "-quit" quits, anything else (also
    // "-open" without a path) brings the first to the front.
    static TSingleInstanceMessage FromArguments(const QStringList &arguments, const QString &workingFolder);

    QByteArray Encode() const;

    // Decodes the frame at the start of buffer into message. Returns the
    // bytes the frame took, or 0 while the frame is still incomplete.
    static qsizetype Decode(const QByteArray &buffer, TSingleInstanceMessage &message);

    bool operator==(const TSingleInstanceMessage &other) const = default;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::TSingleInstanceMessage)
