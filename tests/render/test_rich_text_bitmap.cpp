/*
 * One long line of red RTF text is drawn with different settings, and the pictures are compared by
 * size and by counts of pixels in a colour. Counts and ranges are used instead of exact pixels
 * because the fonts differ between machines.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/office_errors.h"
#include "render/rich_text_bitmap.h"

namespace render {
namespace {

// The colour table's first entry is empty, so \cf1 selects the red one. \fs24 counts in half
// points and means 12 points.
const QByteArray kLongLine =
    R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}\f0\fs24\cf1 A long line of red words that needs more than a hundred pixels})";

constexpr qint32 kWhite = 0xFFFFFF;
// QRgb has red in the highest byte instead, so this value shows up in a picture as qRgb(0, 0,
// 255).
constexpr qint32 kBlue = 0xFF0000;  // blue in the highest byte

int CountPixels(const QImage &image, QRgb color)
{
    int count = 0;
    // The masks drop the alpha byte, so only the colour decides.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return count;
}

TEST(RichTextBitmapTest, OneLineLayoutIsAsWideAsTheLine)
{
    QImage oneLine;
    // The third argument switches the layout: with 1 the width of 100 is no limit, with 0 the text
    // wraps within it. The same text then needs at least four times the height.
    TRichTextBitmap::RtfToBitmap(kLongLine, 100, 1, kWhite, false, 0, oneLine);
    QImage wrapped;
    TRichTextBitmap::RtfToBitmap(kLongLine, 100, 0, kWhite, false, 0, wrapped);

    EXPECT_GT(oneLine.width(), 300);
    EXPECT_LE(wrapped.width(), 100);
    EXPECT_GT(wrapped.width(), 50);
    EXPECT_GE(wrapped.height(), 4 * oneLine.height());
    EXPECT_EQ(oneLine.format(), QImage::Format_RGB888);
    EXPECT_EQ(wrapped.format(), QImage::Format_RGB888);
}

TEST(RichTextBitmapTest, FillsTheBackgroundAndDrawsTheTextsOwnColours)
{
    QImage picture;
    // Green is the middle byte in both colour orders, so the value can be compared directly with
    // the pixel.
    TRichTextBitmap::RtfToBitmap(kLongLine, 100, 1, 0x00FF00, false, 0, picture);
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    EXPECT_GT(CountPixels(picture, qRgb(255, 0, 0)), 100);
}

TEST(RichTextBitmapTest, OutlineSurroundsTheTextInTheOutlineColour)
{
    QImage plain;
    // The plain picture gets the outline colour as well, but with outlining off, so finding no
    // blue shows that the flag decides. The outline must not enlarge the picture or cover all the
    // red text.
    TRichTextBitmap::RtfToBitmap(kLongLine, 100, 1, kWhite, false, kBlue, plain);
    QImage outlined;
    TRichTextBitmap::RtfToBitmap(kLongLine, 100, 1, kWhite, true, kBlue, outlined);
    EXPECT_EQ(outlined.size(), plain.size());
    EXPECT_EQ(CountPixels(plain, qRgb(0, 0, 255)), 0);
    EXPECT_GT(CountPixels(outlined, qRgb(0, 0, 255)), 100);
    EXPECT_GT(CountPixels(outlined, qRgb(255, 0, 0)), 50);
}

TEST(RichTextBitmapTest, ReadsTheTextFromAFile)
{
    QTemporaryDir folder;
    const QString name = folder.path() + "/text.rtf";
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLongLine);
    file.close();
    QImage fromFile;
    TRichTextBitmap::RtfFileToBitmap(name, 100, 1, kWhite, false, 0, fromFile);
    QImage fromText;
    TRichTextBitmap::RtfToBitmap(kLongLine, 100, 1, kWhite, false, 0, fromText);
    EXPECT_EQ(fromFile, fromText);
    // A missing file must raise an error and not give an empty picture.
    EXPECT_THROW(TRichTextBitmap::RtfFileToBitmap(folder.path() + "/none.rtf", 100, 1, kWhite, false, 0,
                                                 fromFile),
                 EOfficeFileError);
}

}  // namespace
}  // namespace render
