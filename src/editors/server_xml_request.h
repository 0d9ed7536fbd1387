// The one way the edit dialogs ask a server (the weather server, the
// database content server): an HTTP GET of the address as given, byte for
// byte, on the interface thread, blocking as the dialogs' checks are, with
// pending events pumped meanwhile. A transfer that receives nothing for
// kReadTimeout milliseconds of the suite's clock (core::Clock) fails. The
// reply must be well-formed XML. Failures raise platform::EHttpError or
// publish::EXmlReplyError with their messages (never naming the query).
#pragma once

#include <QByteArray>
#include <QDomDocument>

namespace editors {

inline constexpr int kReadTimeout = 10000;

QDomDocument RequestServerXml(const QByteArray &url);

}  // namespace editors
