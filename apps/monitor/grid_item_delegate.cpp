/*
 * Runs the standard painting first, then strokes two cell edges over it, saving and restoring the
 * painter so the pen does not leak into later cells.
 */
#include "grid_item_delegate.h"

#include <QPainter>

namespace monitor {

void TGridItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QColor(0xd8, 0xd8, 0xd8));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

}  // namespace monitor
