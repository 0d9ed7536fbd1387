/*
 * FramePicture maps 4:2:0 frames into memory and lets SampleYuv420 pick one source pixel for each
 * target pixel, with coefficients that MatrixOf derives from the frame's format. A frame in
 * another layout, or one that cannot be mapped, goes through toImage and scaled instead. The plane
 * pointers hold only between map and unmap, so sampling must finish inside that span.
 */
#include "preview/media/video_frame_picture.h"

#include <QVideoFrame>

#include <algorithm>
#include <vector>

namespace preview {

namespace {

// Fixed-point (16 bits) coefficients of the matrix and the range.
struct TYuvMatrix {
    int Y, Rv, Gu, Gv, Bu;
    int YOffset;
};

// The weights kr and kb settle the whole matrix, since kg is what they leave of 1. A frame that
// declares no colour space is judged by height: 720 lines take the BT.709 weights, 576 lines the
// BT.601 ones.
TYuvMatrix MatrixOf(const QVideoFrameFormat &format)
{
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709
                       || (format.colorSpace() == QVideoFrameFormat::ColorSpace_Undefined && format.frameHeight() > 576);
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // Video range spends 219 steps on luma and 224 on chroma, so both are stretched to 255.
    const double scaleY = full ? 1.0 : 255.0 / 219;
    const double scaleC = full ? 1.0 : 255.0 / 224;
    const double kr = bt709 ? 0.2126 : 0.299;
    const double kb = bt709 ? 0.0722 : 0.114;
    const double kg = 1 - kr - kb;
    // Rounds to nearest, since the int cast alone cuts toward zero: 1.402, the full-range BT.601
    // Rv, becomes 91881.
    const auto fixed = [](double value) { return int(value * 65536 + (value < 0 ? -0.5 : 0.5)); };
    return {fixed(scaleY),
            fixed(scaleC * 2 * (1 - kr)),
            fixed(scaleC * 2 * (1 - kb) * kb / kg),
            fixed(scaleC * 2 * (1 - kr) * kr / kg),
            fixed(scaleC * 2 * (1 - kb)),
            full ? 0 : 16};
}

// Limits after dropping the fraction bits, so that a sum of 300 or -20 gives 255 or 0 and cannot
// spill into the neighbouring channel.
inline uint Clamp(int value) { return uint(std::clamp(value >> 16, 0, 255)); }

QImage SampleYuv420(const QVideoFrame &frame, const QSize &size)
{
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const bool semiPlanar = format == QVideoFrameFormat::Format_NV12 || format == QVideoFrameFormat::Format_NV21;
    const int width = frame.width();
    const int height = frame.height();
    const TYuvMatrix m = MatrixOf(frame.surfaceFormat());
    const uchar *yPlane = frame.bits(0);
    const int yStride = frame.bytesPerLine(0);
    const uchar *uPlane = frame.bits(1);
    const uchar *vPlane = semiPlanar ? frame.bits(1) : frame.bits(2);
    const int uStride = frame.bytesPerLine(1);
    const int vStride = semiPlanar ? uStride : frame.bytesPerLine(2);
    int uStep = 1, uFirst = 0, vFirst = 0;
    // Semi-planar chroma comes as byte pairs in one plane: NV12 puts V second, NV21 puts U second.
    if (semiPlanar) {
        uStep = 2;
        (format == QVideoFrameFormat::Format_NV12 ? vFirst : uFirst) = 1;
    } else if (format == QVideoFrameFormat::Format_YV12) {
        // YV12 stores the V plane ahead of the U plane.
        std::swap(uPlane, vPlane);
    }
    if (!yPlane || !uPlane || !vPlane)
        return {};

    // Worked out once for all rows. Rounding down keeps every index inside the frame: at 1920
    // shown as 480, column 100 reads 400 and the last, 479, reads 1916.
    std::vector<int> sourceX(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        sourceX[size_t(x)] = int(qint64(x) * width / size.width());
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const int sy = int(qint64(y) * height / size.height());
        const uchar *yRow = yPlane + qsizetype(sy) * yStride;
        // Two luma rows share a chroma row, so rows 400 and 401 both read row 200.
        const uchar *uRow = uPlane + qsizetype(sy / 2) * uStride + uFirst;
        const uchar *vRow = vPlane + qsizetype(sy / 2) * vStride + vFirst;
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int sx = sourceX[size_t(x)];
            const int luma = (int(yRow[sx]) - m.YOffset) * m.Y;
            const int u = int(uRow[(sx / 2) * uStep]) - 128;
            const int v = int(vRow[(sx / 2) * uStep]) - 128;
            out[x] = 0xFF000000u | Clamp(luma + m.Rv * v) << 16 | Clamp(luma - m.Gu * u - m.Gv * v) << 8
                     | Clamp(luma + m.Bu * u);
        }
    }
    return picture;
}

}  // namespace

QImage FramePicture(const QVideoFrame &Frame, const QSize &Size)
{
    if (!Frame.isValid() || Size.isEmpty())
        return {};
    switch (Frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21: {
        // Mapping needs a non-const frame, hence the copy of the handle.
        QVideoFrame mapped(Frame);
        if (!mapped.map(QVideoFrame::ReadOnly))
            break;
        QImage picture = SampleYuv420(mapped, Size);
        mapped.unmap();
        return picture;
    }
    default:
        break;
    }
    const QImage whole = Frame.toImage();
    return whole.isNull() ? whole : whole.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace preview
