// Reads a document from outside (a peer's reply, a file, the clipboard) into
// a QDomDocument as QDomDocument::setContent does (no namespace processing),
// after one streaming pass that refuses a nesting deeper than MaxXmlDepth
// elements. No document of the suite nests more than a dozen levels, and the
// DOM parser's time grows with the square of the depth, so a deep document
// would keep the calling thread busy for minutes; refused, it ends at once
// with XmlDepthMessage() and the line and column of the first element too
// deep. Within the depth the result, the document and the parser's messages
// are setContent's own.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace platform {

inline constexpr int MaxXmlDepth = 256;

// "Elements are nested deeper than 256 levels."
QString XmlDepthMessage();

bool SetXmlContent(QDomDocument &document, const QByteArray &text, QString *errorMessage, int *errorLine,
                   int *errorColumn);

}  // namespace platform
