// The eight grips of the selected window in the layout panel: painted 6 x 6
// squares of RGB(233,129,24) centred on the window's corners and edge
// middles, hit-tested by the panel (a later grip lies above an earlier one),
// each with the cursor of the edges it moves:
//
//   grip  place          edges          cursor
//   0     top-left       left, top      diagonal NW-SE
//   1     top middle     top            vertical
//   2     top-right      right, top     diagonal NE-SW
//   3     left middle    left           horizontal
//   4     right middle   right          horizontal
//   5     bottom-left    left, bottom   diagonal NE-SW
//   6     bottom middle  bottom         vertical
//   7     bottom-right   right, bottom  diagonal NW-SE
//
// The middles are computed in screen pixels, then scaled. DownX and DownY
// keep the press point relative to the grip pressed. Owned by its draw item.
#pragma once

#include "model/window_item.h"

#include <QRect>

#include <array>

class QPainter;

namespace workspace {

class TWindowDrawItem;

class TWindowSelecter {
public:
    static constexpr int kGripCount = 8;
    static constexpr int kGripSize = 6;
    // How far the grips reach beyond the window's bounds.
    static constexpr int kOverhang = kGripSize / 2;

    explicit TWindowSelecter(TWindowDrawItem *DrawItem);

    TWindowDrawItem *DrawItem() const { return DrawItem_; }
    const std::array<QRect, kGripCount> &Grips() const { return Grips_; }

    // Places the grips on the window's current rectangle.
    void Reposition();
    // The topmost grip containing the point, or -1.
    int GripAt(const QPoint &Point) const;
    void Paint(QPainter &Painter) const;

    static Qt::CursorShape Cursor(int Grip);
    // The rectangle after grip Grip has moved by (Dx, Dy) screen pixels: each
    // edge of the grip moves, keeps the window at least 8 pixels wide and
    // high, and stays on the screen.
    static model::TWindowRect Resize(int Grip, model::TWindowRect Rect, int Dx, int Dy, int ScreenWidth,
                                     int ScreenHeight);

    int DownX = 0;
    int DownY = 0;

private:
    TWindowDrawItem *DrawItem_;
    std::array<QRect, kGripCount> Grips_;
};

}  // namespace workspace
