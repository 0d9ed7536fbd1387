/*
 * Builds the layout panel's picture in layers and decides how much of it to paint. Paint takes one
 * of two ways, through a kept image or straight onto the panel, and both end in PaintContent,
 * which lays the background, the items and the grips within a clip. Invalidate merely collects an
 * area that the next Paint works off. The grid tiles and the caption are prepared images:
 * MakeGridTiles must run after a zoom change, while the caption renews itself when its key
 * differs.
 */
#include "workspace/window_editor/window_edit_canvas.h"

#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_selecter.h"
#include "workspace/window_editor/window_zoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace workspace {

namespace {

const QColor kScreenColour(38, 38, 38);
const QColor kDotColour(105, 105, 105);
const QColor kCaptionColour(65, 65, 65);
constexpr int kTileWidth = 256;
// Panels up to this many pixels (16 MB) keep their picture.
constexpr qint64 kCachePixels = 4 * 1024 * 1024;

QFont ScreenCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    // A size in pixels does not depend on a device's resolution, so the text measured with
    // QFontMetrics fits when it is drawn into an image.
    font.setPixelSize(40);  // 30 points at 96 dots per inch
    font.setBold(true);
    return font;
}

}  // namespace

TWindowEditCanvas::TWindowEditCanvas(const TWindowEditPanel &Panel) : Panel_(Panel) {}

void TWindowEditCanvas::MakeGridTiles()
{
    const int step = TWindowZoom::GridStep(Panel_.Zoom());
    // The caption image has the dots drawn into it, and its key does not tell which tile they came
    // from, so it goes with the old tiles.
    Caption_ = QImage();
    CaptionKey_.clear();
    if (step <= 1) {
        GridTile_ = QPixmap();
        DotTile_ = QPixmap();
        return;
    }
    // Wide tiles, so that the fill copies long runs of pixels.
    const int columns = (kTileWidth + step - 1) / step;
    // A width of whole steps keeps the dots evenly spaced across the seam of two tiles: step 10
    // gives 26 columns, 260 pixels.
    QImage grid(step * columns, step, QImage::Format_RGB32);
    grid.fill(kScreenColour);
    QImage dots(grid.size(), QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    for (int column = 0; column < columns; ++column) {
        grid.setPixelColor(column * step, 0, kDotColour);
        dots.setPixelColor(column * step, 0, kDotColour);
    }
    GridTile_ = QPixmap::fromImage(grid);
    DotTile_ = QPixmap::fromImage(dots);
}

void TWindowEditCanvas::FillScreen(QPainter &Painter, const QRect &Rect) const
{
    // The tile is laid from the painter's origin, not from Rect, so neighbouring rectangles filled
    // one by one show an unbroken grid.
    if (GridTile_.isNull())
        Painter.fillRect(Rect, kScreenColour);
    else
        Painter.fillRect(Rect, QBrush(GridTile_));
}

const QImage &TWindowEditCanvas::Caption(QRect &Where)
{
    const int zoom = Panel_.Zoom();
    const int w = TWindowZoom::ToPanel(Panel_.ScreenWidth(), zoom);
    const int h = TWindowZoom::ToPanel(Panel_.ScreenHeight(), zoom);
    QString text = QStringLiteral("%1x%2").arg(Panel_.ScreenWidth()).arg(Panel_.ScreenHeight());
    if (zoom != 100)
        text += QStringLiteral("\nZoom: %1%").arg(zoom);
    const QRect box(QPoint(5, 3), QPoint(w - 1, h - 1));
    // The scaled size belongs to the key because it cuts the caption off at the screen's edge.
    const QString key = text + QStringLiteral("@%1x%2").arg(w).arg(h);
    if (key != CaptionKey_) {
        CaptionKey_ = key;
        const QFont font = ScreenCaptionFont();
        CaptionRect_ = QFontMetrics(font).boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text) & box;
        Caption_ = QImage();
        if (!CaptionRect_.isEmpty()) {
            // The caption on its piece of the screen, with the dots over it.
            Caption_ = QImage(CaptionRect_.size(), QImage::Format_RGB32);
            QPainter painter(&Caption_);
            // Shifts to panel coordinates, so that the dots in the image meet those of the
            // surrounding fill.
            painter.translate(-CaptionRect_.topLeft());
            FillScreen(painter, CaptionRect_);
            painter.setFont(font);
            painter.setPen(kCaptionColour);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
            if (!DotTile_.isNull())
                painter.fillRect(CaptionRect_, QBrush(DotTile_));
        }
    }
    Where = CaptionRect_;
    return Caption_;
}

