/*
 * Exercises scaling, loading, recolouring and text drawing in TImageUtility on pictures the tests
 * build themselves. Numbered pictures reveal which source pixel landed where, while uniform and
 * quadrant pictures can still be checked after resampling has blended neighbouring pixels. The
 * picture functions are static and hand their result back through the last argument, which the
 * tests then read through At. Tests that need files write them into a temporary folder that is
 * removed when the test ends.
 */
#include "render/image_utility.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "render/image_utility_errors.h"
#include "render/pixel_text_font_engine.h"
#include "test_pixel_font.h"

using namespace render;

namespace {

const QRgb Black = 0xFF000000u;

// Every pixel tells where it came from.
QImage Numbered(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Red and green hold the low bytes of x and y, and blue holds the remaining bits in its
        // two halves: (300, 20) becomes red 44, green 20, blue 16. Colours stay unique while
        // neither side exceeds 4096.
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    }
    return picture;
}

QImage Uniform(int width, int height, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    picture.fill(colour);
    return picture;
}

// Four quadrants of four colours.
QImage Quadrants(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, x < width / 2 ? (y < height / 2 ? 0xFFFF0000u : 0xFF00FF00u)
                                                 : (y < height / 2 ? 0xFF0000FFu : 0xFFFFFFFFu));
    }
    return picture;
}

// Forcing the alpha byte to opaque makes a comparison depend on the colour alone, whatever format
// the picture has.
QRgb At(const QImage &picture, int x, int y) { return picture.pixel(x, y) | 0xFF000000u; }

}  // namespace

TEST(ImageUtilityTest, CropAtFullSizeShowsTheMiddleOfALargerPicture)
{
    const QImage source = Numbered(400, 300);
    QImage target;
    TImageUtility::ScaleCrop(source, QSize(200, 200), 100, target);
    ASSERT_EQ(target.size(), QSize(200, 200));
    // The source is 200 wider and 100 higher than the target, and half of each surplus is cut off
    // at the left and top, so target (0, 0) shows source (100, 50).
    for (const QPoint p : {QPoint(0, 0), QPoint(199, 199), QPoint(57, 130)})
        EXPECT_EQ(At(target, p.x(), p.y()), At(source, p.x() + 100, p.y() + 50)) << p.x() << "," << p.y();
}

TEST(ImageUtilityTest, CropAtFullSizeCentresASmallerPictureOnBlack)
{
    const QImage source = Numbered(100, 100);
    QImage target;
    TImageUtility::ScaleCrop(source, QSize(200, 200), 100, target);
    EXPECT_EQ(At(target, 50, 50), At(source, 0, 0));
    EXPECT_EQ(At(target, 149, 149), At(source, 99, 99));
    // With (200 - 100) / 2 = 50 the picture covers 50 to 149 in both directions. The first three
    // points lie directly outside it, so a placement that is off by one pixel shows up here.
    for (const QPoint p : {QPoint(49, 50), QPoint(50, 49), QPoint(150, 150), QPoint(0, 0)})
        EXPECT_EQ(At(target, p.x(), p.y()), Black);
}

TEST(ImageUtilityTest, CropAtHalfSizeShowsTheWholePicture)
{
    QImage target;
    // At 50 percent 400x300 becomes exactly 200x150, so there is neither a cut nor a border. The
    // points checked are near the middle of each quadrant, away from the seams where smoothing may
    // mix colours.
    TImageUtility::ScaleCrop(Quadrants(400, 300), QSize(200, 150), 50, target);
    ASSERT_EQ(target.size(), QSize(200, 150));
    EXPECT_EQ(At(target, 50, 37), 0xFFFF0000u);
    EXPECT_EQ(At(target, 50, 112), 0xFF00FF00u);
    EXPECT_EQ(At(target, 150, 37), 0xFF0000FFu);
    EXPECT_EQ(At(target, 150, 112), 0xFFFFFFFFu);
}

TEST(ImageUtilityTest, FitKeepsTheAspectRatioCentredOnBlack)
{
    struct Case {
        QSize source;
        QRect placed;
    };
    // For 400x100 the width is the limit: 200 / 400 gives 200x50, leaving (200 - 50) / 2 = 75
    // black rows above and below. The 50x50 case shows that a small picture is enlarged as well.
    for (const Case &c : {Case{QSize(400, 100), QRect(0, 75, 200, 50)}, Case{QSize(100, 400), QRect(75, 0, 50, 200)},
                          Case{QSize(50, 50), QRect(0, 0, 200, 200)}}) {
        QImage target;
        TImageUtility::ScaleFit(Uniform(c.source.width(), c.source.height(), 0xFFFF0000u), QSize(200, 200), target);
        ASSERT_EQ(target.size(), QSize(200, 200));
        for (int y = 0; y < 200; y += 1) {
            for (int x = 0; x < 200; x += 1) {
                const QRgb expected = c.placed.contains(x, y) ? 0xFFFF0000u : Black;
                // The first wrong pixel ends the test, because a misplaced picture would otherwise
                // report thousands of failures.
                if (At(target, x, y) != expected) {
                    ADD_FAILURE() << c.source.width() << "x" << c.source.height() << " at " << x << "," << y;
                    return;
                }
            }
        }
    }
}

