/*
 * RTF byte strings are read into a QTextDocument, whose text, character formats and block formats
 * are then compared. A table of small inputs covers the text itself: escapes, code pages, skipped
 * groups and broken input. Separate tests cover nesting depth, default attributes, colours and
 * distances. The last test reads a fixture written by a word processor, where all of this comes
 * together.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <vector>

#include "render/rtf_reader.h"
#include "support/test_folders.h"

namespace render {
namespace {

// The odd colour (1, 2, 3) appears in none of the inputs, so finding it in a result proves that
// the default was kept.
QTextCharFormat DefaultFormat()
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Liberation Sans")});
    format.setFontPointSize(10);
    format.setForeground(QColor(1, 2, 3));
    return format;
}

QString ReadText(const QByteArray &rtf)
{
    QTextDocument document;
    TRtfReader::Read(rtf, DefaultFormat(), document);
    // Block texts as stored: line separators and no-break spaces kept.
    QStringList blocks;
    // Blocks are joined with a line feed, so in the expected texts "\n" marks a paragraph, while a
    // line break within one stays U+2028.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    return blocks.join(QLatin1Char('\n'));
}

struct TextCase {
    // This becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores, and it must be unique in the table.
    const char *name;
    const char *rtf;
    const char16_t *expected;
};

class RtfTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RtfTextTest, ReadsTheTextItStandsFor)
{
    EXPECT_EQ(ReadText(GetParam().rtf), QString::fromUtf16(GetParam().expected));
}

const TextCase kTextCases[] = {
    {"Paragraphs", R"({\rtf1 one\par two\par})", u"one\ntwo"},
    {"EmptyParagraphInBetween", R"({\rtf1 one\par\par two})", u"one\n\ntwo"},
    {"LineBreak", R"({\rtf1 one\line two})", u"one\u2028two"},
    {"Tabs", "{\\rtf1 a\\tab b\tc}", u"a\tb\tc"},
    {"LineBreaksInSourceIgnored", "{\\rtf1 on\r\ne}", u"one"},
    {"EscapedSymbols", R"({\rtf1 \\\{\}\~x})", u"\\{}\u00a0x"},
    {"UnicodeEscapeSkipsFallback", R"({\rtf1 Gr\u252\'fc\u223?e})", u"Gr\u00fc\u00dfe"},
    {"NegativeUnicodeAndSurrogates", R"({\rtf1 \u-10179?\u-8704?})", u"\U0001F600"},
    {"UcChangesFallbackLength", R"({\rtf1\uc2 \u937\'3f\'3fx})", u"\u03a9x"},
    {"UcZeroKeepsFollowingText", R"({\rtf1\uc0 \u937 x})", u"\u03a9x"},
    {"AnsiCodePageText", "{\\rtf1\\ansi\\ansicpg1252 \\'80\\'e9\xe9}", u"\u20ac\u00e9\u00e9"},
    {"FontCharsetCodePage",
     R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}{\f1\fcharset0 Arial;}}\f0 \'cc\'e8\'f0\f1 \'e9})",
     u"\u041c\u0438\u0440\u00e9"},
    {"DoubleByteCodePage", R"({\rtf1\ansi\ansicpg936 \'ba\'ba\'d7\'d6})", u"\u6c49\u5b57"},
    {"SkipsKnownDestinations",
     R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\header H}a{\pict\pngblip 89504e47}b})", u"ab"},
    {"SkipsIgnorableDestinations", R"({\rtf1 a{\*\unknownthing text{nested}}b})", u"ab"},
    {"FieldShowsItsResult",
     R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})", u"shown"},
    {"ObjectIgnored", R"({\rtf1 a{\object\objemb{\*\objdata 0102}{\result }}b})", u"ab"},
    {"BinaryDataSteppedOver", "{\\rtf1 a{\\*\\blob\\bin3 }{}}b}", u"ab"},
    {"HiddenTextDropped", R"({\rtf1 a{\v hidden}b})", u"ab"},
    {"UnbalancedClosingBracesIgnored", R"({\rtf1 a}}}b)", u"ab"},
    {"TruncatedInputKeepsWhatWasRead", "{\\rtf1 abc\\'4", u"abc"},
    {"PlainTextAsUtf8Lines", "plain \xc3\xa9\r\nsecond\rthird", u"plain \u00e9\nsecond\nthird"},
};

// The case's name replaces the running index, so a failing test tells which input it was.
INSTANTIATE_TEST_SUITE_P(Cases, RtfTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase> &info) { return info.param.name; });

TEST(RtfReaderTest, DeeplyNestedGroupsDoNotExhaustTheStack)
{
    QByteArray rtf = "{\\rtf1 a";
    // A reader that calls itself for each group would need 100000 nested calls here. The final "b"
    // is found only if the closing braces are matched up again. The check leaves open what becomes
    // of the "x" in the innermost group.
    rtf += QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "b}";
    const QString text = ReadText(rtf);
    EXPECT_TRUE(text.startsWith(QLatin1Char('a')));
    EXPECT_TRUE(text.endsWith(QLatin1Char('b')));
}

TEST(RtfReaderTest, RunsWithoutAttributesKeepTheDefaultFormat)
{
    QTextDocument document;
    TRtfReader::Read("{\\rtf1 plain {\\b bold}}", DefaultFormat(), document);
    // The iterator steps through runs of equal format: "plain " is the first and "bold" the
    // second, as the bold group starts a new run.
    QTextBlock::iterator it = document.begin().begin();
    const QTextCharFormat first = it.fragment().charFormat();
    EXPECT_EQ(first.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_DOUBLE_EQ(first.fontPointSize(), 10);
    EXPECT_EQ(first.foreground().color(), QColor(1, 2, 3));
    EXPECT_EQ(first.fontWeight(), QFont::Normal);
    ++it;
    EXPECT_EQ(it.fragment().text(), "bold");
    EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfReaderTest, AutomaticColourIsTheDefaultColour)
{
    QTextDocument document;
    // The empty entry before the first semicolon is colour 0, the automatic one, and red is colour
    // 1. Index 9 lies outside the table and falls back to the default as well. The colours
    // alternate, so "a", "b" and "c" stay three separate runs.
    TRtfReader::Read(R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf0 a\cf1 b\cf9 c})", DefaultFormat(),
                     document);
    QTextBlock::iterator it = document.begin().begin();
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(1, 2, 3));
    ++it;
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    ++it;
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(1, 2, 3));
}

TEST(RtfReaderTest, TabStopsIndentsAndDefaultTabWidthInPixels)
{
    QTextDocument document;
    // RTF measures in twips, 1440 to the inch, which at 96 dpi makes 15 to a pixel: \li300 gives
    // 20, \fi-150 gives -10, \sb45 gives 3 and \deftab720 gives 48. \tqr applies to the next \tx
    // only, so the stop at 1500 / 15 = 100 stays a left tab and the one at 200 is a right tab.
    TRtfReader::Read(R"({\rtf1\deftab720 \pard\li300\ri150\fi-150\sb45\sa30\tx1500\tqr\tx3000 a\par})",
                     DefaultFormat(), document);
    const QTextBlockFormat format = document.begin().blockFormat();
    EXPECT_DOUBLE_EQ(format.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(format.rightMargin(), 10);
    EXPECT_DOUBLE_EQ(format.textIndent(), -10);
    EXPECT_DOUBLE_EQ(format.topMargin(), 3);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), 2);
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 100);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[1].position, 200);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 48);
}

// One run of the fixture that LibreOffice wrote from a document with three
// fonts, sizes, colours and alignments.
struct ExpectedRun {
    const char *text;
    // This is the family stored in the file. It differs from the font named in the text, which is
    // plain content: the "Arial" line is set in Liberation Sans.
    const char *family;
    double points;
    QColor color;
    bool bold;
    bool italic;
    bool underline;
    Qt::Alignment alignment;
};

TEST(RtfReaderTest, ReadsTheAttributesOfRtfWrittenByAWordProcessor)
{
    QFile file(testsupport::FixturesDir() + "/render/richtext/styled.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    TRtfReader::Read(file.readAll(), DefaultFormat(), document);

    const std::vector<ExpectedRun> expected = {
        {"Left bold red Arial", "Liberation Sans", 12, QColor(255, 0, 0), true, false, false, Qt::AlignLeft},
        {"Centred italic blue Times", "Liberation Serif", 20, QColor(0, 0, 255), false, true, false,
         Qt::AlignHCenter},
        {"Right underlined green Courier", "Liberation Mono", 9, QColor(0, 128, 0), false, false, true,
         Qt::AlignRight},
    };
    // Three styled paragraphs are followed by one of mixed scripts. The count is asserted first
    // because the loop steps from block to block without testing for the end.
    ASSERT_EQ(document.blockCount(), 4);
    QTextBlock block = document.begin();
    for (const ExpectedRun &run : expected) {
        SCOPED_TRACE(run.text);
        EXPECT_EQ(block.text(), run.text);
        // The mask leaves out vertical alignment bits, which would otherwise spoil the comparison.
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, run.alignment);
        // Only the first run of each paragraph is checked for its format, while the text
        // comparison covers the whole paragraph.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{run.family});
        EXPECT_DOUBLE_EQ(format.fontPointSize(), run.points);
        EXPECT_EQ(format.foreground().color(), run.color);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, run.bold);
        EXPECT_EQ(format.fontItalic(), run.italic);
        EXPECT_EQ(format.fontUnderline(), run.underline);
        block = block.next();
    }
    // The loop has moved on to the fourth paragraph. It mixes Latin, Greek, Cyrillic and Chinese
    // characters with a euro sign and a tab, and only its text is compared.
    EXPECT_EQ(block.text(), QString::fromUtf16(u"Gr\u00fc\u00dfe \u20ac\t\u03a9\u043c\u0438\u0440 \u6f22\u5b57"));
}

}  // namespace
}  // namespace render
