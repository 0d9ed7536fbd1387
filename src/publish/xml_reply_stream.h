// Reads a peer's XML reply in one pass, without building a document, for
// replies of many records: the root's attributes are returned and every
// element below the root is handed to `element` in document order with its
// depth (1 for the root's children) and attributes. The whole reply is read
// before it returns, so a fault anywhere in it raises EXmlReplyError with the
// message, line and column LoadXmlReply gives for the same bytes (also for a
// nesting deeper than platform::MaxXmlDepth); records
// gathered from the elements must then be dropped. Names are read as written
// (no namespace processing), as LoadXmlReply reads them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <functional>

#include "publish/xml_reply.h"

namespace publish {

using TXmlReplyElement = std::function<void(int depth, const QXmlStreamAttributes &attributes)>;

// `source` names the peer in the message (host and path, never a query).
QXmlStreamAttributes StreamXmlReply(const QByteArray &bytes, const QString &source, const TXmlReplyElement &element);

}  // namespace publish
