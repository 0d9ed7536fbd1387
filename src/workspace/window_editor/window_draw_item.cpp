/*
 * Draws one window of a program on the edit panel: a filled rectangle with an outline, a caption
 * of letter and size, and a star on the main window. UpdateBounds turns the window's rectangle
 * into panel pixels at the current zoom, and Paint works from those stored bounds, so UpdateBounds
 * must run after a change of rectangle or zoom. A selecter exists while the item is selected and
 * reaches beyond the bounds, which is why repaints are asked for over the larger Area.
 */
#include "workspace/window_editor/window_draw_item.h"

#include "core/date_time_text.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_selecter.h"
#include "workspace/window_editor/window_zoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace workspace {

namespace {

struct TColourPair {
    QRgb Selected;
    QRgb Other;
};

constexpr std::array<TColourPair, 5> kBrushes = {{
    {qRgb(187, 206, 246), qRgb(104, 145, 235)},
    {qRgb(235, 184, 181), qRgb(211, 96, 93)},
    {qRgb(206, 231, 236), qRgb(143, 199, 212)},
    {qRgb(251, 214, 172), qRgb(246, 168, 83)},
    {qRgb(249, 223, 250), qRgb(249, 188, 247)},
}};

// Point sizes become pixels at 96 dots per inch.
constexpr int PointsToPixels(int points) { return points * 96 / 72; }

// A pixel size keeps the caption equally large whatever the paint device's resolution: 18 points
// give 24 pixels, 9 points give 12.
QFont CaptionFont(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(true);
    return font;
}

// The size is in the window's own units, so zooming does not change the text.
QString SizeText(const model::TWindowItem &window)
{
    return QStringLiteral(" (%1x%2)").arg(window.Right() - window.Left()).arg(window.Bottom() - window.Top());
}

QChar Letter(int index) { return QChar(char16_t(65 + index)); }

// The four black passes around the coloured one make the outline.
constexpr std::array<QPoint, 5> kPasses = {QPoint(9, 10), QPoint(11, 10), QPoint(10, 9), QPoint(10, 11),
                                           QPoint(10, 10)};

const QColor kStarColour(255, 255, 0);

}  // namespace

TWindowDrawItem::TWindowDrawItem(model::TWindowItem *Window, TWindowEditPanel *Panel) : Window_(Window), Panel_(Panel)
{
    UpdateBounds();
}

TWindowDrawItem::~TWindowDrawItem() = default;

QRect TWindowDrawItem::Area() const
{
    const int m = TWindowSelecter::kOverhang;
    return Bounds_.adjusted(-m, -m, m, m);
}

void TWindowDrawItem::UpdateBounds()
{
    // The old area must be taken before the bounds change, or a moved window would leave its
    // former picture behind.
    const QRect before = Area();
    const model::TWindowRect &r = Window_->Rect();
    const int zoom = Panel_->Zoom();
    // QRect's corner form includes the last pixel, hence the -1: panel edges 0 and 100 give pixels
    // 0 to 99, a width of 100.
    Bounds_ = QRect(QPoint(TWindowZoom::ToPanel(r.Left, zoom), TWindowZoom::ToPanel(r.Top, zoom)),
                    QPoint(TWindowZoom::ToPanel(r.Right, zoom) - 1, TWindowZoom::ToPanel(r.Bottom, zoom) - 1));
    if (Selecter_)
        Selecter_->Reposition();
    Panel_->InvalidateArea(before);
    Panel_->InvalidateArea(Area());
}

void TWindowDrawItem::ApplyRect(const model::TWindowRect &Rect)
{
    // The window still holds its old rectangle during this call. The bounds are not set here; they
    // follow when UpdateBounds runs.
    Panel_->MovePreview(Window_, Rect);
    Window_->SetRect(Rect);
}

void TWindowDrawItem::SetSelected(bool Selected)
{
    // Selecting a selected item again keeps its present selecter instead of building a new one.
    if (Selected == GetSelected())
        return;
    if (Selected)
        Selecter_ = std::make_unique<TWindowSelecter>(this);
    else
        Selecter_.reset();
    Panel_->InvalidateArea(Area());
}

