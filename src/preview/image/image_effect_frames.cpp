/*
 * Composes one frame of an entry effect from the old and the new picture, given the effect number
 * and its progress. DrawEffectFrame chooses the layout: rectangle effects are built from clipped
 * row copies, while the round and diamond effects first compute one span per row and then let
 * MaskBlend pick the source of each pixel. The fade takes its own route through FadeFrame because
 * it mixes bytes instead of choosing between them. Frame and mask belong to the caller and are
 * reused from call to call, so pixels that no copy reaches keep their earlier content.
 */
#include "preview/image/image_effect_frames.h"


#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/date_time_text.h"

namespace preview {

namespace {

// Each x offset and row length below is multiplied by this, so pictures of another pixel size
// would be read and written at the wrong places.
constexpr int kPixelBytes = 3;

// QRect built from two points includes both of them, hence the - 1: right and bottom are exclusive
// here, and Ltrb(0, 0, 10, 5) is 10 wide and 5 high.
QRect Ltrb(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

// The sum fits 16 bits, and x div 100 = (x * 41944) >> 22 for every x up to
// 255 x 100: the high half of a 16-bit product, which vectorises; the wider
// vectors of the machine are used where it has them.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void MixRow(const uchar *__restrict f, const uchar *__restrict t, uchar *__restrict out, int bytes,
            std::uint16_t keep, std::uint16_t take)
{
    // keep + take must be 100 for the bounds above to hold. With bytes 200 and 100 at p = 25 the
    // sum is 200 x 75 + 100 x 25 = 17500, and the shift gives 175.
    for (int i = 0; i < bytes; ++i) {
        const std::uint16_t sum = std::uint16_t(f[i] * keep + t[i] * take);
        out[i] = uchar((std::uint32_t(sum) * 41944u) >> 22);
    }
}

void CopyWhole(const QImage &from, QImage &frame) { CopyRect(from, from.rect(), frame, QPoint(0, 0)); }

}  // namespace

void CopyRect(const QImage &from, const QRect &source, QImage &frame, const QPoint &to)
{
    int sx = source.left(), sy = source.top(), w = source.width(), h = source.height();
    int dx = to.x(), dy = to.y();
    // Clip against the left and top edges of both pictures, then the right and bottom.
    const int shiftX = std::max({0, -sx, -dx});
    const int shiftY = std::max({0, -sy, -dy});
    // Source and target move by the same amount, so the pixels that remain still land where they
    // would have without clipping. With sx = -5, dx = 2 and w = 20 the shift is 5, giving sx = 0,
    // dx = 7 and w = 15.
    sx += shiftX, dx += shiftX, w -= shiftX;
    sy += shiftY, dy += shiftY, h -= shiftY;
    w = std::min({w, from.width() - sx, frame.width() - dx});
    h = std::min({h, from.height() - sy, frame.height() - dy});
    // An empty rectangle is a normal case: at p = H the fly-in from the top has no row of From
    // left to copy.
    if (w <= 0 || h <= 0)
        return;
    const std::size_t bytes = std::size_t(w) * kPixelBytes;
    for (int y = 0; y < h; ++y)
        std::memcpy(frame.scanLine(dy + y) + dx * kPixelBytes, from.constScanLine(sy + y) + sx * kPixelBytes, bytes);
}

void CopyInPlace(const QImage &from, int left, int top, int right, int bottom, QImage &frame)
{
    CopyRect(from, Ltrb(left, top, right, bottom), frame, QPoint(left, top));
}

bool FadeFrame(const QImage &from, const QImage &to, int p, QImage &frame)
{
    // Columns beyond the narrowest of the three pictures are left as they are.
    const int bytes = std::min({frame.width(), from.width(), to.width()}) * kPixelBytes;
    // p must be within 0 to 100, otherwise 100 - p wraps round in 16 bits.
    const std::uint16_t keep = std::uint16_t(100 - p);
    const std::uint16_t take = std::uint16_t(p);
    for (int y = 0; y < frame.height(); ++y) {
        // The rows mixed before this point stay in the frame although the result is false.
        if (y >= from.height() || y >= to.height())
            return false;
        const uchar *f = from.constScanLine(y);
        const uchar *t = to.constScanLine(y);
        uchar *out = frame.scanLine(y);
        MixRow(f, t, out, bytes, keep, take);
    }
    return true;
}

void EllipseMask(const QSize &size, int left, int top, int diameter, TMask &mask)
{
    // Each row starts as the empty span 0 to 0, so rows the shape does not touch, or a diameter of
    // 0, show From only.
    mask.assign(std::size_t(std::max(0, size.height())), TMaskSpan{});
    if (diameter <= 0)
        return;
    const double r = diameter / 2.0;
    const double cx = left + r;
    const double cy = top + r;
    for (int y = 0; y < size.height(); ++y) {
        // The row is measured at its centre. For a circle of diameter 4 at (0, 0), row 0 has dy =
        // -1.5 and half = 1.32, which gives the span 1 to 3; row 1 has dy = -0.5 and half = 1.94,
        // which gives 0 to 4.
        const double dy = y + 0.5 - cy;
        if (dy * dy > r * r)
            continue;
        const double half = std::sqrt(r * r - dy * dy);
        // The pixels whose centre x + 0.5 lies within cx - half .. cx + half.
        const int from = std::max(0, int(std::ceil(cx - half - 0.5)));
        const int to = std::min(size.width(), int(std::floor(cx + half - 0.5)) + 1);
        // After clipping, a span outside the picture can have its ends crossed; it is left out so
        // that the row stays empty.
        if (from < to)
            mask[std::size_t(y)] = TMaskSpan{from, to};
    }
}

void DiamondMask(const QSize &size, int cx, int cy, int b, int a, TMask &mask)
{
    mask.assign(std::size_t(std::max(0, size.height())), TMaskSpan{});
    // Besides meaning an empty diamond, a = 0 would divide by zero below.
    if (a <= 0 || b <= 0)
        return;
    for (int y = 0; y < size.height(); ++y) {
        const double dy = std::abs(y + 0.5 - cy);
        if (dy > a)
            continue;
        // The half-width shrinks linearly from b at the centre to 0 at distance a. With b = 4, a =
        // 2 and the centre at (4, 2), row 1 has dy = 0.5 and half = 3, so the span is 1 to 7.
        const double half = b * (1 - dy / a);
        const int from = std::max(0, int(std::ceil(cx - half - 0.5)));
        const int to = std::min(size.width(), int(std::floor(cx + half - 0.5)) + 1);
        if (from < to)
            mask[std::size_t(y)] = TMaskSpan{from, to};
    }
}

void MaskBlend(const QImage &from, const QImage &to, const TMask &mask, QImage &frame)
{
    const int width = std::min({frame.width(), from.width(), to.width()});
    const int height = std::min({frame.height(), from.height(), to.height(), int(mask.size())});
    for (int y = 0; y < height; ++y) {
        // Clamping Right to at least Left keeps the three copy lengths below from going negative,
        // and together they make up exactly one row of width pixels.
        const int left = std::clamp(mask[std::size_t(y)].Left, 0, width);
        const int right = std::clamp(mask[std::size_t(y)].Right, left, width);
        uchar *out = frame.scanLine(y);
        const uchar *f = from.constScanLine(y);
        const uchar *t = to.constScanLine(y);
        std::memcpy(out, f, std::size_t(left) * kPixelBytes);
        std::memcpy(out + left * kPixelBytes, t + left * kPixelBytes, std::size_t(right - left) * kPixelBytes);
        std::memcpy(out + right * kPixelBytes, f + right * kPixelBytes, std::size_t(width - right) * kPixelBytes);
    }
}

// Maps progress along the longer side to a rectangle with the proportions of W x H. For 200 x 100
// at p = 50 it is b = 50 and a = 25. A p beyond the longer side is capped, which the corner
// flights need because their progress runs on after the end.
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

void DrawEffectFrame(std::uint8_t effect, int p, const QImage &from, const QImage &to, TMask &mask, QImage &frame)
{
    const int W = to.width();
    const int H = to.height();
    switch (effect) {
    // The fly-ins leave From in place and slide To over it. With H = 100 and p = 30, rows 30 to 99
    // still show From, and the last 30 rows of To stand at the top, so its lower edge enters
    // first.
    case 4:  // Fly In from Top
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
        // The part of From still visible is L-shaped, so From is copied whole and To's corner laid
        // over it; the order matters.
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
    // In the push effects From moves along with To, so the two copies shift by matching amounts
    // and meet at one edge without a gap.
    case 12:  // Push In from Top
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
        CopyInPlace(from, 0, p, W, H - p, frame);
        CopyInPlace(to, 0, 0, W, p, frame);
        CopyInPlace(to, 0, H - p, W, H, frame);
        break;
    case 17: {  // Vertical Open
        // Both halves of To are uncovered in place from the middle outwards. For an odd H the last
        // row is not reached: H = 101 gives h = 50, and p = 50 covers rows 0 to 99. The controller
        // copies the whole of To at the end.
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
        // Eight strips open at the same time, each by p rows out of a. The strips need not add up
        // to H: H = 98 gives a = 12 and 96 rows, and the other two wait for the controller's final
        // copy. Strips reaching past the edge are clipped.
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
        // For 200 x 100 at p = 50 the 50 x 25 rectangle starts at (75, 37).
        const int x = (W - c.b) / 2;
        const int y = (H - c.a) / 2;
        CopyWhole(from, frame);
        CopyInPlace(to, x, y, x + c.b, y + c.a, frame);
        break;
    }
    case 23: {  // Round Enlarge
        // p is the diameter of the circle. It has to grow to the picture's diagonal to take in the
        // corners: 500 for a picture of 300 x 400.
        EllipseMask(from.size(), (W - p) / 2, (H - p) / 2, p, mask);
        MaskBlend(from, to, mask, frame);
        break;
    }
    case 24: {  // Diamond Enlarge
        // c.b and c.a are half-widths here, so at full progress the diamond is twice as wide and
        // high as the picture. Its edges then just pass through the picture's corners, since 1/2 +
        // 1/2 = 1.
        const TCornerSize c = CornerSize(W, H, p);
        DiamondMask(from.size(), W / 2, H / 2, c.b, c.a, mask);
        MaskBlend(from, to, mask, frame);
        break;
    }
    default:
        break;
    }
}

}  // namespace preview
