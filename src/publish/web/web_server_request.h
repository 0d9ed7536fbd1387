// One request to the management web server: a `request` element whose
// attributes keep the order they were added in, with at most one kind of child
// element, written without an XML declaration and URL-encoded into the
// "content" query parameter of the endpoint's address.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace publish {

using TXmlAttributes = QList<QPair<QString, QString>>;

// The two endpoints: the management web server and the optional media server.
enum class TWebEndpoint { MainServer, MediaServer };

class TWebServerRequest {
public:
    // Request format version carried by the file and content requests.
    static constexpr const char *RequestVersion = "160217";
    static constexpr const char *Identification = "DORUNEDITOR";

    void AddAttribute(const QString &name, const QString &value);
    void AddChild(const QString &element, const TXmlAttributes &attributes);

    // The request document's XML text, UTF-8.
    QByteArray XmlText() const;
    // Base address exactly as stored, the endpoint's path, the encoded text.
    QByteArray Url(const QString &baseAddress, TWebEndpoint endpoint) const;

private:
    TXmlAttributes attributes_;
    QList<QPair<QString, TXmlAttributes>> children_;
};

}  // namespace publish
