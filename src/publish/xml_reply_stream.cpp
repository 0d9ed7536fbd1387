/*
 * Walks the reply with a pull parser and a depth counter, handing out elements as they are met.
 * The callback may therefore have run many times before a later fault throws.
 */
#include "publish/xml_reply_stream.h"

#include <QXmlStreamReader>

#include "platform/xml_content.h"

namespace publish {

QXmlStreamAttributes StreamXmlReply(const QByteArray &bytes, const QString &source, const TXmlReplyElement &element)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    QXmlStreamAttributes root;
    // Starts at -1 so that the root's start tag brings it to 0: for <a><b/></a> it runs 0, 1, 0,
    // -1.
    int depth = -1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth >= platform::MaxXmlDepth)
                throw EXmlReplyError::NotValid(source, platform::XmlDepthMessage(), reader.lineNumber(),
                                               reader.columnNumber());
            if (depth == 0)
                root = reader.attributes();
            else
                element(depth, reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd() also turns true after a parse error, so leaving the loop does not mean success.
    if (reader.hasError())
        throw EXmlReplyError::NotValid(source, reader.errorString(), reader.lineNumber(), reader.columnNumber());
    return root;
}

}  // namespace publish
