// The text layer measures and draws as GDI's DrawTextW with the players'
// flags, checked against Qt's own font metrics and drawing.
#include "render/draw_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using render::TDrawText;

// Zoom is applied first and cut to whole points, then points become pixels at 96/72, rounded. Size
// 15 at 33 percent goes from 4.95 to 4 points, 5.33 and then 5 pixels; zooming the 20 pixels of 15
// points instead would give 6.6. Size 1 at 20 percent comes to 0 points and is raised to 1 pixel.
TEST(DrawTextTest, FontsArePointsAtTheZoomThenPixelsAtNinetySixDotsPerInch)
{
    const struct {
        const char *Name;
        int Size;
        int Zoom;
        int Pixels;
        const char *Family;
    } cases[] = {
        {"Arial", 12, 100, 16, "Liberation Sans"},
        {"Arial", 12, 50, 8, "Liberation Sans"},
        {"Times New Roman", 10, 150, 20, "Liberation Serif"},
        {"Courier New", 7, 100, 9, "Liberation Mono"},  // 9.33
        {"Courier New", 8, 100, 11, "Liberation Mono"},  // 10.67
        {"Arial", 15, 33, 5, "Liberation Sans"},  // 4 points, 5.33 pixels
        {"Arial", 1, 20, 1, "Liberation Sans"},  // no points still has a pixel
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name + std::to_string(c.Size) + "@" + std::to_string(c.Zoom));
        const QFont font = TDrawText::Font(c.Name, c.Size, c.Zoom);
        EXPECT_EQ(font.pixelSize(), c.Pixels);
        // QFontInfo reports the font really matched, so the Liberation fonts have to be installed
        // for this check.
        EXPECT_EQ(QFontInfo(font).family(), c.Family);
        EXPECT_FALSE(font.bold());
        EXPECT_FALSE(font.italic());
    }
    // A negative size keeps its sign: 12 * 96 / 72 = 16.
    EXPECT_EQ(TDrawText::PointsToPixels(-12), -16);
}

// Lines is what the layout should break Text into; the expected count, height and width are worked
// out from it. An empty list stands for text that yields no line.
struct TMeasureCase {
    const char *Name;
    QString Text;
    // The layout width in characters of the monospaced font.
    int Columns;
    unsigned Format;
    QStringList Lines;
};

