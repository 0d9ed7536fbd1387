// Draws the grid lines of the monitor's report-style lists: a light line at
// the right and bottom edge of every cell, over the standard item painting.
#pragma once

#include <QStyledItemDelegate>

namespace monitor {

class TGridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

}  // namespace monitor
