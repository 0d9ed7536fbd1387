// Documents from outside are read as QDomDocument::setContent reads them,
// with its messages, except that a nesting deeper than any document of the
// suite ends at once with its own message.
#include "platform/xml_content.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The root counts as the first level: a depth of 2 gives <a><a></a></a>.
QByteArray Nested(int depth) { return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth); }

struct SameCase {
    const char *name;
    QByteArray text;
};

void PrintTo(const SameCase &c, std::ostream *os) { *os << c.name; }

class XmlContentSameTest : public testing::TestWithParam<SameCase> {};

TEST_P(XmlContentSameTest, ReadsAsTheDomParserDoes)
{
    // The expected result comes from the parser itself, so the cases hold no messages or positions
    // that depend on the Qt in use.
    QDomDocument expected;
    QString expectedMessage;
    int expectedLine = 0;
    int expectedColumn = 0;
    const bool expectedOk = expected.setContent(GetParam().text, &expectedMessage, &expectedLine, &expectedColumn);

    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    EXPECT_EQ(SetXmlContent(document, GetParam().text, &message, &line, &column), expectedOk);
    EXPECT_EQ(message, expectedMessage);
    EXPECT_EQ(line, expectedLine);
    EXPECT_EQ(column, expectedColumn);
    // An indent of -1 adds no white space, and the trees are compared after a failed read as well.
    EXPECT_EQ(document.toByteArray(-1), expected.toByteArray(-1));
}

// "cut_within_the_depth" keeps 600 bytes of opening tags and 300 of closing ones, so 75 of 200
// elements are closed and the error is the parser's own.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlContentSameTest,
    testing::Values(
        SameCase{"declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<windows screenwidth=\"1920\">"
                             "<window left=\"0\"/><!-- a note --><x><![CDATA[<b>]]></x>\xC3\xBC</windows>"},
        SameCase{"latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xE9\"/>"},
        SameCase{"prefixed", "<p:r xmlns:p=\"urn:x\"><p:c p:a=\"1\"/></p:r>"},
        SameCase{"entity", "<!DOCTYPE r [<!ENTITY e \"value\">]><r a=\"&e;\">&e;</r>"},
        SameCase{"deepest_taken", Nested(MaxXmlDepth)},
        SameCase{"mismatched", "<a>\n<b></a>"},
        SameCase{"unclosed", "<files><file"},
        SameCase{"empty", ""},
        SameCase{"two_roots", "<a/><b/>"},
        SameCase{"cut_within_the_depth", Nested(200).left(900)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(XmlContentTest, RefusesANestingDeeperThanAnyDocumentAtItsFirstElementTooDeep)
{
    // One level too many and a huge excess must end alike, at the same place.
    for (const int depth : {MaxXmlDepth + 1, 200000}) {
        QDomDocument document;
        // Old content is put in first, so the last check shows that a refusal clears the document.
        document.setContent(QByteArray("<old/>"));
        QString message;
        int line = 0;
        int column = 0;
        EXPECT_FALSE(SetXmlContent(document, "\n" + Nested(depth), &message, &line, &column)) << depth;
        EXPECT_EQ(message, "Elements are nested deeper than 256 levels.");
        EXPECT_EQ(line, 2);
        EXPECT_EQ(column, (MaxXmlDepth + 1) * 3);
        EXPECT_TRUE(document.documentElement().isNull());
    }
}

}  // namespace
}  // namespace platform
