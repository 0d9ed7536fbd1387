/*
 * Lays a text out once in the constructor and paints that layout in Draw. The document stays in
 * unscaled units: the zoom divides the wrapping width, multiplies the measured size and scales the
 * painter, so all three must use the same scale_. DrawRtfText wraps both steps for a single call.
 */
#include "render/draw_rtf_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

#include "render/rich_text_font_family.h"
#include "render/rich_text_layout.h"
#include "render/rtf_reader.h"

namespace render {

namespace {

QTextCharFormat DefaultCharFormat(const QPainter &canvas)
{
    QFont font = canvas.font();
    font.setStrikeOut(false);
    font.setFamilies(QStringList{ResolveFontFamily(font.family())});
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(canvas.pen().color());
    return format;
}

// Not copyable, because a second destructor would call restore once too often and unbalance the
// painter's state stack.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter &painter) : painter_(painter) { painter_.save(); }
    ~PainterStateGuard() { painter_.restore(); }
    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter &painter_;
};

}  // namespace

TDrawRtfText::TDrawRtfText(QPainter &canvas, const QRect &rect, const QByteArray &text,
                           quint8 flags, int zoom)
    : canvas_(canvas), clientRect_(rect), flags_(flags), defaultFormat_(DefaultCharFormat(canvas)),
      document_(std::make_unique<QTextDocument>()), neededRect_(rect)
{
    // The lower limit keeps scale_ above zero, which the division of the wrapping width below
    // needs. A zoom of 150 gives 1.5.
    if (zoom > 1 && zoom <= 6400)
        scale_ = zoom / 100.0;

    SetUpRichTextLayout(*document_, flags_ & DrawRtfFlagWordWrap);
    document_->setDefaultFont(defaultFormat_.font());
    TRtfReader::Read(text, defaultFormat_, *document_);

    // Lay out once at the wrapping width (or unbounded), then again at the
    // widest line, so that centred and right-aligned paragraphs sit inside the
    // needed width. Rounding the width up keeps every line break as it was.
    if (flags_ & DrawRtfFlagWordWrap)
        document_->setTextWidth(std::max(0, clientRect_.width()) / scale_);
    else
        document_->setTextWidth(-1);
    const double width = std::ceil(document_->idealWidth());
    document_->setTextWidth(width);
    // Read after the second setTextWidth, so that it belongs to the final layout.
    const double height = document_->size().height();
    // A width of 101 at 150 % becomes ceil(151.5) = 152. The 1e-9 stops a height that rounding
    // error puts just above a whole number, such as 33.0000000001, from growing to 34.
    neededRect_ = QRect(clientRect_.left(), clientRect_.top(), int(std::ceil(width * scale_)),
                        int(std::ceil(height * scale_ - 1e-9)));
}

TDrawRtfText::~TDrawRtfText() = default;

void TDrawRtfText::Draw()
{
    const int w = neededRect_.width();
    const int h = neededRect_.height();
    // Right/bottom as the exclusive edges of the rectangle.
    const int left = clientRect_.left();
    // QRect::right() and bottom() name the last pixel inside, one less than these edges, and would
    // shift aligned text by a pixel.
    const int right = clientRect_.left() + clientRect_.width();
    const int top = clientRect_.top();
    const int bottom = clientRect_.top() + clientRect_.height();

    // Text wider than the rectangle starts outside it: with edges 0 and 100 and a width of 140,
    // centring gives -20 and the clip cuts both sides.
    int boundsLeft = left;
    if (flags_ & DrawRtfFlagRight)
        boundsLeft = right - w;
    else if (flags_ & DrawRtfFlagCenter)
        boundsLeft = (left + right - w) / 2;
    int boundsTop = top;
    if (flags_ & DrawRtfFlagBottom)
        boundsTop = bottom - h;
    else if (flags_ & DrawRtfFlagVCenter)
        boundsTop = (top + bottom - h) / 2;

    PainterStateGuard guard(canvas_);
    // The clip is set first because clientRect_ is in the caller's coordinates. Moving before
    // scaling keeps the offsets from being multiplied by the zoom.
    canvas_.setClipRect(clientRect_, Qt::IntersectClip);
    canvas_.translate(boundsLeft, boundsTop);
    canvas_.scale(scale_, scale_);
    QAbstractTextDocumentLayout::PaintContext context;
    // Runs without a colour of their own are painted in the palette's text colour, so it has to be
    // the pen colour taken at construction.
    context.palette.setColor(QPalette::Text, defaultFormat_.foreground().color());
    document_->documentLayout()->draw(&canvas_, context);
}

void DrawRtfText(QPainter &canvas, QRect &rect, const QByteArray &text, quint8 flags, int zoom)
{
    TDrawRtfText renderer(canvas, rect, text, flags, zoom);
    if (flags & DrawRtfFlagMeasure)
        rect = renderer.NeededRect();
    else
        renderer.Draw();
}

}  // namespace render