void TWindowEditCanvas::PaintBackground(QPainter &Painter, const QRect &Rect)
{
    const int w = TWindowZoom::ToPanel(Panel_.ScreenWidth(), Panel_.Zoom());
    const int h = TWindowZoom::ToPanel(Panel_.ScreenHeight(), Panel_.Zoom());
    const QRect client = Panel_.rect();
    Painter.fillRect(QRect(QPoint(w, 0), client.bottomRight()) & Rect, Qt::white);
    Painter.fillRect(QRect(QPoint(0, h), client.bottomRight()) & Rect, Qt::white);
    const QRect screen = QRect(0, 0, w, h) & Rect;
    if (screen.isEmpty())
        return;
    QRect where;
    const QImage &caption = Caption(where);
    const QRect captionPart = where & screen;
    if (captionPart.isEmpty()) {
        FillScreen(Painter, screen);
        return;
    }
    // The screen around the caption, in up to four bands, and the caption.
    const QRect bands[] = {
        QRect(QPoint(screen.left(), screen.top()), QPoint(screen.right(), captionPart.top() - 1)),
        QRect(QPoint(screen.left(), captionPart.bottom() + 1), QPoint(screen.right(), screen.bottom())),
        QRect(QPoint(screen.left(), captionPart.top()), QPoint(captionPart.left() - 1, captionPart.bottom())),
        QRect(QPoint(captionPart.right() + 1, captionPart.top()), QPoint(screen.right(), captionPart.bottom())),
    };
    // A band is empty where the caption touches the edge of the part. With a part of 0 to 99
    // across and the caption at 5 to 60, the side bands are 0 to 4 and 61 to 99.
    for (const QRect &band : bands)
        if (!band.isEmpty())
            FillScreen(Painter, band);
    Painter.drawImage(captionPart.topLeft(), caption, captionPart.translated(-where.topLeft()));
}

void TWindowEditCanvas::Invalidate(const QRect &Area)
{
    // No repaint is requested here; the area waits for the next Paint.
    Dirty_ += Area & Panel_.rect();
}

void TWindowEditCanvas::Paint(QPainter &Painter, const QRegion &Exposed)
{
    // A small panel keeps its picture: exposing it again is one copy, and a
    // change paints only its own area anew.
    const bool cached = qint64(Panel_.width()) * Panel_.height() <= kCachePixels && Panel_.devicePixelRatioF() == 1;
    // Painting straight from the model covers Exposed completely, so pending areas are dropped.
    // With Cache_ emptied, its size differs when the panel becomes small again, and the whole
    // picture is then rebuilt.
    if (!cached) {
        Cache_ = QImage();
        Dirty_ = QRegion();
        PaintContent(Painter, Exposed);
        return;
    }
    if (Cache_.size() != Panel_.size()) {
        Cache_ = QImage(Panel_.size(), QImage::Format_RGB32);
        Dirty_ = Panel_.rect();
    }
    // The whole dirty area is painted, even beyond Exposed, because Dirty_ is emptied afterwards
    // and later copies rely on the cache.
    if (!Dirty_.isEmpty()) {
        QPainter cachePainter(&Cache_);
        PaintContent(cachePainter, Dirty_);
        Dirty_ = QRegion();
    }
    for (const QRect &part : Exposed)
        Painter.drawImage(part.topLeft(), Cache_, part);
}

void TWindowEditCanvas::PaintContent(QPainter &Painter, const QRegion &Region)
{
    // The screen in one fill per part, then the windows in list order (a
    // later one above an earlier one), then the grips over everything.
    if (Region.rectCount() == 1)
        Painter.setClipRect(Region.boundingRect());
    else
        Painter.setClipRegion(Region);
    for (const QRect &part : Region)
        PaintBackground(Painter, part);
    // A coarse test against the bounding rectangle; the clip set above confines what is drawn.
    const QRect bounds = Region.boundingRect();
    for (int i = 0; i < Panel_.DrawItemCount(); ++i) {
        const TWindowDrawItem &item = *Panel_.DrawItem(i);
        if (item.Bounds().intersects(bounds))
            item.Paint(Painter, i);
    }
    if (TWindowDrawItem *selected = Panel_.SelectedDrawItem())
        selected->Selecter()->Paint(Painter);
    Painter.setClipping(false);
}

}  // namespace workspace
