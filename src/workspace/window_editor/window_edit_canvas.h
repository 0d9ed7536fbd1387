// The layout panel's picture: the screen in its colour with the dot grid of
// the zoom (none at a step of 1 or less) and the screen's size (and a zoom
// other than 100 %) as a caption, the draw items in list order (a later one
// above an earlier one), and the grips of the selected window over
// everything. A panel of up to 4 M pixels keeps its picture, so that
// exposing it again is one copy and a change paints only the area marked
// with Invalidate anew. It reads what it draws from the panel, which owns it.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>

class QPainter;

namespace workspace {

class TWindowEditPanel;

class TWindowEditCanvas {
public:
    explicit TWindowEditCanvas(const TWindowEditPanel &Panel);

    // The grid for the panel's zoom; after each change of the zoom.
    void MakeGridTiles();
    // The area (panel pixels) is painted anew from the model at the next paint.
    void Invalidate(const QRect &Area);
    // Paints the exposed part of the panel with the panel's painter.
    void Paint(QPainter &Painter, const QRegion &Exposed);

private:
    void PaintContent(QPainter &Painter, const QRegion &Region);
    void PaintBackground(QPainter &Painter, const QRect &Rect);
    void FillScreen(QPainter &Painter, const QRect &Rect) const;
    // The screen's caption drawn on its part of the screen, and where it lies.
    const QImage &Caption(QRect &Where);

    const TWindowEditPanel &Panel_;
    // The dot grid on the screen's colour, tiled from the origin; and the
    // dots alone, laid over the screen's caption.
    QPixmap GridTile_;
    QPixmap DotTile_;
    QImage Caption_;
    QRect CaptionRect_;
    QString CaptionKey_;
    // The picture of a small panel, and what of it must be painted anew.
    QImage Cache_;
    QRegion Dirty_;
};

}  // namespace workspace
