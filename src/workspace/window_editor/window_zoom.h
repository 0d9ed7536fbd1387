// The window editor's zoom arithmetic. The model keeps screen pixels; the
// layout panel shows them times the zoom percent over 100, in integer
// division that truncates towards zero, and turns pointer motion back the
// same way (a motion to the left or up gives a negative delta, truncated
// towards zero too, never floored). The zoom pop-up's track bar has nine
// positions, 0 .. 8, for the percentages 20 .. 400.
#pragma once

#include <QString>

namespace workspace {

class TWindowZoom {
public:
    static constexpr int kPositionCount = 9;
    static constexpr int kMaxPosition = kPositionCount - 1;

    // Screen pixels to panel pixels: Value x Zoom / 100.
    static int ToPanel(int Value, int Zoom) { return Value * Zoom / 100; }
    // A pointer motion in panel pixels to screen pixels: Delta x 100 / Zoom.
    static int ToScreen(int Delta, int Zoom) { return Delta * 100 / Zoom; }
    // The spacing of the panel's dot grid; no grid at 1 or less.
    static int GridStep(int Zoom) { return Zoom * 8 / 100; }

    // 0 -> 20, 1 -> 40, 2 -> 60, 3 -> 80, 4 -> 100, 5 -> 150, 6 -> 200,
    // 7 -> 300, 8 -> 400; any other position 100.
    static int PercentOfPosition(int Position);
    // The inverse for the nine percentages; any other percent gives the
    // position of 100.
    static int PositionOfPercent(int Percent);
    // "20%" .. "400%" for the position's percent.
    static QString PercentText(int Position);
};

}  // namespace workspace