TEST(ImageUtilityTest, StretchFillsTheTarget)
{
    QImage target;
    // The width grows threefold and the height twofold, so the aspect ratio is deliberately not
    // kept.
    TImageUtility::ScaleStretch(Quadrants(10, 10), QSize(30, 20), target);
    ASSERT_EQ(target.size(), QSize(30, 20));
    EXPECT_EQ(At(target, 2, 2), 0xFFFF0000u);
    EXPECT_EQ(At(target, 27, 17), 0xFFFFFFFFu);
}

TEST(ImageUtilityTest, TileRepeatsFromTheCornerAndClipsTheLastTiles)
{
    const QImage source = Numbered(30, 20);
    QImage target;
    TImageUtility::ScaleTile(source, QSize(100, 50), target);
    ASSERT_EQ(target.size(), QSize(100, 50));
    // Tiles start at columns 0, 30, 60, 90 and rows 0, 20, 40. The last column and the last row
    // have just 10 pixels left.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(At(target, c * 30, r * 20), At(source, 0, 0)) << c << "," << r;
    }
    // The clipped tile starts at (90, 40), so (99, 49) is its pixel (9, 9). The next check hits
    // the last pixel of a complete tile: (59, 39) minus (30, 20) is (29, 19).
    EXPECT_EQ(At(target, 99, 49), At(source, 9, 9));
    EXPECT_EQ(At(target, 59, 39), At(source, 29, 19));
}

TEST(ImageUtilityTest, ScaleBitmapAlwaysGivesA24BitPicture)
{
    const QImage source = Uniform(40, 30, 0x80FF0000u, QImage::Format_ARGB32);
    for (unsigned char type : {0, 1, 2, 3}) {
        QImage target;
        TImageUtility::ScaleBitmap(source, type, QSize(20, 20), 50, target);
        EXPECT_EQ(target.format(), QImage::Format_RGB888) << int(type);
        EXPECT_EQ(target.size(), QSize(20, 20)) << int(type);
    }
    // An unknown type scales nothing: the target keeps its own size and colours, yet it is still
    // converted to the 24 bit format.
    QImage untouched = Uniform(5, 7, 0xFF123456u);
    TImageUtility::ScaleBitmap(source, 9, QSize(20, 20), 50, untouched);
    EXPECT_EQ(untouched.size(), QSize(5, 7));
    EXPECT_EQ(untouched.format(), QImage::Format_RGB888);
    EXPECT_EQ(At(untouched, 4, 6), 0xFF123456u);
}

TEST(ImageUtilityTest, SourceWithoutWidthOrHeightIsAnError)
{
    // The wrappers give the four functions one signature, since ScaleCrop also takes a percentage.
    const std::function<void(const QImage &, QImage &)> operations[] = {
        [](const QImage &s, QImage &t) { TImageUtility::ScaleCrop(s, QSize(10, 10), 50, t); },
        [](const QImage &s, QImage &t) { TImageUtility::ScaleFit(s, QSize(10, 10), t); },
        [](const QImage &s, QImage &t) { TImageUtility::ScaleStretch(s, QSize(10, 10), t); },
        [](const QImage &s, QImage &t) { TImageUtility::ScaleTile(s, QSize(10, 10), t); },
    };
    for (const auto &operation : operations) {
        // Qt makes a null image of one with zero width, so both sources report no size.
        for (const QImage &source : {QImage(), QImage(0, 5, QImage::Format_RGB32)}) {
            QImage target;
            EXPECT_THROW(operation(source, target), EImageError);
        }
    }
}

TEST(ImageUtilityTest, LoadsPicturesByTheirExtension)
{
    QTemporaryDir folder;
    const QImage picture = Quadrants(16, 8);
    struct Case {
        const char *name;
        const char *format;
    };
    for (const Case &c : {Case{"a.png", "PNG"}, Case{"b.PNG", "PNG"}, Case{"c.jpg", "JPEG"}, Case{"d.JPEG", "JPEG"},
                          Case{"e.bmp", "BMP"}}) {
        const QString name = folder.filePath(c.name);
        ASSERT_TRUE(picture.save(name, c.format)) << c.name;
        QImage target;
        TImageUtility::LoadImageFile(name, target);
        // Comparing the size alone suits all formats, as JPEG is lossy and need not return the
        // exact colours.
        EXPECT_EQ(target.size(), QSize(16, 8)) << c.name;
    }
}

