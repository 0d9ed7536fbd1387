/*
 * Wraps, measures and paints the message with QTextLayout. TextSize and paintEvent both go through
 * Lay, so the size the form reserves and the lines drawn follow the same wrapping rules.
 */
#include "core/ui/message_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <limits>

namespace core {

TMessageLabel::TMessageLabel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    QFont big = font();
    big.setPointSize(12);
    setFont(big);
}

void TMessageLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    // This only repaints; the owner must ask TextSize again and resize the label.
    update();
}

QSize TMessageLabel::TextSize(int maxWidth) const
{
    const QSizeF size = Lay(maxWidth, nullptr, std::numeric_limits<qreal>::max());
    // Rounded up, as losing part of a pixel could make the widest line wrap again.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

QSizeF TMessageLabel::Lay(qreal width, QPainter *painter, qreal maxHeight) const
{
    const QFontMetricsF metrics(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal widest = 0;
    qreal y = 0;
    // "\r\n" is folded first so that it counts as one break. An empty paragraph still yields one
    // line and keeps its height.
    for (const QString &paragraph : QString(caption_).replace("\r\n", "\n").split('\n')) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // y runs on across paragraphs, so each layout already holds its place and is drawn
            // from the origin.
            line.setPosition(QPointF(0, y));
            widest = std::max(widest, line.naturalTextWidth());
            y += metrics.lineSpacing();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, QPointF(0, 0));
        if (y > maxHeight)
            break;
    }
    return QSizeF(widest, y);
}

void TMessageLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    Lay(width(), &painter, height());
}

}  // namespace core
