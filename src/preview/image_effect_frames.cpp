/*
 * Builds one frame of a picture change by copying rectangles of pixels, by mixing bytes in
 * percent, or by choosing between two pictures through a black and white mask. DrawEffectFrame
 * turns an effect number and its progress into rectangles or a mask and leaves the pixel work to
 * the copy and blend functions; FadeFrame is separate and is not reached from it. Frame and mask
 * are the caller's buffers: pixels that no copy covers keep what the frame held before. Pixel
 * formats are not checked, so from, to and frame must hold three bytes a pixel.
 */
#include "preview/image_effect_frames.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstring>

#include "core/date_time_text.h"

namespace preview {

namespace {

constexpr int kPixelBytes = 3;

// QRect's two-point constructor counts the bottom right point as inside, so the exclusive right
// and bottom edges lose one: Ltrb(0, 0, 10, 5) is 10 wide and 5 high, and equal edges give a size
// of 0.
QRect Ltrb(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

void CopyWhole(const QImage &from, QImage &frame) { CopyRect(from, from.rect(), frame, QPoint(0, 0)); }

}  // namespace

void CopyRect(const QImage &from, const QRect &source, QImage &frame, const QPoint &to)
{
    int sx = source.left(), sy = source.top(), w = source.width(), h = source.height();
    int dx = to.x(), dy = to.y();
    // Clip against the left and top edges of both pictures, then the right and bottom.
    const int shiftX = std::max({0, -sx, -dx});
    const int shiftY = std::max({0, -sy, -dy});
    // Source and target move together, so the remaining pixels keep their places: with sx 0 and dx
    // -5 both gain 5 and w loses 5, which drops the columns left of the frame.
    sx += shiftX, dx += shiftX, w -= shiftX;
    sy += shiftY, dy += shiftY, h -= shiftY;
    // Measured after the shift, when sx and dx can no longer be negative; what each picture has
    // left to the right then limits the width.
    w = std::min({w, from.width() - sx, frame.width() - dx});
    h = std::min({h, from.height() - sy, frame.height() - dy});
    // A rectangle wholly outside either picture, or an empty one, arrives here as 0 or less;
    // without the return a negative w would become a huge size_t.
    if (w <= 0 || h <= 0)
        return;
    const std::size_t bytes = std::size_t(w) * kPixelBytes;
    // Copied row by row because QImage pads its scan lines, so pictures of different widths have
    // different strides.
    for (int y = 0; y < h; ++y)
        std::memcpy(frame.scanLine(dy + y) + dx * kPixelBytes, from.constScanLine(sy + y) + sx * kPixelBytes, bytes);
}

void CopyInPlace(const QImage &from, int left, int top, int right, int bottom, QImage &frame)
{
    CopyRect(from, Ltrb(left, top, right, bottom), frame, QPoint(left, top));
}

bool FadeFrame(const QImage &from, const QImage &to, int p, QImage &frame)
{
    const int bytes = std::min({frame.width(), from.width(), to.width()}) * kPixelBytes;
    // p must lie in 0 to 100: beyond that one of the two weights would be negative and wrap around
    // as unsigned.
    const unsigned keep = unsigned(100 - p);
    const unsigned take = unsigned(p);
    for (int y = 0; y < frame.height(); ++y) {
        // Only the width is clipped beforehand. When a picture is too short, the rows mixed so far
        // stay in the frame although the result is false.
        if (y >= from.height() || y >= to.height())
            return false;
        const uchar *f = from.constScanLine(y);
        const uchar *t = to.constScanLine(y);
        uchar *out = frame.scanLine(y);
        for (int i = 0; i < bytes; ++i)
            out[i] = uchar((f[i] * keep + t[i] * take) / 100u);
    }
    return true;
}

void MaskBlend(const QImage &from, const QImage &to, const QImage &mask, QImage &frame)
{
    const int width = std::min({frame.width(), from.width(), to.width(), mask.width()});
    const int height = std::min({frame.height(), from.height(), to.height(), mask.height()});
    const int bytes = width * kPixelBytes;
    for (int y = 0; y < height; ++y) {
        const uchar *f = from.constScanLine(y);
        const uchar *t = to.constScanLine(y);
        const uchar *m = mask.constScanLine(y);
        uchar *out = frame.scanLine(y);
        // A mask byte of 0 keeps the from byte and 255 takes the to byte. Values between would mix
        // single bits of both rather than blend them, so the mask must be pure black and white.
        for (int i = 0; i < bytes; ++i)
            out[i] = uchar((~m[i] & f[i]) | (m[i] & t[i]));
    }
}

// For 800 x 600 and p 400, b is 400 and a is 400 * 600 / 800 = 300. The longer side is capped, so
// a larger p gives the whole picture, and the division rounds down: at p 1 the shorter side is
// still 0.
TCornerSize CornerSize(int W, int H, int p)
{
    TCornerSize size;
    if (W < H) {
        size.a = std::min(p, H);
        size.b = size.a * W / H;
    } else {
        size.b = std::min(p, W);
        size.a = size.b * H / W;
    }
    return size;
}

namespace {

void DrawMask(QImage &mask, const QImage &from, const QRect *ellipse, const QPolygon *polygon)
{
    // The buffer is reused from frame to frame while size and format fit; the black fill then
    // removes the shape of the previous step.
    if (mask.size() != from.size() || mask.format() != QImage::Format_RGB888)
        mask = QImage(from.size(), QImage::Format_RGB888);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (ellipse)
        painter.drawEllipse(*ellipse);
    if (polygon)
        painter.drawPolygon(*polygon, Qt::OddEvenFill);
}

}  // namespace

void DrawEffectFrame(std::uint8_t effect, int p, const QImage &from, const QImage &to, QImage &mask, QImage &frame)
{
    const int W = to.width();
    const int H = to.height();
    switch (effect) {
    case 4:  // Fly In from Top
        // A fly-in leaves the old picture in place and covers it: with H 600 and p 150, rows 150
        // to 599 of from stay, and the last 150 rows of to land at the top.
        CopyInPlace(from, 0, p, W, H, frame);
        CopyRect(to, Ltrb(0, H - p, W, H), frame, QPoint(0, 0));
        break;
    case 5:  // Fly In from Bottom
        CopyInPlace(from, 0, 0, W, H - p, frame);
        CopyRect(to, Ltrb(0, 0, W, p), frame, QPoint(0, H - p));
        break;
    case 6:  // Fly In from Left
        CopyInPlace(from, p, 0, W, H, frame);
        CopyRect(to, Ltrb(W - p, 0, W, H), frame, QPoint(0, 0));
        break;
    case 7:  // Fly In from Right
        CopyInPlace(from, 0, 0, W - p, H, frame);
        CopyRect(to, Ltrb(0, 0, p, H), frame, QPoint(W - p, 0));
        break;
    case 8:
    case 9:
    case 10:
    case 11: {  // Fly In from a corner
        const TCornerSize c = CornerSize(W, H, p);
        // The old picture goes in first and the corner is laid over it. The copied part is the one
        // opposite the corner it enters at, so to seems to slide in diagonally.
        CopyWhole(from, frame);
        if (effect == 8)
            CopyRect(to, Ltrb(W - c.b, H - c.a, W, H), frame, QPoint(0, 0));
        else if (effect == 9)
            CopyRect(to, Ltrb(0, H - c.a, c.b, H), frame, QPoint(W - c.b, 0));
        else if (effect == 10)
            CopyRect(to, Ltrb(W - c.b, 0, W, c.a), frame, QPoint(0, H - c.a));
        else
            CopyRect(to, Ltrb(0, 0, c.b, c.a), frame, QPoint(W - c.b, H - c.a));
        break;
    }
    case 12:  // Push In from Top
        // In the push effects from moves too: it shifts by p away from the entering edge, and p of
        // its rows or columns leave the frame.
        CopyRect(from, Ltrb(0, 0, W, H - p), frame, QPoint(0, p));
        CopyRect(to, Ltrb(0, H - p, W, H), frame, QPoint(0, 0));
        break;
    case 13:  // Push In from Bottom
        CopyRect(from, Ltrb(0, p, W, H), frame, QPoint(0, 0));
        CopyRect(to, Ltrb(0, 0, W, p), frame, QPoint(0, H - p));
        break;
    case 14:  // Push In from Left
        CopyRect(from, Ltrb(0, 0, W - p, H), frame, QPoint(p, 0));
        CopyRect(to, Ltrb(W - p, 0, W, H), frame, QPoint(0, 0));
        break;
    case 15:  // Push In from Right
        CopyRect(from, Ltrb(p, 0, W, H), frame, QPoint(0, 0));
        CopyRect(to, Ltrb(0, 0, p, H), frame, QPoint(W - p, 0));
        break;
    case 16:  // Vertical Close
        // The bands meet at half of H. Past that the strip of from has a negative height, which
        // CopyRect skips, and the overlapping bands of to write the same pixels.
        CopyInPlace(from, 0, p, W, H - p, frame);
        CopyInPlace(to, 0, 0, W, p, frame);
        CopyInPlace(to, 0, H - p, W, H, frame);
        break;
    case 17: {  // Vertical Open
        // With an odd H the lower half is one row larger: H 5 gives h 2, so p must reach 3 to
        // cover it, and the upper strip then starts at -1 and is clipped.
        const int h = H / 2;
        CopyInPlace(from, 0, 0, W, h - p, frame);
        CopyInPlace(from, 0, h + p, W, H, frame);
        CopyInPlace(to, 0, h - p, W, h, frame);
        CopyInPlace(to, 0, h, W, h + p, frame);
        break;
    }
    case 18:  // Horizontal Close
        CopyInPlace(from, p, 0, W - p, H, frame);
        CopyInPlace(to, 0, 0, p, H, frame);
        CopyInPlace(to, W - p, 0, W, H, frame);
        break;
    case 19: {  // Horizontal Open
        const int w = W / 2;
        CopyInPlace(from, 0, 0, w - p, H, frame);
        CopyInPlace(from, w + p, 0, W, H, frame);
        CopyInPlace(to, w - p, 0, w, H, frame);
        CopyInPlace(to, w, 0, w + p, H, frame);
        break;
    }
    case 20: {  // Vertical Blinds
        // Strip height, rounded to whole rows: H 110 gives 13.75, so 14, and the eighth strip,
        // which would end at 112, is clipped. The change is complete when p reaches a.
        const int a = int(core::RoundHalfEven(H / 8.0));
        for (int i = 0; i < 8; ++i) {
            CopyInPlace(from, 0, a * i + p, W, a * i + a, frame);
            CopyInPlace(to, 0, a * i, W, a * i + p, frame);
        }
        break;
    }
    case 21: {  // Horizontal Blinds
        const int a = int(core::RoundHalfEven(W / 8.0));
        for (int i = 0; i < 8; ++i) {
            CopyInPlace(from, a * i + p, 0, a * i + a, H, frame);
            CopyInPlace(to, a * i, 0, a * i + p, H, frame);
        }
        break;
    }
    case 22: {  // Rectangle Enlarge
        const TCornerSize c = CornerSize(W, H, p);
        const int x = (W - c.b) / 2;
        const int y = (H - c.a) / 2;
        CopyWhole(from, frame);
        CopyInPlace(to, x, y, x + c.b, y + c.a, frame);
        break;
    }
    case 23: {  // Round Enlarge
        // p is the diameter here, so the circle must grow to about the picture's diagonal to cover
        // the corners: about 1000 for 800 x 600.
        const QRect ellipse(QPoint((W - p) / 2, (H - p) / 2), QSize(p, p));
        DrawMask(mask, from, &ellipse, nullptr);
        MaskBlend(from, to, mask, frame);
        break;
    }
    case 24: {  // Diamond Enlarge
        const TCornerSize c = CornerSize(W, H, p);
        // c.b and c.a are half diagonals, so the diamond is twice as wide and high as the
        // rectangle of effect 22. At the largest p its edges run through the picture's corners.
        const QPolygon diamond({QPoint(W / 2 - c.b, H / 2), QPoint(W / 2, H / 2 - c.a), QPoint(W / 2 + c.b, H / 2),
                                QPoint(W / 2, H / 2 + c.a)});
        DrawMask(mask, from, nullptr, &diamond);
        MaskBlend(from, to, mask, frame);
        break;
    }
    default:
        break;
    }
}

}  // namespace preview
