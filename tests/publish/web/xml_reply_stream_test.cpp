// The streamed reading of the terminal list and status replies gives what
// reading them as documents gives: the same records, the same first bad id and
// the same words for a reply that is not XML.
#include "publish/xml_reply_stream.h"

#include <gtest/gtest.h>

#include "model/qt_print.h"
#include "publish/web/web_server_client.h"
#include "publish/web/web_server_error.h"
#include "publish/web/web_terminal_list_reader.h"
#include "publish/web/web_terminal_status.h"
#include "support/fake_web_server.h"

using publish::EWebServerError;
using publish::EXmlReplyError;
using publish::LoadXmlReply;
using publish::StreamXmlReply;
using testpeers::FakeWebServer;
using testpeers::WebReply;
using testpeers::WebRequest;

namespace {

// Both readings get the same peer name, so their error messages can be compared word for word. Two
// tests below also spell this address out inside the expected message.
const QString Source = QStringLiteral("127.0.0.1/EditorRequestService.do");

// A reply's reading as one text: its records, or the message it raised.
template <typename Read>
QString Outcome(Read read)
{
    // Turning a raised message into ordinary text lets one equality check cover records and
    // failures alike. An exception of another type is not caught here and fails the test by
    // itself.
    try {
        return read();
    } catch (const platform::Exception &e) {
        return QStringLiteral("raised: ") + e.Message();
    }
}

QString TreeText(const QList<publish::TWebCity> &cities)
{
    QString text;
    for (const publish::TWebCity &city : cities) {
        // The bracket opened here is closed only after the city's regions, so nesting shows in the
        // text. A city Town with id 3 holding one region North with id 30 and no terminals gives
        // [Town|3(North|30)]. A terminal attached to the wrong region would therefore change the
        // result.
        text += QStringLiteral("[%1|%2").arg(city.Name).arg(city.Id);
        for (const publish::TWebRegion &region : city.Regions) {
            text += QStringLiteral("(%1|%2").arg(region.Name).arg(region.Id);
            for (const publish::TWebTerminal &t : region.Terminals)
                text += QStringLiteral("{%1|%2|%3|%4|%5|%6}")
                            .arg(t.TerminalName, t.Mac)
                            .arg(t.TerminalId)
                            .arg(t.Valid)
                            .arg(t.DeviceType, t.PlatformType);
            text += u')';
        }
        text += u']';
    }
    return text;
}

QString StatusText(const QList<publish::TWebTerminalStatus> &statuses)
{
    QString text;
    for (const publish::TWebTerminalStatus &s : statuses)
        text += QStringLiteral("{%1|%2|%3|%4|%5}").arg(s.Id, s.Status, s.CurrentContent, s.StatusText, s.Snapshot);
    return text;
}

QString ListAsDocument(const QByteArray &bytes)
{
    // Parsing happens inside the lambda, so a reply that is not XML is raised within the try block
    // of Outcome and becomes text too.
    return Outcome([&] { return TreeText(publish::ReadTerminalList(LoadXmlReply(bytes, Source))); });
}

QString ListAsStream(const QByteArray &bytes)
{
    // The reader is fed each element as it streams past and keeps its own place in the tree from
    // the depth alone. Its cities are taken only after StreamXmlReply has returned, so a fault
    // late in the reply leaves no half-read tree in the result.
    return Outcome([&] {
        publish::TWebTerminalListReader reader;
        StreamXmlReply(bytes, Source,
                       [&](int depth, const QXmlStreamAttributes &attributes) { reader.Element(depth, attributes); });
        return TreeText(reader.Cities());
    });
}

QString StatusAsDocument(const QByteArray &bytes)
{
    return Outcome([&] { return StatusText(publish::ReadTerminalStatus(LoadXmlReply(bytes, Source))); });
}

QString StatusAsStream(const QByteArray &bytes)
{
    return Outcome([&] {
        QList<publish::TWebTerminalStatus> statuses;
        // Depth 1 means a direct child of the root, and each one becomes a status record. Deeper
        // elements must be passed over here, because the callback is also called for them.
        StreamXmlReply(bytes, Source, [&](int depth, const QXmlStreamAttributes &attributes) {
            if (depth == 1)
                statuses.append(publish::ReadTerminalStatus(attributes));
        });
        return StatusText(statuses);
    });
}

// The flag says whether the bytes are well-formed, not whether they can be read into records.
// Replies with a missing or malformed id keep the default true, since their failure is a
// conversion error and not an XML fault.
struct ReplyCase {
    const char *name;
    QByteArray bytes;
    bool xml = true;
};

// GoogleTest finds this overload through the argument's type and prints the case name in place of
// a raw dump of the struct.
void PrintTo(const ReplyCase &c, std::ostream *os) { *os << c.name; }

class StreamedReplyTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(StreamedReplyTest, ReadsTheTerminalListAsTheDocumentDoes)
{
    const QString streamed = ListAsStream(GetParam().bytes);
    EXPECT_EQ(streamed, ListAsDocument(GetParam().bytes));
    // Equality alone would also pass if both readings failed alike on a good reply. This line ties
    // the XML fault message to the flag, so a well-formed reply must never produce it and a
    // malformed one must.
    EXPECT_EQ(streamed.startsWith("raised: The reply of " + Source + " is not valid XML: "), !GetParam().xml)
        << streamed.toStdString();
}

TEST_P(StreamedReplyTest, ReadsTheTerminalStatusAsTheDocumentDoes)
{
    EXPECT_EQ(StatusAsStream(GetParam().bytes), StatusAsDocument(GetParam().bytes));
}

// The element carries the attributes of a list entry (terminalname, mac, terminalid) and those of
// a status entry (id, status, statustext), so the same bytes are meaningful to both parameterized
// tests.
const char *const Terminal = "<t terminalname=\"Gate\" mac=\"00:11\" terminalid=\"301\" devicetype=\"DORUNPLAYER\" "
                             "platformtype=\"LINUX\" id=\"301\" status=\"ONLINE\" statustext=\"K:V\"/>";

// In BadIdThenAFaultLate the id x comes first and the unclosed element last, yet the flag is
// false: the XML fault must win over a bad id met earlier in the stream. FirstBadIdInDocumentOrder
// holds four bad ids, x1 to x4, so the two readings agree only if they stop at the same one. The
// lambda at the end supplies the test names, which must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Replies, StreamedReplyTest,
    testing::Values(
        // Well-formed.
        ReplyCase{"Tree", QByteArray("<l><c name=\"Town\" id=\"3\"><r name=\"North\" id=\" 30 \">") + Terminal +
                              "<t terminalname=\"Hall\" mac=\"00:12\" terminalid=\"302\" valid=\"0\" devicetype=\"XIXUN_G\" "
                              "platformtype=\"X\"/></r><r name=\"South\" id=\"31\"/></c><c name=\"Port\" id=\"4\"/></l>"},
        ReplyCase{"DeclarationCommentsTextAndDeeperElements",
                  QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- list --><l>\n  <c name=\"A\" id=\"1\">"
                             "text<?pi x?><r name=\"B\" id=\"2\"><t terminalid=\"5\" valid=\"1\"><deep terminalid=\"x\"/>"
                             "</t></r></c>\n</l>\n")},
        ReplyCase{"EntitiesAndBlanksInValues",
                  QByteArray("<l><c name=\"A &amp; B&#10;&#x43;\" id=\"1\"><r name=\"tab\there\nline\" id=\"2\">"
                             "<t terminalname=\"&lt;&quot;&apos;&gt;\" terminalid=\"6\" mac=\'single \"quoted\"\'/>"
                             "</r></c></l>")},
        ReplyCase{"NonAsciiNames", QByteArray("<l><c name=\"Z\xc3\xbcrich \xe5\x8c\x97\xe4\xba\xac\" id=\"1\"/></l>")},
        ReplyCase{"PrefixedNamesAreNotTheirLocalNames",
                  QByteArray("<l xmlns:x=\"urn:x\"><c x:name=\"A\" name=\"B\" id=\"1\"><r x:id=\"y\" id=\"2\"/></c></l>")},
        ReplyCase{"EmptyValidIsABadId", QByteArray("<l><c name=\"A\" id=\"1\"><r id=\"2\"><t terminalid=\"7\" valid=\"\"/>"
                                                   "</r></c></l>")},
        ReplyCase{"MissingIdIsABadId", QByteArray("<l><c name=\"A\"/></l>")},
        ReplyCase{"FirstBadIdInDocumentOrder",
                  QByteArray("<l><c name=\"A\" id=\"1\"><r id=\"2\"><t terminalid=\"x1\" valid=\"x2\"/></r>"
                             "<r id=\"x3\"/></c><c id=\"x4\"/></l>")},
        ReplyCase{"RootOnly", QByteArray("<reply result=\"SUCCESS\"/>")},
        // Not XML.
        ReplyCase{"Empty", QByteArray(), false},
        ReplyCase{"Unclosed", QByteArray("<l><c name=\"A\" id=\"1\">"), false},
        ReplyCase{"MismatchedEnd", QByteArray("<l><c></l>"), false},
        ReplyCase{"DuplicateAttribute", QByteArray("<l><c id=\"1\" id=\"2\"/></l>"), false},
        ReplyCase{"UndeclaredEntity", QByteArray("<l><c name=\"&nbsp;\" id=\"1\"/></l>"), false},
        ReplyCase{"ContentAfterTheRoot", QByteArray("<l/><l/>"), false},
        ReplyCase{"NoMarkup", QByteArray("Service Unavailable"), false},
        ReplyCase{"BrokenUtf8", QByteArray("<l><c name=\"\xff\xfe\" id=\"1\"/></l>"), false},
        ReplyCase{"BadIdThenAFaultLate", QByteArray("<l><c name=\"A\" id=\"x\"/>") + Terminal + "<c id=\"2\"></l>", false}),
    [](const auto &info) { return std::string(info.param.name); });

