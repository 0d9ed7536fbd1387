// The frames of the picture entry effects, drawn into a frame buffer from the
// picture shown before (From) and the new one (To), all 24-bit pictures. W and
// H are the size of To; p is the effect's progress in its unit (see
// TImagePlayController). Rectangles are copied row by row and clipped to both
// pictures; masks are drawn without antialiasing and blended per pixel, so a
// frame is the same on every machine.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace preview {

// Copies the rectangle `source` (left, top, right, bottom) of `from` to the
// same-sized rectangle at `to` in `frame`, clipped to both pictures.
void CopyRect(const QImage &from, const QRect &source, QImage &frame, const QPoint &to);
// CopyRect with the rectangle in place.
void CopyInPlace(const QImage &from, int left, int top, int right, int bottom, QImage &frame);

// Every byte of each row := (From byte x (100 - p) + To byte x p) div 100. A
// row beyond the height of From or To ends the frame: false, not drawn.
bool FadeFrame(const QImage &from, const QImage &to, int p, QImage &frame);

// Frame := (From outside the white of Mask) OR (To inside it), per pixel.
void MaskBlend(const QImage &from, const QImage &to, const QImage &mask, QImage &frame);

// The rows (a) and columns (b) of the growing corner or centre of effects 8
// to 11, 22 and 24 at p: along the longer side, the other in proportion.
struct TCornerSize {
    int a = 0;
    int b = 0;
};
TCornerSize CornerSize(int W, int H, int p);

// The frame of effect 4 to 24 for p; the mask effects (23, 24) redraw Mask.
// W and H must not be 0.
void DrawEffectFrame(std::uint8_t effect, int p, const QImage &from, const QImage &to, QImage &mask,
                     QImage &frame);

}  // namespace preview
