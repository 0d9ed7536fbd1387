/*
 * Turns a text into positioned glyph runs once and replays them when painting. The constructor
 * cuts the text into paragraphs, lets QTextLayout break each into lines, and keeps only the runs
 * and a rounded width per line. Draw works from that stored state, so the wrapping and the format
 * are fixed at construction while the rectangle may differ from call to call.
 */
#include "render/draw_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <limits>

#include "render/rich_text_font_family.h"

namespace render {

namespace {

// The paragraphs between line breaks; a break at the end starts none.
QStringList Paragraphs(const QString &text)
{
    QStringList paragraphs;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        paragraphs.append(text.mid(start, i - start));
        // The LF of a CR LF pair is skipped with its CR; otherwise "a\r\nb" would get an empty
        // paragraph in the middle.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // For "a\n" start has reached n and nothing is added, while "a\n\nb" keeps its empty middle
    // paragraph.
    if (start < n)
        paragraphs.append(text.mid(start));
    return paragraphs;
}

QTextOption::WrapMode WrapMode(unsigned format)
{
    // dtSingleLine wins over dtWordBreak when both are given.
    if (!(format & TDrawText::dtWordBreak) || (format & TDrawText::dtSingleLine))
        return QTextOption::NoWrap;
    return (format & TDrawText::dtEditControl) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                               : QTextOption::WordWrap;
}

}  // namespace

TDrawText::TDrawText(const QString &Text, const QFont &Font, int Width, unsigned Format) : Format_(Format)
{
    const QFontMetrics metrics(Font);
    Ascent_ = metrics.ascent();
    LineHeight_ = metrics.ascent() + metrics.descent();
    QStringList paragraphs;
    if (Format & dtSingleLine) {
        QString line = Text;
        line.remove(u'\r');
        line.remove(u'\n');
        // A text made only of line breaks ends up with no line, and so with height 0, like an
        // empty one.
        if (!line.isEmpty())
            paragraphs.append(line);
    } else {
        paragraphs = Paragraphs(Text);
    }
    QTextOption option;
    option.setWrapMode(WrapMode(Format));
    // Without wrapping, a line may be about 536 million pixels wide, so Width has no effect. When
    // wrapping, a negative Width counts as 0.
    const qreal lineWidth = option.wrapMode() == QTextOption::NoWrap ? std::numeric_limits<int>::max() / 4
                                                                     : qreal(std::max(Width, 0));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, Font);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the next createLine, since it decides where the
            // following line starts. An empty paragraph still yields one line and so takes up
            // height.
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            TLine drawn;
            drawn.Width = qRound(line.naturalTextWidth());
            const qreal ascent = line.ascent();
            for (QGlyphRun run : line.glyphRuns()) {
                QList<QPointF> positions = run.positions();
                // Moves the baseline to 0. Draw then adds the main font's ascent, so lines keep an
                // even spacing even where a substitute font has another ascent.
                for (QPointF &p : positions)
                    p.ry() -= ascent;
                run.setPositions(positions);
                drawn.Runs.append(run);
            }
            Width_ = std::max(Width_, drawn.Width);
            Lines_.push_back(std::move(drawn));
        }
    }
}

void TDrawText::Draw(QPainter &Painter, const QRect &Rect) const
{
    if (Lines_.empty() || Rect.isEmpty())
        return;
    Painter.save();
    Painter.setClipRect(Rect, Qt::IntersectClip);
    int top = Rect.top();
    if ((Format_ & dtVCenter) && (Format_ & dtSingleLine))
        top += (Rect.height() - LineHeight_) / 2;
    // Lines outside the rectangle or the device are skipped, not clipped glyph by glyph.
    QRect visible = Rect;
    // The device's area is mapped back through the inverse transform, because the lines are placed
    // in the painter's logical coordinates.
    if (const QPaintDevice *device = Painter.device())
        visible &= Painter.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    const int bottom = visible.top() + visible.height();
    for (std::size_t i = 0; i < Lines_.size(); ++i) {
        const int y = top + int(i) * LineHeight_;
        // Lines run downwards, so the first one starting at or below the bottom ends the loop.
        if (y >= bottom)
            break;
        if (y + LineHeight_ <= visible.top())
            continue;
        const TLine &line = Lines_[i];
        int x = Rect.left();
        if (Format_ & dtCenter)
            x += (Rect.width() - line.Width) / 2;
        else if (Format_ & dtRight)
            x += Rect.width() - line.Width;
        for (const QGlyphRun &run : line.Runs)
            Painter.drawGlyphRun(QPointF(x, y + Ascent_), run);
    }
    Painter.restore();
}

QFont TDrawText::Font(const QString &FontName, int FontSize, int ZoomPercent)
{
    QFont font(ResolveFontFamily(FontName));
    // Both steps use whole numbers: size 15 at 50 % is 7 points, then 9 pixels. The minimum of 1
    // is needed because setPixelSize does not accept zero or less.
    font.setPixelSize(std::max(1, PointsToPixels(FontSize * ZoomPercent / 100)));
    font.setKerning(false);
    return font;
}

int TDrawText::PointsToPixels(int Points)
{
    const qint64 product = qint64(Points) * 96;
    // Integer division cuts towards zero, so half the divisor is added with the product's sign: 11
    // points give 1092 / 72 = 15, and -11 give -15. The 64-bit product cannot overflow.
    const qint64 rounded = product >= 0 ? (product + 36) / 72 : (product - 36) / 72;
    return int(rounded);
}

}  // namespace render
