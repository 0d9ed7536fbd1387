// The frames of the picture entry effects, drawn into a frame buffer from the
// picture shown before (From) and the new one (To), all 24-bit pictures. W and
// H are the size of To; p is the effect's progress in its unit (see
// TImagePlayController). Rectangles are copied row by row and clipped to both
// pictures. The shapes of the mask effects are drawn without antialiasing: a
// pixel is inside when its centre is; both shapes are convex, so the mask of
// a row is one span, and the blend takes To inside it and From outside, pixel
// for pixel. A frame is therefore the same on every machine.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

namespace preview {

// Copies the rectangle `source` (left, top, right, bottom) of `from` to the
// same-sized rectangle at `to` in `frame`, clipped to both pictures.
void CopyRect(const QImage &from, const QRect &source, QImage &frame, const QPoint &to);
// CopyRect with the rectangle in place.
void CopyInPlace(const QImage &from, int left, int top, int right, int bottom, QImage &frame);

// Every byte of each row := (From byte x (100 - p) + To byte x p) div 100. A
// row beyond the height of From or To ends the frame: false, not drawn.
bool FadeFrame(const QImage &from, const QImage &to, int p, QImage &frame);

// One row of a mask: the pixels Left <= x < Right are inside.
struct TMaskSpan {
    int Left = 0;
    int Right = 0;
};
using TMask = std::vector<TMaskSpan>;

// The rows of a mask as large as `size` with a filled ellipse in the
// rectangle (left, top, left + diameter, top + diameter), or a filled
// diamond of half-width b and half-height a around (cx, cy).
void EllipseMask(const QSize &size, int left, int top, int diameter, TMask &mask);
void DiamondMask(const QSize &size, int cx, int cy, int b, int a, TMask &mask);

// Frame := From outside the mask, To inside it, per pixel.
void MaskBlend(const QImage &from, const QImage &to, const TMask &mask, QImage &frame);

// The rows (a) and columns (b) of the growing corner or centre of effects 8
// to 11, 22 and 24 at p: along the longer side, the other in proportion.
struct TCornerSize {
    int a = 0;
    int b = 0;
};
TCornerSize CornerSize(int W, int H, int p);

// The frame of effect 4 to 24 for p; the mask effects (23, 24) redraw Mask,
// sized like From. W and H must not be 0.
void DrawEffectFrame(std::uint8_t effect, int p, const QImage &from, const QImage &to, TMask &mask,
                     QImage &frame);

}  // namespace preview
