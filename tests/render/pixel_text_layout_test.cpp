/*
 * Checks how pixel text is measured, drawn and searched for positions, using tiny fonts whose
 * glyphs are written as rows of characters. A test loads block XML into the fixture's document and
 * then walks it: with TPixelTextDrawer::Measure, with Picture for painting, or with Find and
 * FindOffset for carets; one test asks TPixelTextLayout directly. Drawing leaves its extent in the
 * parameter's Status. Walks need the font engine, so SetUp writes the font files and then opens
 * the engine scope on their folder.
 */
#include "render/pixel_text_layout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "render/pixel_font_errors.h"
#include "render/pixel_text_document.h"
#include "render/pixel_text_drawer.h"
#include "render/pixel_text_font_engine.h"
#include "render/pixel_text_position_search_parameter.h"
#include "test_pixel_font.h"

using namespace render;
using Rows = std::vector<std::string>;

namespace {

// Family "t": size 12 (file t_9) is 2 + 1 rows high, size 16 (t_13) 4 + 1;
// sizes up to 9 read common_6, 1 + 1 rows.
class PixelTextLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        rendertest::WritePixelFont(folder.filePath("t_9.pf"), 2, 1,
                                   {{'a', {"#.", "##", ".."}},
                                    {'b', {"##", "#.", "#."}},
                                    {'c', {"#..", "#..", "###"}},
                                    {'d', {"...#", "...#", "####"}},
                                    {' ', {".", ".", "."}}});
        rendertest::WritePixelFont(folder.filePath("t_13.pf"), 4, 1,
                                   {{'a', {"##", "##", "##", "##", ".."}}, {'b', {"#", "#", "#", "#", "#"}}});
        rendertest::WritePixelFont(folder.filePath("common_6.pf"), 1, 1, {{'a', {"#", "#"}}});
        scope = std::make_unique<TPixelTextFontEngineScope>(folder.path() + '/');
        // The application palette is shared by the whole process, so the old one is kept for
        // TearDown. Pure blue and green let Picture show highlighted pixels as 'B' and 'g'.
        QPalette palette = QGuiApplication::palette();
        saved = palette;
        palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
        palette.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
        QGuiApplication::setPalette(palette);
    }

    void TearDown() override { QGuiApplication::setPalette(saved); }

    void Load(const QByteArray &xml) { document.LoadFromString(xml); }

    // The inner block ends the painter before the image is read. The parameter is not const
    // because drawing writes Status into it.
    Rows Picture(TPixelTextDrawParameter &parameter, const QSize &size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        {
            QPainter painter(&picture);
            document.Draw(parameter, &painter);
        }
        return rendertest::PictureRows(picture, {{0xFF000000u, '.'},
                                                 {0xFFFFFFFFu, '#'},
                                                 {0xFFFF0000u, 'r'},
                                                 {0xFF0000FFu, 'B'},
                                                 {0xFF00FF00u, 'g'}});
    }

    TPixelTextPosition Find(const TPixelTextPositionSearchParameter &search, TPixelTextDrawParameter &parameter)
    {
        TPixelTextPosition position;
        document.FindPosition(search, parameter, position);
        return position;
    }

    TPixelTextPosition FindOffset(int offset, TPixelTextDrawParameter &parameter)
    {
        TPixelTextPositionSearchParameter search;
        search.SetOffset(offset);
        return Find(search, parameter);
    }

    // Members are destroyed in reverse order: the document first, then the engine scope, and the
    // folder with the font files last.
    QTemporaryDir folder;
    std::unique_ptr<TPixelTextFontEngineScope> scope;
    QPalette saved;
    TPixelTextDocument document;
};

}  // namespace

