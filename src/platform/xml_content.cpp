#include "platform/xml_content.h"

#include <QXmlStreamReader>

namespace platform {

QString XmlDepthMessage() { return QStringLiteral("Elements are nested deeper than %1 levels.").arg(MaxXmlDepth); }

bool SetXmlContent(QDomDocument &document, const QByteArray &text, QString *errorMessage, int *errorLine,
                   int *errorColumn)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement && ++depth > MaxXmlDepth) {
            document.clear();
            if (errorMessage)
                *errorMessage = XmlDepthMessage();
            if (errorLine)
                *errorLine = static_cast<int>(reader.lineNumber());
            if (errorColumn)
                *errorColumn = static_cast<int>(reader.columnNumber());
            return false;
        }
    }
    // A text the reader refused ends before the limit, so the parser, which
    // gives the messages, meets no deeper nesting either.
    return document.setContent(text, errorMessage, errorLine, errorColumn);
}

}  // namespace platform
