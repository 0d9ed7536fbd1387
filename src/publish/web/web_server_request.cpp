/*
 * Collects a request's attributes and children in lists and turns them into XML text only when
 * asked. Url builds on XmlText, which leaves the lists untouched, so one request can be addressed
 * to either endpoint, or more than once, with the same text.
 */
#include "publish/web/web_server_request.h"

#include <QXmlStreamWriter>

#include "publish/url_encode.h"

namespace publish {

void TWebServerRequest::AddAttribute(const QString &name, const QString &value) { attributes_.append({name, value}); }

void TWebServerRequest::AddChild(const QString &element, const TXmlAttributes &attributes)
{
    children_.append({element, attributes});
}

QByteArray TWebServerRequest::XmlText() const
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement("request");
    for (const auto &[name, value] : attributes_)
        writer.writeAttribute(name, value);
    for (const auto &[element, attributes] : children_) {
        // The empty element's tag stays open until the next element or end is written, so the
        // attributes that follow still land on this child.
        writer.writeEmptyElement(element);
        for (const auto &[name, value] : attributes)
            writer.writeAttribute(name, value);
    }
    writer.writeEndElement();
    return text;
}

QByteArray TWebServerRequest::Url(const QString &baseAddress, TWebEndpoint endpoint) const
{
    const char *path = endpoint == TWebEndpoint::MediaServer ? "/EditorRequestService.php?content="
                                                             : "/EditorRequestService.do?content=";
    return baseAddress.toUtf8() + path + UrlEncode(XmlText(), true);
}

}  // namespace publish