TEST_F(PixelTextLayoutTest, RunsOfTwoSizesShareOneBaseline)
{
    Load("<block fontname=\"t\" text=\"\"><block fontsize=\"12\" fontcolor=\"255\" text=\"ab\"/>"
         "<block fontsize=\"16\" text=\"a\"/></block>");
    TPixelTextDrawParameter parameter;
    parameter.SetDrawRect(QRect(1, 1, 10, 10));
    // The line takes the larger ascent, 4, so the baseline is at 1 + 4 = 5 and the size-12 glyphs,
    // with ascent 2, start at y 3. MaxX is 2 + 2 + 2 and MaxY is 4 + 1, both counted from the
    // corner of the draw rectangle. Font colour 255 is red because the low byte holds the red
    // channel.
    EXPECT_EQ(Picture(parameter, QSize(8, 7)), (Rows{"........",
                                                     ".....##.",
                                                     ".....##.",
                                                     ".r.rr##.",
                                                     ".rrr.##.",
                                                     "...r....",
                                                     "........"}));
    EXPECT_EQ(parameter.Status.MaxX, 6);
    EXPECT_EQ(parameter.Status.MaxY, 5);
}

TEST_F(PixelTextLayoutTest, SelectionFromTheEndOfOneLeafHighlightsFromTheNextLeaf)
{
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"\"><block text=\"ab\"/>"
         "<block fontcolor=\"255\" text=\"cd\"/></block>");
    TPixelTextPosition start;
    start.SetBlock(document.Root().Child(0));
    // Index 2 lies after the last character of "ab", so nothing in this leaf is highlighted.
    start.Index = 2;
    TPixelTextPosition end;
    end.SetBlock(document.Root().Child(1));
    end.Index = 1;
    TPixelTextDrawParameter parameter;
    // The ends are passed in reverse; SetSelection puts them in document order.
    parameter.SetSelection(end, start);
    EXPECT_EQ(parameter.SelectionStart.GetBlock(), document.Root().Child(0));
    // The whole 3 by 3 cell of 'c' is highlighted, and the highlight colour replaces the leaf's
    // own red, which shows again in 'd'.
    EXPECT_EQ(Picture(parameter, QSize(11, 3)), (Rows{"#.##gBB...r",
                                                      "###.gBB...r",
                                                      "..#.gggrrrr"}));
}

TEST_F(PixelTextLayoutTest, SelectionInsideOneLeafHighlightsItsCharacters)
{
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"abc\"/>");
    TPixelTextPosition a;
    a.SetBlock(&document.Root());
    TPixelTextPosition b = a;
    // The end is exclusive: 1 to 2 covers just 'b', in columns 2 and 3. Equal ends, as set further
    // down, leave both positions empty.
    a.Index = 1;
    b.Index = 2;
    TPixelTextDrawParameter parameter;
    parameter.SetSelection(a, b);
    EXPECT_EQ(Picture(parameter, QSize(7, 3)), (Rows{"#.gg#..",
                                                     "##gB#..",
                                                     "..gB###"}));
    parameter.SetSelection(a, a);
    EXPECT_TRUE(parameter.SelectionStart.IsEmpty());
    EXPECT_TRUE(parameter.SelectionEnd.IsEmpty());
}

TEST_F(PixelTextLayoutTest, WithoutWidthALineNeverWraps)
{
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"aaaaaaaaaa\"/>");
    TPixelTextDrawer drawer(&document);
    drawer.Scale = 2;
    EXPECT_EQ(drawer.Measure(), QSize(40, 6));
}

TEST_F(PixelTextLayoutTest, WrapsAtTheScaledWidthAndReportsTheWidthUnscaled)
{
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"aaaaaaaaaa\"/>");
    TPixelTextDrawer drawer(&document);
    drawer.Scale = 2;
    // Width counts unscaled pixels: 10 holds five 2-wide characters, though each takes 4 pixels
    // when drawn. Two lines of 3 rows at scale 2 are 12 high, so the result pairs an unscaled
    // width with a scaled height. A Height of 30, once set, is returned instead of 12.
    drawer.Width = 10;
    EXPECT_EQ(drawer.Measure(), QSize(10, 12));
    drawer.Height = 30;
    EXPECT_EQ(drawer.Measure(), QSize(10, 30));

    TPixelTextDrawParameter parameter;
    parameter.SetScale(2);
    parameter.SetWidth(10);
    TPixelTextPositionSearchParameter search;
    search.SetLineColumn(1, 0);
    const TPixelTextPosition position = Find(search, parameter);
    EXPECT_EQ(position.Offset, 5);
    EXPECT_EQ(position.CaretPoint, QPoint(0, 6));
}

