/*
 * Checks how text is made fit for the XML scripts, first the escaping of single strings and then
 * the lines and attribute lists built on it. The escape cases run as a parameterised table of
 * input and expected output, and the script text tests show that attribute values pass through the
 * same escaping.
 */
#include "publish/escape_xml.h"

#include <gtest/gtest.h>

#include "publish/script_text.h"

using publish::EscapeXml;
using publish::TScriptText;

namespace {

struct EscapeCase {
    const char *text;
    const char *escaped;
};

class EscapeXmlTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeXmlTest, ReplacesTheFiveCharactersByTheirEntities)
{
    EXPECT_EQ(EscapeXml(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().escaped));
}

// An ampersand is escaped even where it already starts an entity, so escaping twice changes the
// text again. The split literals end a hex escape before a letter that would otherwise be read as
// one of its digits.
INSTANTIATE_TEST_SUITE_P(Texts, EscapeXmlTest,
                         ::testing::Values(EscapeCase{"A&B <x>", "A&amp;B &lt;x&gt;"},
                                           EscapeCase{"it's", "it&apos;s"},
                                           EscapeCase{"say \"hi\"", "say &quot;hi&quot;"},
                                           EscapeCase{"&amp;", "&amp;amp;"},
                                           EscapeCase{"C:\\media\\a b.mp4", "C:\\media\\a b.mp4"},
                                           EscapeCase{"line\r\nbreak", "line\r\nbreak"},
                                           EscapeCase{"\xe4\xb8\xad", "\xe4\xb8\xad"},
                                           EscapeCase{"a\x01" "b\x08\x0B\x0C" "c\x1B[0m\x1F", "abc[0m"},
                                           EscapeCase{"tab\there\x7F", "tab\there\x7F"},
                                           EscapeCase{"", ""}));

TEST(EscapeXmlControlTest, DropsEveryControlCharacterButTabLineFeedAndCarriageReturn)
{
    QString text;
    // The loop starts at zero: a QString keeps its length, so the null character does not end the
    // text.
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    EXPECT_EQ(EscapeXml(text + "&"), QString("\t\n\r&amp;"));
}

TEST(ScriptTextTest, JoinsEscapedAttributesWithOneSpace)
{
    EXPECT_EQ(TScriptText::Join({{"caption", "a\"b"}, {"priority", 3}, {"url", "x?a=1&b=2"}}),
              "caption=\"a&quot;b\" priority=\"3\" url=\"x?a=1&amp;b=2\"");
}

TEST(ScriptTextTest, IndentsLinesAndEndsEachWithCrLfInUtf8WithoutByteOrderMark)
{
    TScriptText text;
    text.Add(0, "<a>");
    text.AddAttributes(4, {{"name", QString::fromUtf8("\xe4\xb8\xad")}});
    // An empty list adds no line at all, not even a blank one.
    text.AddAttributes(4, {});
    text.Add(2, "/>");
    EXPECT_EQ(text.ToUtf8(), QByteArray("<a>\r\n    name=\"\xe4\xb8\xad\"\r\n  />\r\n"));
}

}  // namespace
