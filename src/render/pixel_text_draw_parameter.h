// What a caller asks of one pixel-text layout walk: the scale (screen pixels
// per font pixel), the wrap width and box height in font pixels (0 or less:
// none), the vertical alignment in the box (0 top, 1 centre, 2 bottom), the
// text origin (left and top of DrawRect), the selection, and the status the
// walk leaves behind (its extent in MaxX and MaxY, screen pixels).
#pragma once

#include <QRect>

#include "render/pixel_text_drawing_status.h"
#include "render/pixel_text_position.h"

namespace render {

class TPixelTextDrawParameter {
public:
    void SetScale(int value) { Scale = value; }
    void SetWidth(int value) { Width = value; }
    void SetHeight(int value) { Height = value; }
    void SetVerticalAlign(unsigned char value) { VerticalAlign = value; }
    void SetDrawRect(const QRect &rect) { DrawRect = rect; }
    // Equal positions clear the selection; otherwise the earlier one becomes
    // its start and the later its end.
    void SetSelection(const TPixelTextPosition &a, const TPixelTextPosition &b);

    bool Wrapping() const { return Width > 0; }
    // The wrap width in screen pixels.
    int WrapWidth() const { return Width * Scale; }

    int Scale = 1;
    int Width = -1;
    int Height = 0;
    unsigned char VerticalAlign = 0;
    QRect DrawRect;
    TPixelTextPosition SelectionStart;
    TPixelTextPosition SelectionEnd;
    TPixelTextDrawingStatus Status;
};

}  // namespace render