// This test and the ones after it are plain tests that take no parameter. The parameterized ones
// are registered under the prefix Replies, so sharing the suite name causes no clash.
TEST(StreamedReplyTest, NamesThePeerLineAndColumnOfTheFault)
{
    try {
        StreamXmlReply("<l>\n<c></l>", Source, [](int, const QXmlStreamAttributes &) {});
        FAIL();
    } catch (const EXmlReplyError &e) {
        EXPECT_TRUE(e.Message().startsWith("The reply of 127.0.0.1/EditorRequestService.do is not valid XML: "))
            << e.what();
        // The second line of the reply is seven characters long, so column 7 is the end of the
        // mismatched closing tag.
        EXPECT_TRUE(e.Message().endsWith("(line 2, column 7).")) << e.what();
    }
}

TEST(StreamedReplyTest, HandsEveryElementBelowTheRootWithItsDepth)
{
    QStringList seen;
    // The root is not passed to the callback. Its attributes come back as the return value, which
    // is how a caller gets at result and message.
    const QXmlStreamAttributes root =
        StreamXmlReply("<r result=\"FAILED\" message=\"no\"><a n=\"1\"><b n=\"2\"/></a><c n=\"3\"/></r>", Source,
                       [&](int depth, const QXmlStreamAttributes &attributes) {
                           seen << QStringLiteral("%1:%2").arg(depth).arg(attributes.value(QLatin1StringView("n")));
                       });
    // Depth counts from 1 at the root's children: a is at 1, b inside it at 2, and c is back at 1
    // once a has closed.
    EXPECT_EQ(seen, (QStringList{"1:1", "2:2", "1:3"}));
    EXPECT_EQ(root.value(QLatin1StringView("result")), u"FAILED");
    EXPECT_EQ(root.value(QLatin1StringView("message")), u"no");
}

