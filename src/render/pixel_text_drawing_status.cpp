/*
 * Moves the pen of a layout walk and records how far it got.
 */
#include "render/pixel_text_drawing_status.h"

#include <algorithm>

namespace render {

void TPixelTextDrawingStatus::SetX(int value)
{
    X = value;
    // Going back to 0 for a new line keeps the extent.
    MaxX = std::max(MaxX, X);
}

void TPixelTextDrawingStatus::SetY(int value)
{
    Y = value;
    MaxY = std::max(MaxY, Y);
}

void TPixelTextDrawingStatus::SetLineMetrics(const TPixelTextMetrics &metrics)
{
    LineAscent = metrics.Ascent;
    LineDescent = metrics.Descent;
    // Y 10 with a line height of 8 reaches 18.
    MaxY = std::max(MaxY, Y + GetLineHeight());
}

}  // namespace render
