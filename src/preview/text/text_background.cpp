/*
 * Builds the picture behind a text at the render size, as a computed gradient or a stretched image
 * file, with black as the fallback when either throws. Callers get one 32-bit format or, for an
 * empty size, a null image.
 */
#include "preview/text/text_background.h"

#include <algorithm>
#include <exception>

#include "render/image_utility.h"

namespace preview {

namespace {

int Channel(qint32 color, int shift) { return (color >> shift) & 0xFF; }

QImage Gradient(const QSize &size, qint32 top, qint32 bottom)
{
    QImage image(size, QImage::Format_RGB32);
    const int RH = size.height();
    for (int y = 0; y < RH; ++y) {
        int rgb[3];
        // With RH 4 and a channel going from 0 to 200 the rows hold 0, 50, 100 and 150, so the
        // last row stops one step short of the bottom value.
        for (int c = 0; c < 3; ++c)
            rgb[c] = ((RH - y) * Channel(top, 8 * c) + y * Channel(bottom, 8 * c)) / RH;
        const QRgb pixel = qRgb(rgb[0], rgb[1], rgb[2]);
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row, row + size.width(), pixel);
    }
    return image;
}

}  // namespace

QImage TTextBackground::Prepare(const QSize &Size, int ZoomPercent) const
{
    // A null image makes TTextPlayForm::RenderFrame clear what it shows.
    if (Size.isEmpty())
        return QImage();
    try {
        if (Mode == 0)
            return Gradient(Size, Top, Bottom);
        QImage picture;
        render::TImageUtility::LoadImageFile(Image, picture);
        QImage scaled;
        render::TImageUtility::ScaleBitmap(picture, render::TImageUtility::stStretch, Size, ZoomPercent, scaled);
        return scaled.convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception &) {
        // A picture that cannot be shown leaves the background black.
    }
    QImage black(Size, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

}  // namespace preview
