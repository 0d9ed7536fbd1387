// The background of the text players at render size RW x RH, in
// QImage::Format_RGB32:
//  - Mode 0: a vertical gradient from Top to Bottom, row y (0 to RH - 1)
//    being ((RH - y) x top + y x bottom) div RH in each of red, green and
//    blue; a plain colour is the gradient from a colour to itself. A render
//    size without rows or columns gives a picture without rows.
//  - Any other mode: the picture file Image stretched to RW x RH
//    (render::TImageUtility at ZoomPercent).
// Whatever fails on the way gives black, and nothing is reported.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace preview {

struct TTextBackground {
    std::uint8_t Mode = 0;
    qint32 Top = 0;
    qint32 Bottom = 0;
    QString Image;

    QImage Prepare(const QSize &Size, int ZoomPercent) const;
};

}  // namespace preview