TEST(ImageUtilityTest, OtherTypesAndUndecodableFilesAreErrors)
{
    QTemporaryDir folder;
    ASSERT_TRUE(Quadrants(4, 4).save(folder.filePath("p.gif.png"), "PNG"));
    // Both copies hold valid PNG data, so the .gif is refused for its extension and not for its
    // content.
    QFile::copy(folder.filePath("p.gif.png"), folder.filePath("p.gif"));
    QFile::copy(folder.filePath("p.gif.png"), folder.filePath("p.jpg"));
    QImage target;
    try {
        TImageUtility::LoadImageFile(folder.filePath("p.gif"), target);
        FAIL();
    } catch (const EImageError &e) {
        EXPECT_STREQ(e.what(), "Unknown image type!");
    }
    EXPECT_THROW(TImageUtility::LoadImageFile(folder.filePath("noextension"), target), EImageError);
    // A PNG named .jpg is decoded as JPEG, which fails with the decoder's message.
    try {
        TImageUtility::LoadImageFile(folder.filePath("p.jpg"), target);
        FAIL();
    } catch (const EImageError &e) {
        EXPECT_STRNE(e.what(), "Unknown image type!");
        EXPECT_STRNE(e.what(), "");
    }
    // None of the failed loads may leave a picture behind in the target.
    EXPECT_TRUE(target.isNull());
}

TEST(ImageUtilityTest, RecoloursEveryColourTableEntryButTheAutomaticOne)
{
    QByteArray rtf = "{\\rtf1{\\colortbl ;\\red10\\green20\\blue30;\\red0\\green255\\blue0;}\\cf1 x}";
    // The colour has red in its lowest byte, so 0x0000FF becomes red255, and 0x030201 below
    // becomes red 1, green 2, blue 3.
    TImageUtility::ReplaceRtfColorTable(rtf, 0x0000FF);
    EXPECT_EQ(rtf, QByteArray("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green0\\blue0;}\\cf1 x}"));

    // The entry up to the first semicolon counts as the automatic one even when it holds values,
    // as it does here.
    QByteArray rgb = "{\\colortbl\\red1\\green1\\blue1;\\red2\\green2\\blue2;}";
    TImageUtility::ReplaceRtfColorTable(rgb, 0x030201);
    EXPECT_EQ(rgb, QByteArray("{\\colortbl\\red1\\green1\\blue1;\\red1\\green2\\blue3;}"));

    // Text stays as it is without a colour table, with a table that is never closed, and with a
    // keyword in other letter case.
    for (const QByteArray &unchanged : {QByteArray("{\\rtf1 plain}"), QByteArray("{\\rtf1{\\colortbl ;\\red1"),
                                        QByteArray("{\\rtf1{\\ColorTbl ;\\red1;}}")}) {
        QByteArray text = unchanged;
        TImageUtility::ReplaceRtfColorTable(text, 0x0000FF);
        EXPECT_EQ(text, unchanged);
    }
}

TEST(ImageUtilityTest, PixelTextPictureHasTheWidthOrTheTextsOwnSize)
{
    QTemporaryDir folder;
    // The glyph is 2 wide and 2 + 1 = 3 high. Font size 12 reads the file for size 9.
    rendertest::WritePixelFont(folder.filePath("t_9.pf"), 2, 1, {{'a', {"#.", "##", ".."}}});
    TPixelTextFontEngineScope scope(folder.path() + '/');
    const QByteArray xml = "<block fontname=\"t\" fontsize=\"12\" fontcolor=\"255\" textalign=\"2\" text=\"aaa\"/>";
    QImage target;
    TImageUtility::PixelTextToBitmap(xml, 64, false, 0x00FF00, target);
    ASSERT_EQ(target.size(), QSize(64, 3));
    EXPECT_EQ(At(target, 0, 0), 0xFF00FF00u);
    // Three glyphs take 6 pixels, and alignment 2 puts them at the right edge, so the text starts
    // at 64 - 6 = 58. Font colour 255 is pure red.
    EXPECT_EQ(At(target, 58, 0), 0xFFFF0000u);
    EXPECT_EQ(At(target, 63, 1), 0xFFFF0000u);
    TImageUtility::PixelTextToBitmap(xml, 64, true, 0x00FF00, target);
    EXPECT_EQ(target.size(), QSize(6, 3));
    EXPECT_EQ(At(target, 0, 0), 0xFFFF0000u);
}
