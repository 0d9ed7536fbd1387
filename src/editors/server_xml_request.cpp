#include "editors/server_xml_request.h"

#include "core/clock.h"
#include "platform/http_client.h"
#include "publish/xml_reply.h"

namespace editors {

QDomDocument RequestServerXml(const QByteArray &url)
{
    platform::THttpClient client;
    client.ReadTimeout = kReadTimeout;
    client.SteadyMilliseconds = [] { return core::Clock().SteadyMilliseconds(); };
    const QByteArray reply = client.Get(url);
    return publish::LoadXmlReply(reply, QString::fromUtf8(platform::THttpClient::DisplayAddress(url)));
}

}  // namespace editors
