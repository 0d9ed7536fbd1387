// The state of one pixel-text layout walk: the pen (left edge of the next
// character, top of the current line, relative to the text origin), the
// current line's metrics, whether the walk is inside the selection, and the
// extent reached so far (greatest X, greatest line bottom).
#pragma once

namespace render {

struct TPixelTextMetrics {
    int Ascent = 0;
    int Descent = 0;
    bool operator==(const TPixelTextMetrics &) const = default;
};

class TPixelTextDrawingStatus {
public:
    void SetX(int value);
    void SetY(int value);
    void SetLineMetrics(const TPixelTextMetrics &metrics);
    int GetLineHeight() const { return LineAscent + LineDescent; }
    void Reset() { *this = TPixelTextDrawingStatus(); }

    int X = 0;
    int Y = 0;
    int LineAscent = 0;
    int LineDescent = 0;
    bool Highlight = false;
    int MaxX = 0;
    int MaxY = 0;
};

}  // namespace render
