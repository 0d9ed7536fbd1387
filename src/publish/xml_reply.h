// Loads a peer's XML reply, raising EXmlReplyError with the parser's message,
// line and column when it is not well-formed or nests deeper than any reply
// does (platform::SetXmlContent).
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include "platform/exception.h"

namespace publish {

class EXmlReplyError : public platform::Exception {
public:
    using Exception::Exception;
    // The error of a reply that is not well-formed, from the parser's text and position.
    static EXmlReplyError NotValid(const QString &source, const QString &message, qint64 line, qint64 column);
};

// `source` names the peer in the message (host and path, never a query).
QDomDocument LoadXmlReply(const QByteArray &bytes, const QString &source);

}  // namespace publish