TEST_F(PixelTextLayoutTest, AlignsEachLineWithinTheWidth)
{
    struct Case {
        int align;
        int x;
    };
    // "cd" is 7 wide in a width of 20: centred it starts at (20 - 7) / 2 = 6, right-aligned at 13.
    for (const Case c : {Case{0, 0}, Case{1, 6}, Case{2, 13}}) {
        Load(QByteArray("<block fontname=\"t\" fontsize=\"12\" textalign=\"") + QByteArray::number(c.align)
             + "\" text=\"cd\"/>");
        TPixelTextDrawParameter parameter;
        parameter.SetWidth(20);
        EXPECT_EQ(FindOffset(0, parameter).CaretPoint, QPoint(c.x, 0)) << c.align;
        const Rows rows = Picture(parameter, QSize(20, 3));
        // The bottom row of 'c' is lit from its first column, so the first '#' marks the left edge
        // of the line.
        EXPECT_EQ(rows[2].find('#'), size_t(c.x)) << c.align;
    }
}

TEST_F(PixelTextLayoutTest, EmptyLineTakesTheHeightOfTheLeafHoldingTheBreak)
{
    // The breaks are character references because an XML parser turns a literal carriage return
    // inside an attribute into a space.
    Load("<block fontname=\"t\" text=\"\"><block fontsize=\"16\" text=\"ab&#13;\"/>"
         "<block fontsize=\"12\" text=\"&#13;c\"/></block>");
    ASSERT_EQ(document.GetPlainText(), QStringLiteral("ab\r\rc"));
    TPixelTextDrawer drawer(&document);
    EXPECT_EQ(drawer.Measure(), QSize(3, 5 + 3 + 3));

    TPixelTextDrawParameter parameter;
    TPixelTextPositionSearchParameter search;
    // Column 99 is cut back to the last position of the line. The empty line starts at offset 3,
    // after 'a', 'b' and one break.
    search.SetLineColumn(1, 99);
    TPixelTextPosition position = Find(search, parameter);
    EXPECT_EQ(position.Offset, 3);
    EXPECT_EQ(position.Line, 1);
    EXPECT_EQ(position.CaretPoint, QPoint(0, 5));
    EXPECT_EQ(position.CaretHeight, 2);
    search.SetLineColumn(2, 99);
    position = Find(search, parameter);
    EXPECT_EQ(position.Offset, 5);
    EXPECT_EQ(position.GetBlock(), document.Root().Child(1));
    EXPECT_EQ(position.Index, 2);
}

