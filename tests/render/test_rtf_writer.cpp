/*
 * Builds small documents, writes them as RTF and checks the result in two ways. The round-trip
 * cases read the RTF back and compare both documents as flat lists of strings, with one entry for
 * each paragraph and one for each UTF-16 unit, so runs that were only split differently still
 * compare equal. The reader starts from its own default format, which makes a lost size or colour
 * visible as a difference. A further test compares one document's output byte for byte, which
 * fixes the header, the tables and the control words that a round trip alone would not show.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

namespace render {
namespace {

// Sets each attribute that Attributes() reads, the false ones too, so what a case expects does not
// hang on the document's default font.
QTextCharFormat CharRun(const char *family, double points, QColor color, bool bold = false, bool italic = false,
                    bool underline = false)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(family)});
    format.setFontPointSize(points);
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    return format;
}

QTextBlockFormat Paragraph(Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    return format;
}

// What a rich-text toolbar edits, character by character, with the text.
QStringList Attributes(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The paragraph gets an entry of its own, so an empty one still counts. The mask drops the
        // vertical alignment bits.
        out << QStringLiteral("block align=%1").arg(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            // A character above U+FFFF gives two entries, one for each surrogate.
            for (const QChar c : fragment.text())
                out << QStringLiteral("%1 %2 %3 %4 b%5 i%6 u%7")
                           .arg(c)
                           .arg(f.font().family())
                           .arg(f.fontPointSize())
                           .arg(f.foreground().color().name())
                           .arg(f.font().bold())
                           .arg(f.fontItalic())
                           .arg(f.fontUnderline());
        }
    }
    return out;
}

// No round-trip case uses size 10 or this colour, so either showing up means the RTF did not carry
// the value. The family is shared with several cases; only the Carlito and Liberation runs prove
// that the font is carried.
QTextCharFormat ReaderDefault()
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    format.setFontPointSize(10);
    format.setForeground(QColor(1, 2, 3));
    return format;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The builder gets a cursor at the start of an empty document.
struct RoundTripCase {
    const char *name;
    std::function<void(QTextCursor &)> build;
};

class RtfWriterRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfWriterRoundTripTest, ReadsBackEveryEditedAttribute)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QTextCursor cursor(&document);
    GetParam().build(cursor);

    const QByteArray rtf = TRtfWriter::Write(document);
    // The upper bound catches high bytes where char is unsigned, the lower one where it is signed;
    // zero and 0x7F are refused as well.
    for (const char byte : rtf)
        ASSERT_TRUE(byte > 0 && byte < 0x7F) << "not 7-bit: " << rtf.constData();
    // The wide and 8-bit conversions a play item's text goes through.
    EXPECT_EQ(QString::fromLatin1(rtf).toLocal8Bit(), rtf);

    QTextDocument back;
    TRtfReader::Read(rtf, ReaderDefault(), back);
    EXPECT_EQ(Attributes(back), Attributes(document)) << rtf.constData();
}

const RoundTripCase kRoundTripCases[] = {
    {"TwoFontsBoldRedCentred",
     [](QTextCursor &c) {
         c.setBlockFormat(Paragraph(Qt::AlignHCenter));
         c.insertText("Hello ", CharRun("DejaVu Sans", 28, Qt::red, true));
         c.insertText("world", CharRun("Liberation Serif", 20, Qt::white));
     }},
    {"SizesAndStyles",
     [](QTextCursor &c) {
         c.insertText("a", CharRun("Carlito", 9, Qt::yellow));
         // RTF counts font sizes in half points, so 72.5 is still a whole number there: 145.
         c.insertText("b", CharRun("Carlito", 72.5, Qt::yellow, false, true));
         c.insertText("c", CharRun("Carlito", 300, Qt::yellow, false, false, true));
         c.insertText("d", CharRun("Carlito", 14, QColor(12, 34, 56), true, true, true));
     }},
    {"AlignmentsAndParagraphs",
     [](QTextCursor &c) {
         const QTextCharFormat f = CharRun("DejaVu Sans", 12, Qt::green);
         // A new document already has one paragraph, so the first is formatted in place;
         // insertBlock here would leave an empty one in front.
         c.setBlockFormat(Paragraph(Qt::AlignLeft));
         c.insertText("left", f);
         c.insertBlock(Paragraph(Qt::AlignRight), f);
         c.insertText("right", f);
         c.insertBlock(Paragraph(Qt::AlignHCenter), f);
         c.insertText("centre", f);
         c.insertBlock(Paragraph(Qt::AlignJustify), f);
         c.insertText("justified", f);
         // Ends the document with an empty paragraph: five must come back, not the four that have
         // text.
         c.insertBlock(Paragraph(Qt::AlignLeft), f);
     }},
    {"TabsBreaksAndSymbols",
     [](QTextCursor &c) {
         // The line separator breaks the line without starting a paragraph, and the braces and the
         // backslash are RTF syntax that must be escaped to survive as text.
         c.insertText(QStringLiteral("a\tb\u2028c {x} \\y"), CharRun("Liberation Mono", 11, Qt::blue));
     }},
    {"NonLatinText",
     [](QTextCursor &c) {
         // Mixes characters inside and outside code page 1252. RTF's Unicode escape holds one
         // 16-bit unit, so the emoji needs two of them.
         c.insertText(QStringLiteral("Gr\u00fc\u00dfe \u20ac \u03a9\u043c\u0438\u0440 \u6f22\u5b57 \U0001F600"),
                      CharRun("DejaVu Sans", 16, Qt::magenta));
     }},
    {"EmptyDocument", [](QTextCursor &) {}},
};

INSTANTIATE_TEST_SUITE_P(Documents, RtfWriterRoundTripTest, testing::ValuesIn(kRoundTripCases),
                         [](const testing::TestParamInfo<RoundTripCase> &info) { return info.param.name; });

TEST(RtfWriterTest, WritesTablesAndControlWordsReadersKnow)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QTextCursor cursor(&document);
    cursor.setBlockFormat(Paragraph(Qt::AlignRight));
    cursor.insertText(QStringLiteral("\u00e9"), CharRun("Carlito", 10, QColor(255, 0, 0), true));
    const QByteArray rtf = TRtfWriter::Write(document);
    // The default font takes index 0 although no text uses it, so Carlito is f1. The empty first
    // colour entry makes red cf1, 10 points become fs20, and U+00E9 is 233, followed by the one
    // substitute character that uc1 announces.
    EXPECT_EQ(rtf, QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab1200\r\n"
                              "{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}{\\f1\\fnil\\fcharset0 Carlito;}}\r\n"
                              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                              "\\pard\\qr {\\plain\\f1\\fs20\\cf1\\b \\u233?}\\par\r\n"
                              "}\r\n"));
}

}  // namespace
}  // namespace render
