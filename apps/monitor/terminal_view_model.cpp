#include "terminal_view_model.h"

#include <QBrush>

#include "monitor_pictures.h"
#include "terminal_monitor.h"

namespace monitor {

TTerminalViewModel::TTerminalViewModel(const TTerminalMonitor &monitor, QObject *parent)
    : QAbstractTableModel(parent), monitor_(monitor), captions_(DefaultCaptions())
{
}

const QStringList &TTerminalViewModel::DefaultCaptions()
{
    static const QStringList captions{QStringLiteral("Name"),   QStringLiteral("Mac"),      QStringLiteral("City"),
                                      QStringLiteral("Region"), QStringLiteral("Online"),   QStringLiteral("Content "),
                                      QStringLiteral("Status")};
    return captions;
}

void TTerminalViewModel::SetCaption(int column, const QString &caption)
{
    if (column < 0 || column >= captions_.size())
        return;
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void TTerminalViewModel::Refresh()
{
    const std::vector<TTerminalItem> &terminals = monitor_.Terminals();
    const bool inPlace = terminals.size() == rows_.size();
    if (!inPlace)
        beginResetModel();
    rows_.resize(terminals.size());
    for (size_t i = 0; i < terminals.size(); ++i) {
        TRow &row = rows_[i];
        row.record = terminals[i];
        row.state = monitor_.State(terminals[i].TerminalId);
        if (row.state)
            row.shown = *row.state;
    }
    if (!inPlace)
        endResetModel();
    else if (!rows_.empty())
        emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, columnCount() - 1));
}

int TTerminalViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int TTerminalViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant TTerminalViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const TRow &row = rows_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0: return row.record.TerminalName;
        case 1: return row.record.Mac;
        case 2: return row.record.CityName;
        case 3: return row.record.RegionName;
        case 4: return row.state ? row.shown.OnlineText : QStringLiteral("-");
        case 5: return row.state ? row.shown.CurrentContent : QStringLiteral("-");
        case 6: return row.state ? row.shown.SensorSummary : QStringLiteral("-");
        default: return {};
        }
    case Qt::DecorationRole:
        if (column == 0)
            if (const QPixmap picture = DevicePicture(row.record.ImageIndex); !picture.isNull())
                return picture;
        return {};
    case Qt::ForegroundRole:
        if (column == OnlineColumn && row.state) {
            if (row.shown.OnlineText == QLatin1String("Online"))
                return QBrush(Qt::darkGreen);
            if (row.shown.OnlineText == QLatin1String("Offline"))
                return QBrush(Qt::red);
        }
        return QBrush(Qt::black);
    case StateRole:
        return QVariant::fromValue(static_cast<void *>(row.state));
    default:
        return {};
    }
}

QVariant TTerminalViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
        return captions_[section];
    return {};
}

}  // namespace monitor
