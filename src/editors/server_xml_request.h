// The one way the edit dialogs ask a server (the weather server, the
// database content server): an HTTP GET of the address as given, byte for
// byte, on the interface thread, blocking as the dialogs' checks are, with
// pending events pumped meanwhile. A transfer that receives nothing for
// kReadTimeout milliseconds of the suite's clock (core::Clock) fails, and so
// does one that takes longer than timeLimit milliseconds in all, on the
// system's clock (a peer that drips its reply ends there: "Read timed
// out."). The reply must be well-formed XML. Failures raise
// platform::EHttpError or publish::EXmlReplyError with their messages (never
// naming the query).
//
// The reply keeps its bytes beside the document, since a document does not
// keep the order of an element's attributes: ChildAttributeValues reads it.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QStringList>

namespace editors {

inline constexpr int kReadTimeout = 10000;
// A check's reply is a few lines; a whole request gets half a minute.
inline constexpr qint64 kRequestTimeLimit = 30000;

struct TServerReply {
    QByteArray Bytes;
    QDomDocument Document;
};

TServerReply RequestServerXml(const QByteArray &url, qint64 timeLimit = kRequestTimeLimit);

// The attribute values, in the order written, of the first element named
// `name` among the document element's children; false when there is no
// document element or no such child.
bool ChildAttributeValues(const TServerReply &reply, const QString &name, QStringList &values);

}  // namespace editors
