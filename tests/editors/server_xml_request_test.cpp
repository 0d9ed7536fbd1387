// The dialogs' one way to ask a server: a normal reply reads as a document
// with its attributes in order, a reply that drips ends at the request's time
// limit, and a reply nested far too deep ends at once with the depth error.
#include "editors/server_xml_request.h"

#include <gtest/gtest.h>

#include "platform/http_client.h"
#include "publish/xml_reply.h"
#include "support/drip_peer.h"
#include "support/http_reply_peer.h"

namespace editors {
namespace {

QByteArray Address(const std::string &base) { return QByteArray::fromStdString(base + "/request.php?city=A"); }

TEST(ServerXmlRequestTest, ReadsTheReplyAsADocumentWithItsAttributesInOrder)
{
    testpeers::HttpReplyPeer peer;
    peer.SetReply("<reply><tables b=\"Sales\" a=\"Stock\"/><error message=\"Unknown city.\"/></reply>");
    const TServerReply reply = RequestServerXml(Address(peer.BaseUrl()));
    EXPECT_EQ(reply.Document.documentElement().firstChildElement("error").attribute("message"), "Unknown city.");
    QStringList values;
    EXPECT_TRUE(ChildAttributeValues(reply, "tables", values));
    EXPECT_EQ(values, QStringList({"Sales", "Stock"}));
    EXPECT_EQ(peer.Targets(), std::vector<std::string>{"/request.php?city=A"});
}

TEST(ServerXmlRequestTest, ReplyThatDripsEndsAtTheRequestsTimeLimit)
{
    testpeers::DripPeer peer(testpeers::DripPeer::HttpHead(), "<reply>");
    try {
        RequestServerXml(Address(peer.BaseUrl()), 200);
        FAIL() << "no error";
    } catch (const platform::EHttpError &e) {
        EXPECT_EQ(e.Message().toStdString(), "Request to " + peer.BaseUrl() + "/request.php failed: Read timed out.");
    }
}

TEST(ServerXmlRequestTest, ReplyNestedFarTooDeepEndsWithTheDepthError)
{
    testpeers::HttpReplyPeer peer;
    std::string reply;
    for (int i = 0; i < 200000; ++i)
        reply += "<a>";
    for (int i = 0; i < 200000; ++i)
        reply += "</a>";
    peer.SetReply(reply);
    try {
        RequestServerXml(Address(peer.BaseUrl()));
        FAIL() << "no error";
    } catch (const publish::EXmlReplyError &e) {
        EXPECT_EQ(e.Message().toStdString(), "The reply of " + peer.BaseUrl() + "/request.php is not valid XML: "
                                             "Elements are nested deeper than 256 levels. (line 1, column 771).");
    }
}

}  // namespace
}  // namespace editors
