/*
 * Draws captions from a cache of glyph runs keyed by text, width and height. Draw looks the key
 * up, calls Layout on a miss and paints the runs shifted to the rectangle's corner, so equal
 * blocks at different places share one layout. The font is fixed at construction and so is not
 * part of the key.
 */
#include "workspace/calendar/calendar_block_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace workspace {

namespace {

// Layouts of texts no longer shown are dropped once this many are kept.
constexpr int kMostLayouts = 4096;

}  // namespace

TCalendarBlockText::TCalendarBlockText(const QFont &font) : font_(font) {}

void TCalendarBlockText::Draw(QPainter &painter, const QRect &rect, const QString &text)
{
    if (rect.width() <= 0 || rect.height() <= 0 || text.isEmpty())
        return;
    const Key key{text, rect.width(), rect.height()};
    auto found = layouts_.constFind(key);
    if (found == layouts_.constEnd()) {
        if (layouts_.size() >= kMostLayouts)
            layouts_.clear();
        // Inserted after any clearing, so the iterator stays valid for the loop below.
        found = layouts_.insert(key, Layout(key));
    }
    for (const QGlyphRun &run : *found)
        painter.drawGlyphRun(rect.topLeft(), run);
}

QList<QGlyphRun> TCalendarBlockText::Layout(const Key &key) const
{
    QTextLayout layout(key.text, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal lineHeight = QFontMetricsF(font_).height();
    layout.beginLayout();
    qreal y = 0;
    while (y + lineHeight <= key.height) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(key.width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return layout.glyphRuns();
}

}  // namespace workspace