// Colours repeat after five windows, so index 6 gets pair 1. The index must not be negative.
TWindowDrawItem::TColours TWindowDrawItem::Colours(int Index, bool Selected)
{
    const TColourPair &pair = kBrushes[static_cast<std::size_t>(Index % 5)];
    return TColours{QColor(Selected ? pair.Selected : pair.Other), QColor(130, 130, 130),
                    Selected ? QColor(255, 255, 255) : QColor(230, 230, 230)};
}

// Ten points around (0, 0), built once, alternate between radius 16 and radius 8. The first, at 36
// degrees, is (-9, 13), the second (-8, 2); the fifth outer point in order of height is the tip at
// (0, -16).
const QPolygon &TWindowDrawItem::StarPoints()
{
    static const QPolygon points = [] {
        QPolygon star;
        const double degree = std::numbers::pi / 180;
        for (int i = 0; i < 5; ++i) {
            const double a = (i + 0.5) * 72 * degree;
            star << QPoint(int(-core::RoundHalfEven(16 * std::sin(a))), int(core::RoundHalfEven(16 * std::cos(a))));
            const double b = (i + 1) * 72 * degree;
            star << QPoint(int(-core::RoundHalfEven(8 * std::sin(b))), int(core::RoundHalfEven(8 * std::cos(b))));
        }
        return star;
    }();
    return points;
}

const QImage &TWindowDrawItem::Caption(int Index, const TColours &Colours) const
{
    const QString size = SizeText(*Window_);
    // The key holds all that changes the picture: letter, size and font colour. Selecting the
    // window changes the colour and so redraws the caption.
    const QString key = QString(Letter(Index)) + size + Colours.Font.name();
    if (key == CaptionKey_)
        return Caption_;
    const QFont big = CaptionFont(18);
    const QFont small = CaptionFont(9);
    const QFontMetrics bigMetrics(big);
    const QFontMetrics smallMetrics(small);
    // 11 is the largest offset among the passes, 20 and 8 the small text's shift from the letter,
    // and 2 a margin.
    const int width = 11 + std::max(bigMetrics.horizontalAdvance(Letter(Index)), 20 + smallMetrics.horizontalAdvance(size)) + 2;
    const int height = 11 + std::max(bigMetrics.height(), 8 + smallMetrics.height()) + 2;
    Caption_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    Caption_.fill(Qt::transparent);
    QPainter painter(&Caption_);
    for (std::size_t pass = 0; pass < kPasses.size(); ++pass) {
        const QPoint at = kPasses[pass];
        painter.setPen(pass + 1 == kPasses.size() ? Colours.Font : QColor(Qt::black));
        painter.setFont(big);
        painter.drawText(QRect(at, QSize(width, height)), Qt::AlignLeft | Qt::AlignTop, QString(Letter(Index)));
        painter.setFont(small);
        painter.drawText(QRect(at + QPoint(20, 8), QSize(width, height)), Qt::AlignLeft | Qt::AlignTop, size);
    }
    CaptionKey_ = key;
    return Caption_;
}

void TWindowDrawItem::Paint(QPainter &Painter, int Index) const
{
    if (Bounds_.isEmpty())
        return;
    const TColours colours = Colours(Index, GetSelected());
    Painter.fillRect(Bounds_, colours.Brush);
    Painter.setPen(colours.Pen);
    Painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is drawn
    // one smaller to stay inside.
    Painter.drawRect(Bounds_.adjusted(0, 0, -1, -1));
    // The caption and the star stay inside the window.
    const QImage &caption = Caption(Index, colours);
    Painter.drawImage(Bounds_.topLeft(), caption, QRect(QPoint(0, 0), caption.size().boundedTo(Bounds_.size())));
    PaintedAsMain_ = Window_->IsMainWindow();
    if (PaintedAsMain_) {
        // The centre lies 26 pixels from the right and top edges. In a window 30 wide it is 4 from
        // the left edge, so the star sticks out and is clipped.
        const QPolygon star = StarPoints().translated(Bounds_.left() + Bounds_.width() - 26, Bounds_.top() + 26);
        const bool inside = Bounds_.contains(star.boundingRect());
        if (!inside) {
            Painter.save();
            Painter.setClipRect(Bounds_, Qt::IntersectClip);
        }
        Painter.setBrush(kStarColour);
        Painter.drawPolygon(star);
        if (!inside)
            Painter.restore();
    }
}

}  // namespace workspace
