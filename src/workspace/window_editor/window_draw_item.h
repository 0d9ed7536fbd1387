// One window of the layout panel, painted and hit-tested by the panel (no
// widget of its own). Its bounds are the window's rectangle with each edge
// scaled by the panel's zoom. It paints a rectangle in the colours of its
// list index (modulo 5) and selection, the window's letter ("A" for index 0,
// and the characters after "Z" from index 26 on) with the size in screen
// pixels as an outlined caption, and a yellow star on the program's main
// window. The selected window's item owns the grips (TWindowSelecter).
//
// Geometry changes reach the item only from the model (UpdateBounds, called
// by the panel on the window's change event); ApplyRect hands a rectangle to
// the model and the preview. The window is not owned; the panel owns the item.
#pragma once

#include "model/window_item.h"

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>

#include <memory>

class QPainter;

namespace workspace {

class TWindowEditPanel;
class TWindowSelecter;

class TWindowDrawItem {
public:
    struct TColours {
        QColor Brush;
        QColor Pen;
        QColor Font;
    };

    TWindowDrawItem(model::TWindowItem *Window, TWindowEditPanel *Panel);
    ~TWindowDrawItem();
    TWindowDrawItem(const TWindowDrawItem &) = delete;
    TWindowDrawItem &operator=(const TWindowDrawItem &) = delete;

    TWindowEditPanel *Panel() const { return Panel_; }
    model::TWindowItem *Window() const { return Window_; }
    TWindowSelecter *Selecter() const { return Selecter_.get(); }
    const QRect &Bounds() const { return Bounds_; }
    // The bounds with the grips' overhang: what a change of the item repaints.
    QRect Area() const;

    // Bounds from the window's rectangle, then the grips; repaints the old
    // and the new area.
    void UpdateBounds();
    // Moves the preview along, then sets the window's rectangle.
    void ApplyRect(const model::TWindowRect &Rect);
    bool GetSelected() const { return Selecter_ != nullptr; }
    // Creates or frees the grips when the state changes, and repaints.
    void SetSelected(bool Selected);

    // Paints the item as list entry Index (clipping is the caller's).
    void Paint(QPainter &Painter, int Index) const;
    // Whether the last paint drew the main window's star.
    bool PaintedAsMain() const { return PaintedAsMain_; }

    static TColours Colours(int Index, bool Selected);
    // The star's ten corners around the centre (0, 0), outer point first.
    static const QPolygon &StarPoints();

private:
    // The outlined letter and size, on a transparent ground.
    const QImage &Caption(int Index, const TColours &Colours) const;

    model::TWindowItem *Window_;
    TWindowEditPanel *Panel_;
    std::unique_ptr<TWindowSelecter> Selecter_;
    QRect Bounds_;
    mutable bool PaintedAsMain_ = false;
    mutable QImage Caption_;
    mutable QString CaptionKey_;
};

}  // namespace workspace