TEST_F(PixelTextLayoutTest, FindsPositionsByOffsetLineAndPoint)
{
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"ab#Dcd\"/>");
    struct Case {
        const char *what;
        std::function<void(TPixelTextPositionSearchParameter &)> search;
        int offset, line, column;
        QPoint caret;
    };
    // "#D" is a break that counts as one character, so 'c' has offset 3 and the end is 5. After a
    // character the caret sits on that character's last pixel column: x is 1 after 'a', 3 after
    // "ab" and 3 + 4 - 1 = 6 after "cd". A point in the left part of a character picks the
    // position before it: x 0 on the 2-wide 'a', x 1 on the 3-wide 'c'. With no criterion set, the
    // search ends at the end of the text.
    const Case cases[] = {
        {"offset 0", [](auto &s) { s.SetOffset(0); }, 0, 0, 0, QPoint(0, 0)},
        {"negative offset", [](auto &s) { s.SetOffset(-4); }, 0, 0, 0, QPoint(0, 0)},
        {"offset 1", [](auto &s) { s.SetOffset(1); }, 1, 0, 1, QPoint(1, 0)},
        {"offset past the end", [](auto &s) { s.SetOffset(99); }, 5, 1, 2, QPoint(6, 3)},
        {"line 0 column past its end", [](auto &s) { s.SetLineColumn(0, 99); }, 2, 0, 2, QPoint(3, 0)},
        {"line 1 column 1", [](auto &s) { s.SetLineColumn(1, 1); }, 4, 1, 1, QPoint(2, 3)},
        {"point on the first third", [](auto &s) { s.SetPoint(QPoint(0, 1)); }, 0, 0, 0, QPoint(0, 0)},
        {"point past the first third", [](auto &s) { s.SetPoint(QPoint(1, 1)); }, 1, 0, 1, QPoint(1, 0)},
        {"point right of the line end", [](auto &s) { s.SetPoint(QPoint(50, 1)); }, 2, 0, 2, QPoint(3, 0)},
        {"point on the second line", [](auto &s) { s.SetPoint(QPoint(1, 4)); }, 3, 1, 0, QPoint(0, 3)},
        {"point above the text", [](auto &s) { s.SetPoint(QPoint(9, -1)); }, 0, 0, 0, QPoint(0, 0)},
        {"point below the text", [](auto &s) { s.SetPoint(QPoint(0, 40)); }, 5, 1, 2, QPoint(6, 3)},
        {"nothing", [](auto &) {}, 5, 1, 2, QPoint(6, 3)},
    };
    for (const Case &c : cases) {
        TPixelTextPositionSearchParameter search;
        c.search(search);
        TPixelTextDrawParameter parameter;
        const TPixelTextPosition position = Find(search, parameter);
        EXPECT_EQ(position.Offset, c.offset) << c.what;
        EXPECT_EQ(position.Line, c.line) << c.what;
        EXPECT_EQ(position.Column, c.column) << c.what;
        EXPECT_EQ(position.CaretPoint, c.caret) << c.what;
        EXPECT_EQ(position.GetBlock(), &document.Root()) << c.what;
        EXPECT_EQ(position.Index, c.offset) << c.what;
        // The caret is as high as the ascent, 2, not as the whole 3-row line.
        EXPECT_EQ(position.CaretHeight, 2) << c.what;
    }
}

TEST_F(PixelTextLayoutTest, AlignsTheTextVerticallyInTheBox)
{
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"a\"/>");
    struct Case {
        unsigned char align;
        int height;
        int y;
    };
    // The text is 3 high, so in a box of 10 it starts at (10 - 3) / 2 = 3 or at 10 - 3 = 7. A box
    // of 2 with bottom alignment gives -1, which cuts off the top row. A height of 0 means no box,
    // so y stays 0.
    for (const Case c : {Case{0, 10, 0}, Case{1, 10, 3}, Case{2, 10, 7}, Case{2, 2, -1}, Case{1, 0, 0}}) {
        TPixelTextDrawParameter parameter;
        parameter.SetHeight(c.height);
        parameter.SetVerticalAlign(c.align);
        EXPECT_EQ(FindOffset(0, parameter).CaretPoint.y(), c.y) << int(c.align) << " " << c.height;
        const Rows rows = Picture(parameter, QSize(2, 12));
        const int top = c.y < 0 ? 0 : c.y;
        // The middle row of 'a' is "##"; it lies one below the top of the text, or on row 0 when
        // the text starts at -1.
        EXPECT_EQ(rows[top + (c.y < 0 ? 0 : 1)], "##") << int(c.align) << " " << c.height;
    }
}

