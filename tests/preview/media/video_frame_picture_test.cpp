// Frames sampled straight into the painted picture agree with Qt's own
// conversion of the whole frame.
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "preview/media/video_frame_picture.h"

namespace preview {
namespace {

using TSample = std::function<int(int x, int y)>;

// A 32 x 16 frame of the luma and the two chroma planes' samples (the
// first and second plane of chroma as the format orders them).
QVideoFrame Frame(QVideoFrameFormat::PixelFormat pixelFormat, QVideoFrameFormat::ColorSpace space,
                  QVideoFrameFormat::ColorRange range, const TSample &luma, const TSample &first,
                  const TSample &second)
{
    QVideoFrameFormat format(QSize(32, 16), pixelFormat);
    format.setColorSpace(space);
    format.setColorRange(range);
    QVideoFrame frame(format);
    // The plane pointers are valid only while the frame is mapped, so all samples are written
    // between map and unmap.
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    // Rows are addressed through bytesPerLine because a row in memory may be longer than its 32
    // samples.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            frame.bits(0)[y * frame.bytesPerLine(0) + x] = uchar(luma(x, y));
    const bool semiPlanar =
        pixelFormat == QVideoFrameFormat::Format_NV12 || pixelFormat == QVideoFrameFormat::Format_NV21;
    // In 4:2:0 formats one chroma sample covers a block of 2 x 2 pixels, hence 16 x 8 samples for
    // a 32 x 16 frame.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // The semi-planar formats keep both chroma samples in alternate bytes of plane 1, the
            // planar ones in planes 1 and 2. For YV12 and NV21 the first sample is V and the
            // second U.
            if (semiPlanar) {
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x] = uchar(first(x, y));
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x + 1] = uchar(second(x, y));
            } else {
                frame.bits(1)[y * frame.bytesPerLine(1) + x] = uchar(first(x, y));
                frame.bits(2)[y * frame.bytesPerLine(2) + x] = uchar(second(x, y));
            }
        }
    // Unmapped before it is returned, so that the reader can map the frame again for reading.
    frame.unmap();
    return frame;
}

// Luma and chroma that change across the frame.
QVideoFrame Ramp(QVideoFrameFormat::PixelFormat pixelFormat)
{
    // Luma runs from 30 to 216, the first chroma from 60 to 180 and the second from 200 down to
    // 116, all within video range. One chroma changes with x and the other with y, so swapped
    // planes would give visibly different colours.
    return Frame(
        pixelFormat, QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Video,
        [](int x, int) { return 30 + x * 6; }, [](int x, int) { return 60 + x * 8; },
        [](int, int y) { return 200 - y * 12; });
}

int Distance(QRgb a, QRgb b)
{
    // The largest difference of any one channel, not the sum: (250, 0, 0) and (255, 2, 0) are 5
    // apart.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(VideoFramePictureTest, SamplesFourTwoZeroFramesAsQtConvertsThem)
{
    for (auto pixelFormat : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12,
                             QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_NV21})
    {
        SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(pixelFormat).toStdString());
        const QVideoFrame frame = Ramp(pixelFormat);
        const QImage expected = frame.toImage().convertToFormat(QImage::Format_RGB32);
        // Asking for the frame's own size rules out scaling, so each pixel can be compared with
        // Qt's result at the same place.
        const QImage same = FramePicture(frame, QSize(32, 16));
        ASSERT_EQ(same.size(), QSize(32, 16));
        int worst = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                worst = std::max(worst, Distance(same.pixel(x, y), expected.pixel(x, y)));
        // A few levels are allowed for the different rounding of the two conversions.
        EXPECT_LE(worst, 3);
        // Half the size takes every second pixel of every second row.
        const QImage half = FramePicture(frame, QSize(16, 8));
        ASSERT_EQ(half.size(), QSize(16, 8));
        // Exact equality holds because pixels are picked and not averaged: (5, 3) doubles to (10,
        // 6).
        EXPECT_EQ(half.pixel(5, 3), same.pixel(10, 6));
    }
}

TEST(VideoFramePictureTest, TakesTheFramesMatrixAndRange)
{
    using F = QVideoFrameFormat;
    // Red has different samples under each matrix and range, so decoding with the wrong one misses
    // the colour. For full range BT.601, red is 76 + 1.402 * (255 - 128), about 254. With both
    // chroma samples at 128 only luma counts: 128 stays 128 in full range, and 16 becomes 0 in
    // video range.
    const struct {
        const char *name;
        F::ColorSpace space;
        F::ColorRange range;
        int y, u, v;
        QRgb colour;
    } cases[] = {{"BT.601 video red", F::ColorSpace_BT601, F::ColorRange_Video, 81, 90, 240, qRgb(255, 0, 0)},
                 {"BT.709 video red", F::ColorSpace_BT709, F::ColorRange_Video, 63, 102, 240, qRgb(255, 0, 0)},
                 {"BT.601 full red", F::ColorSpace_BT601, F::ColorRange_Full, 76, 85, 255, qRgb(254, 0, 0)},
                 {"full grey", F::ColorSpace_BT601, F::ColorRange_Full, 128, 128, 128, qRgb(128, 128, 128)},
                 {"video black", F::ColorSpace_BT709, F::ColorRange_Video, 16, 128, 128, qRgb(0, 0, 0)}};
    for (const auto &c : cases) {
        const QVideoFrame frame = Frame(
            F::Format_YUV420P, c.space, c.range, [&](int, int) { return c.y; }, [&](int, int) { return c.u; },
            [&](int, int) { return c.v; });
        // The frame has one colour throughout, so any pixel would do and the scaling to 8 x 4
        // cannot change the result.
        EXPECT_LE(Distance(FramePicture(frame, QSize(8, 4)).pixel(3, 2), c.colour), 2) << c.name;
    }
}

TEST(VideoFramePictureTest, OtherFormatsAreConvertedAndScaled)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(8, 8), QVideoFrameFormat::Format_BGRX8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uchar *pixel = frame.bits(0) + y * frame.bytesPerLine(0) + 4 * x;
            pixel[0] = 10, pixel[1] = 20, pixel[2] = 250, pixel[3] = 255;  // blue, green, red
        }
    frame.unmap();
    // The target has other proportions than the frame: width is halved and height quartered, and
    // the picture must still fill the size asked for.
    const QImage picture = FramePicture(frame, QSize(4, 2));
    ASSERT_EQ(picture.size(), QSize(4, 2));
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(250, 20, 10));
    // An invalid frame gives a null picture, not a black one, so callers can tell that there is
    // nothing to paint.
    EXPECT_TRUE(FramePicture(QVideoFrame(), QSize(4, 2)).isNull());
}

}  // namespace
}  // namespace preview
