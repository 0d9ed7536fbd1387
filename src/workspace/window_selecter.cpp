/*
 * Keeps the grip rectangles around a window's draw item and turns a grip drag into a new window
 * rectangle. Reposition caches the grips in panel coordinates, and GripAt and Paint work from that
 * cache, so it has to run again after the window's rectangle or the zoom changes. The number
 * GripAt returns is the index that Cursor and Resize look up.
 */
#include "workspace/window_selecter.h"

#include "workspace/window_draw_item.h"
#include "workspace/window_edit_panel.h"
#include "workspace/window_zoom.h"

#include <QPainter>

namespace workspace {

namespace {

// Bit flags, so a corner grip can move two edges: EdgeLeft | EdgeTop is 3, and Resize tests one
// bit at a time.
enum TEdge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

constexpr int kMinimumSize = 8;

struct TGripPlace {
    int Edges;
    Qt::CursorShape Cursor;
};

// Row by row from the top-left corner to the bottom-right one. Reposition lists its centres in the
// same order; changing one list alone would give grips the wrong cursor and edges.
constexpr std::array<TGripPlace, TWindowSelecter::kGripCount> kGrips = {{
    {EdgeLeft | EdgeTop, Qt::SizeFDiagCursor},
    {EdgeTop, Qt::SizeVerCursor},
    {EdgeRight | EdgeTop, Qt::SizeBDiagCursor},
    {EdgeLeft, Qt::SizeHorCursor},
    {EdgeRight, Qt::SizeHorCursor},
    {EdgeLeft | EdgeBottom, Qt::SizeBDiagCursor},
    {EdgeBottom, Qt::SizeVerCursor},
    {EdgeRight | EdgeBottom, Qt::SizeFDiagCursor},
}};

const QColor kGripColour(233, 129, 24);

}  // namespace

TWindowSelecter::TWindowSelecter(TWindowDrawItem *DrawItem) : DrawItem_(DrawItem) { Reposition(); }

void TWindowSelecter::Reposition()
{
    const model::TWindowRect &r = DrawItem_->Window()->Rect();
    const int zoom = DrawItem_->Panel()->Zoom();
    // Whole-number middle: Left 10 and Right 25 give 10 + 15 / 2 = 17.
    const int mx = r.Left + (r.Right - r.Left) / 2;
    const int my = r.Top + (r.Bottom - r.Top) / 2;
    const std::array<QPoint, kGripCount> centres = {
        QPoint(r.Left, r.Top),  QPoint(mx, r.Top),      QPoint(r.Right, r.Top),  QPoint(r.Left, my),
        QPoint(r.Right, my),    QPoint(r.Left, r.Bottom), QPoint(mx, r.Bottom), QPoint(r.Right, r.Bottom)};
    for (int i = 0; i < kGripCount; ++i) {
        const int px = TWindowZoom::ToPanel(centres[i].x(), zoom);
        const int py = TWindowZoom::ToPanel(centres[i].y(), zoom);
        Grips_[i] = QRect(px - kOverhang, py - kOverhang, kGripSize, kGripSize);
    }
}

int TWindowSelecter::GripAt(const QPoint &Point) const
{
    // Runs against the paint order, so where the grips of a small window overlap, the one painted
    // on top is found.
    for (int i = kGripCount - 1; i >= 0; --i)
        if (Grips_[i].contains(Point))
            return i;
    return -1;
}

void TWindowSelecter::Paint(QPainter &Painter) const
{
    for (const QRect &grip : Grips_)
        Painter.fillRect(grip, kGripColour);
}

// at() throws std::out_of_range for -1, so a miss from GripAt must be handled before calling this
// or Resize.
Qt::CursorShape TWindowSelecter::Cursor(int Grip) { return kGrips.at(Grip).Cursor; }

// Dx and Dy are in the rectangle's own units, not panel pixels. With Left 100, Right 200 and the
// left grip, Dx = 150 gives Left 250, which the minimum size pulls back to 192; Dx = -150 gives
// -50, which becomes 0. The screen bound is applied last, so it wins over the minimum size.
model::TWindowRect TWindowSelecter::Resize(int Grip, model::TWindowRect Rect, int Dx, int Dy, int ScreenWidth,
                                           int ScreenHeight)
{
    const int edges = kGrips.at(Grip).Edges;
    if (edges & EdgeLeft) {
        Rect.Left += Dx;
        if (Rect.Right - Rect.Left < kMinimumSize)
            Rect.Left = Rect.Right - kMinimumSize;
        if (Rect.Left < 0)
            Rect.Left = 0;
    }
    if (edges & EdgeRight) {
        Rect.Right += Dx;
        if (Rect.Right - Rect.Left < kMinimumSize)
            Rect.Right = Rect.Left + kMinimumSize;
        if (Rect.Right > ScreenWidth)
            Rect.Right = ScreenWidth;
    }
    if (edges & EdgeTop) {
        Rect.Top += Dy;
        if (Rect.Bottom - Rect.Top < kMinimumSize)
            Rect.Top = Rect.Bottom - kMinimumSize;
        if (Rect.Top < 0)
            Rect.Top = 0;
    }
    if (edges & EdgeBottom) {
        Rect.Bottom += Dy;
        if (Rect.Bottom - Rect.Top < kMinimumSize)
            Rect.Bottom = Rect.Top + kMinimumSize;
        if (Rect.Bottom > ScreenHeight)
            Rect.Bottom = ScreenHeight;
    }
    return Rect;
}

}  // namespace workspace