TEST_F(PixelTextLayoutTest, EmptyDocumentIsFoundAtTheRootAndTheAlignedOrigin)
{
    Load("<block fontname=\"t\" fontsize=\"12\" textalign=\"1\" text=\"\"/>");
    TPixelTextDrawParameter parameter;
    parameter.SetWidth(10);
    parameter.SetHeight(10);
    parameter.SetVerticalAlign(2);
    TPixelTextPositionSearchParameter search;
    search.SetPoint(QPoint(3, 3));
    // The point has no character to hit. The caret goes where a line of no width is aligned: x 10
    // / 2 = 5 and y 10 - 3 = 7. Index and Offset are 1 here, not 0.
    const TPixelTextPosition position = Find(search, parameter);
    EXPECT_EQ(position.GetBlock(), &document.Root());
    EXPECT_EQ(position.Index, 1);
    EXPECT_EQ(position.Offset, 1);
    EXPECT_EQ(position.CaretPoint, QPoint(5, 7));
    EXPECT_EQ(position.CaretHeight, 2);

    TPixelTextDocument empty;
    TPixelTextDrawer drawer(&empty);
    // A document with nothing loaded still measures one line, whose 1 + 1 rows come from common_6.
    EXPECT_EQ(drawer.Measure(), QSize(0, 2));
}

TEST_F(PixelTextLayoutTest, CharactersWithoutGlyphTakeNoRoomButCountAsCharacters)
{
    // The literal is split before 'b' because that letter is also a hex digit and would be read as
    // part of the escape before it.
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"a\xc3\x9c\xe2\x82\xac" "b\"/>");
    TPixelTextDrawParameter parameter;
    EXPECT_EQ(Picture(parameter, QSize(4, 3)), (Rows{"#.##", "###.", "..#."}));
    EXPECT_EQ(parameter.Status.MaxX, 4);
    const TPixelTextPosition position = FindOffset(3, parameter);
    EXPECT_EQ(position.Offset, 3);
    EXPECT_EQ(position.CaretPoint, QPoint(1, 0));
}

TEST_F(PixelTextLayoutTest, MissingFontPassesOutOfEveryWalk)
{
    Load("<block fontname=\"none\" fontsize=\"12\" text=\"a\"/>");
    TPixelTextDrawer drawer(&document);
    // Load accepts the unknown family; the font file is opened when a walk needs it, so the error
    // comes out of Measure and FindPosition.
    EXPECT_THROW(drawer.Measure(), EFileOpenError);
    TPixelTextDrawParameter parameter;
    EXPECT_THROW(FindOffset(0, parameter), EFileOpenError);
}

TEST_F(PixelTextLayoutTest, LineRecordsTheAlignmentOfTheBlockItEndsIn)
{
    Load("<block fontname=\"t\" fontsize=\"12\" textalign=\"2\" text=\"\"><block textalign=\"1\" text=\"a\"/>"
         "<block text=\"b#Dc\"/></block>");
    TPixelTextDrawParameter parameter;
    TPixelTextLayout layout(document.Root(), parameter, nullptr);
    // The pair is the width from the given index to the end of the line, and the alignment. The
    // first line, "ab", breaks in the second leaf, so it takes the 2 which that leaf inherits, not
    // the 1 of the leaf it starts in. From index 1 just 'b' remains, 2 wide.
    EXPECT_EQ(layout.MeasureLine(*document.Root().Child(0), 0), std::make_pair(4, 2));
    EXPECT_EQ(layout.MeasureLine(*document.Root().Child(0), 1), std::make_pair(2, 2));
    EXPECT_EQ(layout.MeasureLine(*document.Root().Child(1), 2), std::make_pair(3, 2));
    Load("<block fontname=\"t\" fontsize=\"12\" text=\"\"><block textalign=\"1\" text=\"a\"/></block>");
    TPixelTextLayout single(document.Root(), parameter, nullptr);
    // Without a break the line runs to the end of the text, where the root's alignment 0 counts
    // and not the leaf's 1.
    EXPECT_EQ(single.MeasureLine(*document.Root().Child(0), 0), std::make_pair(2, 0));
}