TEST(StreamedReplyTest, ClientReportsAFaultBeforeARefusalAndARefusalBeforeABadId)
{
    // Each call starts its own local server that answers every request with status 200, so a
    // refusal can only be recognized from the body. The text "no failure" makes a missing
    // exception show up as a readable mismatch.
    const auto message = [](const std::string &reply) {
        FakeWebServer server([&](const WebRequest &) { return WebReply{200, reply}; });
        publish::TWebServerAccount account;
        account.Url = QString::fromStdString(server.BaseUrl());
        try {
            publish::TWebServerClient(account).GetTerminalList();
            return QStringLiteral("no failure");
        } catch (const EWebServerError &e) {
            return e.Message();
        }
    };
    // The four replies fix the precedence. A refusal hides the bad id x, a refusal without a
    // message gets a default sentence, and of two bad ids the first is named. The last reply lacks
    // its closing root tag, so the XML fault outranks both the refusal and the bad id.
    EXPECT_EQ(message("<r result=\"FAILED\" message=\"Refused.\"><c id=\"x\"/></r>"), "Refused.");
    EXPECT_EQ(message("<r result=\"FAILED\"/>"), "The server refused the request.");
    EXPECT_EQ(message("<r><c id=\"x\"/><c id=\"y\"/></r>"), "'x' is not a valid integer value.");
    const QString fault = message("<r result=\"FAILED\" message=\"Refused.\"><c id=\"x\"/>");
    EXPECT_TRUE(fault.contains("is not valid XML")) << fault.toStdString();
}

TEST(StreamedReplyTest, StatusClientReadsOnlyTheRootsChildren)
{
    FakeWebServer server([](const WebRequest &) {
        return WebReply{200, "<r><a id=\"1\" status=\"ONLINE\"><inner id=\"9\"/></a><b id=\"2\"/></r>"};
    });
    publish::TWebServerAccount account;
    account.Url = QString::fromStdString(server.BaseUrl());
    const auto statuses = publish::TWebServerClient(account).GetTerminalStatus("1,2");
    // The nested element with id 9 would be a third record if depth were ignored. The assertion
    // stops the test before the indexing below when the count is wrong.
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses[0].Id, "1");
    EXPECT_EQ(statuses[1].Id, "2");
}

}  // namespace
