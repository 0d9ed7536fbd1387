/*
 * Places, paints and hit-tests the grips and computes the rectangle a dragged grip yields. A grip
 * number indexes both kGrips and Grips_, so the order of kGrips must match that of the centres in
 * Reposition. Grips_ holds panel pixels and needs Reposition again after the window's rectangle or
 * the zoom changes. Resize works in screen pixels on a copy and leaves the model alone.
 */
#include "workspace/window_editor/window_selecter.h"

#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_zoom.h"

#include <QPainter>

namespace workspace {

namespace {

// Bit flags, so a corner grip joins two edges: right and bottom give 4 | 8 = 12.
enum TEdge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

constexpr int kMinimumSize = 8;

struct TGripPlace {
    int Edges;
    Qt::CursorShape Cursor;
};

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

// A dragged edge keeps the window at least kMinimumSize wide or high and
// stops at the screen's side: the left or top edge at 0, the right or
// bottom one at the screen's width or height.
void MoveLowEdge(int &Low, int High, int D)
{
    // With Low 10 and High 50, a D of 45 gives 55, pulled back to 42; a D of -30 gives -20, held
    // at 0.
    Low += D;
    if (High - Low < kMinimumSize)
        Low = High - kMinimumSize;
    if (Low < 0)
        Low = 0;
}

void MoveHighEdge(int &High, int Low, int D, int Limit)
{
    // With Low 20, High 90 and Limit 100, a D of 50 stops at 100, and a D of -65 gives 25, raised
    // to 28.
    High += D;
    if (High - Low < kMinimumSize)
        High = Low + kMinimumSize;
    if (High > Limit)
        High = Limit;
}

}  // namespace

TWindowSelecter::TWindowSelecter(TWindowDrawItem *DrawItem) : DrawItem_(DrawItem) { Reposition(); }

void TWindowSelecter::Reposition()
{
    const model::TWindowRect &r = DrawItem_->Window()->Rect();
    const int zoom = DrawItem_->Panel()->Zoom();
    const int mx = r.Left + (r.Right - r.Left) / 2;
    const int my = r.Top + (r.Bottom - r.Top) / 2;
    const std::array<QPoint, kGripCount> centres = {
        QPoint(r.Left, r.Top),  QPoint(mx, r.Top),      QPoint(r.Right, r.Top),  QPoint(r.Left, my),
        QPoint(r.Right, my),    QPoint(r.Left, r.Bottom), QPoint(mx, r.Bottom), QPoint(r.Right, r.Bottom)};
    for (int i = 0; i < kGripCount; ++i) {
        const int px = TWindowZoom::ToPanel(centres[i].x(), zoom);
        const int py = TWindowZoom::ToPanel(centres[i].y(), zoom);
        // The grip size does not scale with the zoom: a centre at 50 covers 47 to 52.
        Grips_[i] = QRect(px - kOverhang, py - kOverhang, kGripSize, kGripSize);
    }
}

int TWindowSelecter::GripAt(const QPoint &Point) const
{
    // Runs against the order of Paint, so where grips overlap the one drawn last is hit.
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

// A Grip of -1, GripAt's miss, makes at() throw std::out_of_range here and in Resize.
Qt::CursorShape TWindowSelecter::Cursor(int Grip) { return kGrips.at(Grip).Cursor; }

model::TWindowRect TWindowSelecter::Resize(int Grip, model::TWindowRect Rect, int Dx, int Dy, int ScreenWidth,
                                           int ScreenHeight)
{
    const int edges = kGrips.at(Grip).Edges;
    if (edges & EdgeLeft)
        MoveLowEdge(Rect.Left, Rect.Right, Dx);
    if (edges & EdgeRight)
        MoveHighEdge(Rect.Right, Rect.Left, Dx, ScreenWidth);
    if (edges & EdgeTop)
        MoveLowEdge(Rect.Top, Rect.Bottom, Dy);
    if (edges & EdgeBottom)
        MoveHighEdge(Rect.Bottom, Rect.Top, Dy, ScreenHeight);
    return Rect;
}

}  // namespace workspace
