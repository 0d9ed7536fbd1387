/*
 * Fetches XML from a server and reads attribute values out of it in their written order.
 * RequestServerXml returns the raw bytes with the parsed document; ChildAttributeValues uses the
 * document to check that the child exists and the bytes to read its attributes.
 */
#include "editors/server_xml_request.h"

#include <QXmlStreamReader>

#include "core/clock.h"
#include "platform/http_client.h"
#include "publish/xml_reply.h"

namespace editors {

TServerReply RequestServerXml(const QByteArray &url, qint64 timeLimit)
{
    platform::THttpClient client;
    client.ReadTimeout = kReadTimeout;
    client.Timeout = timeLimit;
    client.SteadyMilliseconds = [] { return core::Clock().SteadyMilliseconds(); };
    const QByteArray reply = client.Get(url);
    return {reply, publish::LoadXmlReply(reply, QString::fromUtf8(platform::THttpClient::DisplayAddress(url)))};
}

// Values are appended without clearing the list first. A child without attributes gives true and
// adds nothing.
bool ChildAttributeValues(const TServerReply &reply, const QString &name, QStringList &values)
{
    if (reply.Document.documentElement().firstChildElement(name).isNull())
        return false;
    // The document was well-formed, so the reader meets the same elements.
    QXmlStreamReader reader(reply.Bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // Depth 1 is the document element and 2 its children. In <a><b x="5" y="7"/></a>, b is met
        // at depth 2 and yields 5, 7; an element of that name nested deeper is passed over.
        if (depth == 2 && reader.qualifiedName() == name) {
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                values.append(attribute.value().toString());
            return true;
        }
    }
    return true;
}

}  // namespace editors
