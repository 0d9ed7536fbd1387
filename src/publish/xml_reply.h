// Loads a peer's XML reply, raising EXmlReplyError with the parser's message,
// line and column when it is not well-formed.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include "platform/exception.h"

namespace publish {

class EXmlReplyError : public platform::Exception {
public:
    using Exception::Exception;
};

// `source` names the peer in the message (host and path, never a query).
QDomDocument LoadXmlReply(const QByteArray &bytes, const QString &source);

}  // namespace publish
