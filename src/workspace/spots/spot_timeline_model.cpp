/*
 * Serves prepared rows to a table view as a flat, read-only grid of four columns. SetRows replaces
 * the whole content at once, and data and headerData answer from the stored texts.
 */
#include "workspace/spots/spot_timeline_model.h"

namespace workspace {

void TSpotTimelineModel::SetRows(std::vector<TRow> rows)
{
    // The row count may change, so the swap must stand between the reset calls; views drop their
    // old indexes then.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void TSpotTimelineModel::SetHeaders(const QStringList &headers)
{
    headers_ = headers;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TSpotTimelineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(rows_.size()));
}

int TSpotTimelineModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 4; }

QVariant TSpotTimelineModel::data(const QModelIndex &index, int role) const
{
    // The blank row that rowCount reports for an empty list has no element in rows_ and must stop
    // here.
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const TRow &row = rows_[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return row.StartTime;
        case 1:
            return row.Caption;
        case 2:
            return row.FileName;
        case 3:
            return row.StayTime;
        default:
            return {};
        }
    }
    // The start time column keeps the view's own background.
    if (role == Qt::BackgroundRole && index.column() > 0)
        return row.Colour;
    return {};
}

QVariant TSpotTimelineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace workspace