// Wrapping in a monospaced font, so that the lines are known by their
// characters; every width and height comes from Qt's metrics of those lines.
TEST(DrawTextTest, MeasuresTheLinesItBreaks)
{
    const unsigned wrap = TDrawText::dtWordBreak;
    // Adding dtEditControl lets a word wider than the layout break inside; without dtWordBreak it
    // causes no wrapping.
    const unsigned edit = TDrawText::dtWordBreak | TDrawText::dtEditControl;
    const unsigned single = TDrawText::dtSingleLine;
    // At 7 columns "aaa bbb" fits exactly, and the space at the break belongs to neither line. A
    // break at the end starts no further line, but a lone break still counts as one blank line. In
    // single-line mode breaks are removed, so the same text gives none, and dtWordBreak has no
    // effect.
    const TMeasureCase cases[] = {
        {"one line", "Hello world", 4, 0, {"Hello world"}},
        {"every line break", "one\r\ntwo\rthree\nfour", 40, 0, {"one", "two", "three", "four"}},
        {"blank line kept", "a\r\n\r\nb", 40, 0, {"a", "", "b"}},
        {"break at the end starts no line", "a\r\n", 40, 0, {"a"}},
        {"only a break", "\r\n", 40, 0, {""}},
        {"empty text", "", 40, wrap, {}},
        {"words wrap", "aaa bbb ccc", 7, wrap, {"aaa bbb", "ccc"}},
        {"words wrap per paragraph", "aa bb\ncc dd", 2, wrap, {"aa", "bb", "cc", "dd"}},
        {"long word overflows", "abcdefghij xy", 4, wrap, {"abcdefghij", "xy"}},
        {"long word breaks anywhere", "abcdefghij xy", 4, edit, {"abcd", "efgh", "ij", "xy"}},
        {"edit control keeps words", "aaa bbb ccc", 7, edit, {"aaa bbb", "ccc"}},
        {"no wrap without word break", "aaa bbb ccc", 3, TDrawText::dtEditControl, {"aaa bbb ccc"}},
        {"single line ignores breaks", "one\r\ntwo\nthree", 3, single | wrap, {"onetwothree"}},
        {"single line of nothing", "\r\n", 3, single, {}},
        {"ampersand is a character", "&a&&b", 40, 0, {"&a&&b"}},
    };
    const QFont font = TDrawText::Font("Courier New", 12, 100);
    const QFontMetrics metrics(font);
    // In a monospaced font one advance fits every character, so Columns times this is the layout
    // width in pixels.
    const int column = metrics.horizontalAdvance(QLatin1Char('x'));
    for (const TMeasureCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TDrawText text(c.Text, font, c.Columns * column, c.Format);
        // The width is that of the widest line, not of the layout: abcdefghij at 4 columns still
        // measures ten characters.
        int width = 0;
        for (const QString &line : c.Lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        EXPECT_EQ(text.LineCount(), c.Lines.size());
        EXPECT_EQ(text.LineHeight(), metrics.ascent() + metrics.descent());
        // Lines are stacked without leading, so the height is a plain multiple and is zero when
        // there are no lines.
        EXPECT_EQ(text.Height(), int(c.Lines.size()) * (metrics.ascent() + metrics.descent()));
        EXPECT_EQ(text.Width(), width);
    }
}

TEST(DrawTextTest, ProportionalWidthsAreQtsAdvancesWithoutKerning)
{
    const QFont font = TDrawText::Font("Arial", 20, 100);
    const QFontMetrics metrics(font);
    for (const QString &s : {QString("Hello, World"), QString("AVAWAY To"), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(TDrawText(s, font, 0, 0).Width(), metrics.horizontalAdvance(s));
    }
    // Summing single advances gives the width without kerning. The comparison with Qt above could
    // not show a kerned AV, since both sides use the same font.
    const int pair = metrics.horizontalAdvance("A") + metrics.horizontalAdvance("V");
    EXPECT_EQ(TDrawText("AVAV", font, 0, 0).Width(), 2 * pair);
}

QImage Canvas(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The lines as Qt's QPainter::drawText puts them, each at its left edge and baseline.
QImage QtDrawing(const QSize &size, const QFont &font, const QStringList &lines, const QList<QPoint> &tops,
                 const QRect &clip)
{
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setClipRect(clip);
    // The tops are the upper edges of the lines, while drawText() takes the baseline.
    const int ascent = QFontMetrics(font).ascent();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(tops[i].x(), tops[i].y() + ascent), lines[i]);
    return image;
}

// The painter gets no font here, so Draw() has to use the one the text was built with.
QImage Drawn(const QSize &size, const TDrawText &text, const QRect &rect)
{
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    text.Draw(painter, rect);
    return image;
}

TEST(DrawTextTest, DrawsEachLineWhereItsAlignmentPutsIt)
{
    const QFont font = TDrawText::Font("Arial", 16, 100);
    const QFontMetrics metrics(font);
    const int lh = metrics.ascent() + metrics.descent();
    const QSize size(240, 120);
    // The rectangle ends at 10 + 201 = 211, from which right-aligned lines are set back by their
    // width; centred ones start at 10 + (201 - width) / 2 in whole pixels.
    const QRect rect(10, 8, 201, 100);
    const QString text = "Top & tail\r\nWide second line";
    const int w1 = metrics.horizontalAdvance("Top & tail");
    const int w2 = metrics.horizontalAdvance("Wide second line");
    // Vertical centring takes effect only with dtSingleLine. There the break vanishes, the words
    // join, and the top is 8 + (100 - lh) / 2.
    const struct {
        const char *Name;
        unsigned Format;
        QStringList Lines;
        QList<QPoint> Tops;
    } cases[] = {
        {"left", 0, {"Top & tail", "Wide second line"}, {{10, 8}, {10, 8 + lh}}},
        {"centre", TDrawText::dtCenter, {"Top & tail", "Wide second line"},
         {{10 + (201 - w1) / 2, 8}, {10 + (201 - w2) / 2, 8 + lh}}},
        {"right", TDrawText::dtRight, {"Top & tail", "Wide second line"}, {{211 - w1, 8}, {211 - w2, 8 + lh}}},
        {"vertical centre needs single line", TDrawText::dtVCenter, {"Top & tail", "Wide second line"},
         {{10, 8}, {10, 8 + lh}}},
        {"single line centred both ways", TDrawText::dtSingleLine | TDrawText::dtVCenter | TDrawText::dtCenter,
         {"Top & tailWide second line"},
         {{10 + (201 - metrics.horizontalAdvance("Top & tailWide second line")) / 2, 8 + (100 - lh) / 2}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage drawn = Drawn(size, TDrawText(text, font, rect.width(), c.Format), rect);
        EXPECT_EQ(drawn, QtDrawing(size, font, c.Lines, c.Tops, rect));
        // Two blank images would also be equal, so this makes sure that something was drawn.
        EXPECT_NE(drawn, Canvas(size));
    }
}

TEST(DrawTextTest, NothingIsDrawnOutsideTheRectangle)
{
    const QFont font = TDrawText::Font("Arial", 24, 100);
    const QSize size(200, 80);
    const TDrawText text("Clipped all around\r\nand below", font, 0, 0);
    // The rectangle cuts the first line at its right, through its middle,
    // and leaves the second line out; it starts left of the canvas.
    const QRect rect(-20, 10, 150, 12);
    // The second line starts below row 21, the rectangle's last, so the expected drawing has just
    // the first one, beginning 20 pixels left of the canvas.
    const QImage drawn = Drawn(size, text, rect);
    EXPECT_EQ(drawn, QtDrawing(size, font, {"Clipped all around"}, {{-20, 10}}, rect));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!rect.contains(x, y)) {
                ASSERT_EQ(drawn.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            }
        }
    }
    // A rectangle below the text shows none of it; so does an empty one.
    EXPECT_EQ(Drawn(size, text, QRect(0, 200, 200, 50)), Canvas(size));
    EXPECT_EQ(Drawn(size, text, QRect(0, 0, 0, 80)), Canvas(size));
}

TEST(DrawTextTest, DrawsWithThePaintersPen)
{
    const QFont font = TDrawText::Font("Arial", 24, 100);
    QImage image = Canvas(QSize(60, 40));
    QPainter painter(&image);
    painter.setPen(QColor(255, 0, 0));
    TDrawText("H", font, 0, 0).Draw(painter, image.rect());
    // Painting is ended before the pixels are read.
    painter.end();
    bool red = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb p = image.pixel(x, y);
            // Smoothed edges mix red with the black ground, so green stays 0; a white pen would
            // show up here.
            EXPECT_EQ(qGreen(p), 0);
            red = red || qRed(p) == 255;
        }
    EXPECT_TRUE(red);
}

}  // namespace
