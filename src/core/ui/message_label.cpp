#include "core/ui/message_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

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
    update();
}

void TMessageLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    // Each line break of the text starts a paragraph of its own.
    for (const QString &paragraph : QString(caption_).replace("\r\n", "\n").split('\n')) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            line.setPosition(QPointF(0, y));
            y += metrics.lineSpacing();
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(0, 0));
        if (y > height())
            break;
    }
}

}  // namespace core
