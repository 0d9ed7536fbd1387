/*
 * Turns a picture by a quarter by copying whole pixels, without blending. TurnQuarter settles the
 * format and the target buffer, blackens the line that an odd size leaves over, and lets Turn copy
 * the rest as 4-byte or 3-byte pixels. The overload that returns a picture starts from an empty
 * target, so it allocates on each call.
 */
#include "preview/player/quarter_turn.h"

#include <algorithm>

namespace preview {

namespace {

// Three bytes without padding, so pointer steps match the pixels of Format_RGB888.
struct TRgb888 {
    uchar Bytes[3];
};

// Copies in tiles, so that the rows read and the rows written both stay in
// the cache.
template <class Pixel>
void Turn(const QImage &source, std::uint8_t orientation, QImage &turned)
{
    constexpr int kTile = 64;
    const int Ws = source.width();
    const int Hs = source.height();
    const int hw = Ws / 2;
    const int hh = Hs / 2;
    // The source rectangle whose pixels land inside the turned picture.
    const int xEnd = orientation == 1 ? std::min(Ws, 2 * hw) : Ws;
    // An odd size loses its last line: with height 5, hh is 2 and rows 0 to 3 are copied, while
    // row 4 would land on column -1.
    const int yEnd = orientation == 1 ? Hs : std::min(Hs, 2 * hh);
    const uchar *sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar *targetBits = turned.bits();
    const qsizetype targetStride = turned.bytesPerLine();
    for (int y0 = 0; y0 < yEnd; y0 += kTile) {
        const int y1 = std::min(yEnd, y0 + kTile);
        for (int x0 = 0; x0 < xEnd; x0 += kTile) {
            const int x1 = std::min(xEnd, x0 + kTile);
            for (int x = x0; x < x1; ++x) {
                const uchar *column = sourceBits + qsizetype(x) * qsizetype(sizeof(Pixel));
                if (orientation == 1) {
                    // Source column x becomes one target row, counted from the bottom: with width
                    // 4, column 0 fills row 3 and column 3 fills row 0.
                    auto *target = reinterpret_cast<Pixel *>(targetBits + (2 * hw - 1 - x) * targetStride);
                    for (int y = y0; y < y1; ++y)
                        target[y] = *reinterpret_cast<const Pixel *>(column + y * sourceStride);
                } else {
                    // Starts at the right end and writes leftwards: with height 4, source row 0
                    // lands in column 3 and row 3 in column 0.
                    auto *target = reinterpret_cast<Pixel *>(targetBits + x * targetStride) + (2 * hh - 1);
                    for (int y = y0; y < y1; ++y)
                        target[-y] = *reinterpret_cast<const Pixel *>(column + y * sourceStride);
                }
            }
        }
    }
}

void FillBlack(QImage &image, const QRect &rect)
{
    // QRect's bottom and right are inclusive, hence the <= in both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
}

}  // namespace

void TurnQuarter(const QImage &Upright, std::uint8_t Orientation, QImage &Turned)
{
    if (Orientation == 0) {
        Turned = Upright.copy();
        return;
    }
    const bool wide = Upright.format() == QImage::Format_RGB32;
    const QImage source = wide ? Upright : Upright.convertToFormat(QImage::Format_RGB888);
    // Width and height change places in the target; a buffer that already fits is kept with its
    // old pixels, which is why the leftover line needs blackening.
    if (Turned.size() != QSize(source.height(), source.width()) || Turned.format() != source.format())
        Turned = QImage(source.height(), source.width(), source.format());
    // Only the row or column that an odd size leaves over is not written.
    if (Orientation == 1 && source.width() % 2 != 0)
        FillBlack(Turned, QRect(0, source.width() - 1, Turned.width(), 1));
    // Any orientation other than 0 and 1 is turned clockwise. With height 5, columns 0 to 3 get
    // pixels and column 4 is blackened.
    if (Orientation != 1 && source.height() % 2 != 0)
        FillBlack(Turned, QRect(source.height() - 1, 0, 1, Turned.height()));
    if (wide)
        Turn<quint32>(source, Orientation, Turned);
    else
        Turn<TRgb888>(source, Orientation, Turned);
}

QImage TurnQuarter(const QImage &Upright, std::uint8_t Orientation)
{
    QImage turned;
    TurnQuarter(Upright, Orientation, turned);
    return turned;
}

}  // namespace preview
