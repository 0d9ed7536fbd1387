/*
 * Checks the size and placement of rich and plain text that DrawRtfText measures or paints.
 * Measure adds the measure flag and returns the rectangle that the call changes in place. Draw
 * paints on a white image, which InkBox reduces to the bounding box of the pixels that a colour
 * test accepts. The alignment tests compute expected positions from a Measure result and leave a
 * few pixels of slack, since glyphs do not fill their cells to the edge.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <functional>

#include "render/draw_rtf_text.h"
#include "support/test_folders.h"

namespace render {
namespace {

// \fs counts half points, so \fs24 is 12 points. The sentence has to be wider than 300 pixels for
// the wrap and clip tests to mean anything.
const QByteArray kOneLine = R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs24 The quick brown fox jumps over the lazy dog})";

QByteArray StyledFixture()
{
    // A fixture that cannot be opened comes back empty, so the caller has to assert on that.
    QFile file(testsupport::FixturesDir() + "/render/richtext/styled.rtf");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage WhiteCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QRect Measure(const QByteArray &text, const QRect &rect, quint8 flags, int zoom = 100)
{
    // One pixel is enough, because the result depends on the rectangle and not on the size of the
    // canvas.
    QImage image = WhiteCanvas(1, 1);
    QPainter painter(&image);
    QRect result = rect;
    DrawRtfText(painter, result, text, quint8(flags | DrawRtfFlagMeasure), zoom);
    return result;
}

QImage Draw(const QByteArray &text, QSize canvas, const QRect &rect, quint8 flags,
            const std::function<void(QPainter &)> &setUp = {})
{
    QImage image = WhiteCanvas(canvas.width(), canvas.height());
    QPainter painter(&image);
    if (setUp)
        setUp(painter);
    QRect r = rect;
    DrawRtfText(painter, r, text, flags, 100);
    return image;
}

// The bounding box of the pixels that match.
QRect InkBox(const QImage &image, const std::function<bool(QRgb)> &isInk)
{
    // Uniting a null rectangle with another gives the other, so the first match starts the box.
    // Without a match it stays empty, which callers check before they use its edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool NotWhite(QRgb pixel)
{
    // Pale smoothing at glyph edges, with every channel at 200 or more, does not count as ink.
    return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200;
}

bool Reddish(QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; }
bool Bluish(QRgb p) { return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90; }
bool Greenish(QRgb p) { return qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60; }

TEST(DrawRtfTextTest, ZoomOfOneAndOfHundredBothRenderAtFullSize)
{
    const QRect at100 = Measure(kOneLine, QRect(0, 0, 300, 0), 0, 100);
    // 1 and 6401 are not applied as percentages: both give the rectangle of 100.
    EXPECT_EQ(Measure(kOneLine, QRect(0, 0, 300, 0), 0, 1), at100);
    EXPECT_EQ(Measure(kOneLine, QRect(0, 0, 300, 0), 0, 6401), at100);
    const QRect at200 = Measure(kOneLine, QRect(0, 0, 300, 0), 0, 200);
    EXPECT_NEAR(at200.width(), 2 * at100.width(), 2);
    EXPECT_NEAR(at200.height(), 2 * at100.height(), 2);
}

TEST(DrawRtfTextTest, MeasuresTheNaturalSizeWithoutWrapAndWrapsAtTheWidthWithIt)
{
    // Without the wrap flag the 300 limits nothing, and the width goes beyond it while the corner
    // stays at (5, 7). With the flag the text stays within 300 and takes two lines or more. A
    // short text shrinks the width to what it uses.
    const QRect natural = Measure(kOneLine, QRect(5, 7, 300, 0), 0);
    EXPECT_EQ(natural.topLeft(), QPoint(5, 7));
    EXPECT_GT(natural.width(), 300);
    // 12 points are 16 pixels at 96 dpi; a line of Liberation Sans is about 18.
    EXPECT_GE(natural.height(), 16);
    EXPECT_LE(natural.height(), 20);

    const QRect wrapped = Measure(kOneLine, QRect(5, 7, 300, 0), DrawRtfFlagWordWrap);
    EXPECT_LE(wrapped.width(), 300);
    EXPECT_GE(wrapped.height(), 2 * natural.height());

    const QRect shortText = Measure("{\\rtf1 Hi}", QRect(0, 0, 300, 0), DrawRtfFlagWordWrap);
    EXPECT_LT(shortText.width(), 50);
}

struct AlignCase {
    const char *name;
    quint8 flags;
    // Expected left and top of the needed rectangle in a 300 x 200 rectangle at
    // (0, 0), given its width w and height h.
    int (*left)(int w);
    int (*top)(int h);
};

class DrawRtfAlignTest : public testing::TestWithParam<AlignCase> {};

TEST_P(DrawRtfAlignTest, PutsTheNeededRectangleWhereTheFlagsSay)
{
    const QByteArray text = "{\\rtf1\\fs24 Wide text}";
    // Measured without alignment flags. Ink may stay up to 3 pixels inside the left and right
    // edges: with w = 80 aligned right, left is 220 and the last ink column lies between 296 and
    // 299. Vertically the ink just has to stay within the measured height, which the letters do
    // not fill.
    const QRect needed = Measure(text, QRect(0, 0, 300, 200), 0);
    const QImage image = Draw(text, QSize(300, 200), QRect(0, 0, 300, 200), GetParam().flags);
    const QRect ink = InkBox(image, NotWhite);
    ASSERT_FALSE(ink.isEmpty());
    const int left = GetParam().left(needed.width());
    const int top = GetParam().top(needed.height());
    EXPECT_GE(ink.left(), left);
    EXPECT_LE(ink.left(), left + 3);
    EXPECT_LE(ink.right(), left + needed.width() - 1);
    EXPECT_GE(ink.right(), left + needed.width() - 4);
    EXPECT_GE(ink.top(), top);
    EXPECT_LE(ink.bottom(), top + needed.height() - 1);
}

// Left and top apply when no flag is set. When both flags of a pair are set, right wins over
// centre and bottom over middle.
const AlignCase kAlignCases[] = {
    {"TopLeft", 0, [](int) { return 0; }, [](int) { return 0; }},
    {"Right", DrawRtfFlagRight, [](int w) { return 300 - w; }, [](int) { return 0; }},
    {"RightBeforeCentre", DrawRtfFlagRight | DrawRtfFlagCenter, [](int w) { return 300 - w; },
     [](int) { return 0; }},
    {"Centre", DrawRtfFlagCenter, [](int w) { return (300 - w) / 2; }, [](int) { return 0; }},
    {"Bottom", DrawRtfFlagBottom, [](int) { return 0; }, [](int h) { return 200 - h; }},
    {"BottomBeforeMiddle", DrawRtfFlagBottom | DrawRtfFlagVCenter, [](int) { return 0; },
     [](int h) { return 200 - h; }},
    {"Middle", DrawRtfFlagVCenter, [](int) { return 0; }, [](int h) { return (200 - h) / 2; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DrawRtfAlignTest, testing::ValuesIn(kAlignCases),
                         [](const testing::TestParamInfo<AlignCase> &info) { return info.param.name; });

TEST(DrawRtfTextTest, DrawsWordProcessorRtfWithItsColoursAlignmentsAndMeasuredHeight)
{
    const QByteArray rtf = StyledFixture();
    ASSERT_FALSE(rtf.isEmpty());
    const QRect needed = Measure(rtf, QRect(0, 0, 500, 0), DrawRtfFlagWordWrap);
    ASSERT_GT(needed.width(), 0);
    // Room below the text shows that nothing is drawn past the measured height.
    const QImage image = Draw(rtf, QSize(needed.width(), needed.height() + 60),
                              QRect(0, 0, needed.width(), needed.height() + 60), DrawRtfFlagWordWrap);

    const QRect all = InkBox(image, NotWhite);
    EXPECT_LT(all.bottom(), needed.height());
    // The last line (12 points) reaches down into the last 8 pixels.
    EXPECT_GE(all.bottom(), needed.height() - 8);

    const QRect red = InkBox(image, Reddish);
    const QRect blue = InkBox(image, Bluish);
    const QRect green = InkBox(image, Greenish);
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(blue.isEmpty());
    ASSERT_FALSE(green.isEmpty());
    // Left red line first, the centred 20-point blue line below it, the
    // right-aligned green line below that.
    EXPECT_LE(red.left(), 2);
    EXPECT_LT(red.top(), blue.top());
    EXPECT_LT(blue.bottom(), green.top());
    // The canvas is as wide as the measured text, so half of needed.width() is the middle of the
    // image and its last column is the right margin.
    EXPECT_NEAR((blue.left() + blue.right()) / 2.0, needed.width() / 2.0, 3);
    EXPECT_GE(green.right(), needed.width() - 3);
    // 20 points against 9 points (whose underline and descenders add height).
    EXPECT_GT(blue.height(), green.height() + 5);
}

TEST(DrawRtfTextTest, PlainTextTakesTheCanvasFontAndPenColour)
{
    const auto setUp = [](QPainter &painter) {
        painter.setFont(QFont("Arial", 30));
        painter.setPen(QColor(255, 0, 0));
    };
    // Text without an RTF header brings no font or colour of its own, so red ink shows that the
    // painter's pen was used.
    const QImage image = Draw("Plain", QSize(200, 100), QRect(0, 0, 200, 100), 0, setUp);
    const QRect red = InkBox(image, Reddish);
    ASSERT_FALSE(red.isEmpty());
    // A capital of 30 points (40 pixels) is about 29 pixels high.
    EXPECT_GE(red.height(), 25);

    QImage measureCanvas = WhiteCanvas(1, 1);
    // Measure has no way to prepare the painter, so the font is set here directly; the line has to
    // reach at least the 40 pixels of 30 points.
    QPainter painter(&measureCanvas);
    setUp(painter);
    QRect rect(0, 0, 200, 0);
    DrawRtfText(painter, rect, "Plain", DrawRtfFlagMeasure, 100);
    EXPECT_GE(rect.height(), 40);
}

TEST(DrawRtfTextTest, TextIsLaidOutAtNinetySixDpiOnEveryCanvas)
{
    QImage lowDpi = WhiteCanvas(400, 100);
    // 2835 dots per metre are about 72 dpi and 7874 about 200. If the layout followed the device,
    // 12 points would be 12 pixels on one image and 33 on the other, and the ink boxes would
    // differ.
    lowDpi.setDotsPerMeterX(2835);
    lowDpi.setDotsPerMeterY(2835);
    QImage highDpi = WhiteCanvas(400, 100);
    highDpi.setDotsPerMeterX(7874);
    highDpi.setDotsPerMeterY(7874);
    for (QImage *image : {&lowDpi, &highDpi}) {
        QPainter painter(image);
        QRect rect(0, 0, 400, 100);
        DrawRtfText(painter, rect, kOneLine, 0, 100);
    }
    EXPECT_EQ(InkBox(lowDpi, NotWhite), InkBox(highDpi, NotWhite));
}

TEST(DrawRtfTextTest, LeavesThePainterAsItWas)
{
    QImage image = WhiteCanvas(100, 100);
    QPainter painter(&image);
    QRect rect(10, 10, 50, 50);
    // Centring and a zoom of 200 are used so that a leftover transform or clip would show. Without
    // the measure flag the caller's rectangle has to come back unchanged too.
    DrawRtfText(painter, rect, kOneLine, DrawRtfFlagCenter, 200);
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(rect, QRect(10, 10, 50, 50));
}

TEST(DrawRtfTextTest, DrawsNothingOutsideTheRectangle)
{
    // The unwrapped line is over 300 pixels wide, so a 100-pixel rectangle has to cut it. The
    // check for ink keeps a blank picture from passing.
    const QImage image = Draw(kOneLine, QSize(400, 100), QRect(20, 20, 100, 40), 0);
    const QRect ink = InkBox(image, NotWhite);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(20, 20, 100, 40).contains(ink));
}

}  // namespace
}  // namespace render
