/*
 * Serves a table of terminals from its own copies of the monitor's records. Rows change only in
 * Refresh, which runs each record and its state through Take; Take copies the fields that differ
 * and tells whether there were any, and Refresh signals the view accordingly. Cell requests are
 * answered from the copies, and the state pointer is handed out without being read through.
 * Refresh relies on the monitor's terminals and states having the same length and order.
 */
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

// Without a state the three state texts keep their old values; data shows "-" in their place, so
// they need no clearing.
bool TTerminalViewModel::Take(TRow &row, const TTerminalItem &record, TTerminalItem *state)
{
    bool changed = false;
    const auto take = [&](QString &field, const QString &value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    take(row.TerminalName, record.TerminalName);
    take(row.Mac, record.Mac);
    take(row.CityName, record.CityName);
    take(row.RegionName, record.RegionName);
    // A new state pointer counts as a change even when the texts match, since StateRole hands it
    // out.
    if (row.ImageIndex != record.ImageIndex || row.state != state) {
        row.ImageIndex = record.ImageIndex;
        row.state = state;
        changed = true;
    }
    if (state) {
        take(row.OnlineText, state->OnlineText);
        take(row.CurrentContent, state->CurrentContent);
        take(row.SensorSummary, state->SensorSummary);
    }
    return changed;
}

void TTerminalViewModel::Refresh()
{
    const std::vector<TTerminalItem> &terminals = monitor_.Terminals();
    const std::vector<TTerminalItem *> &states = monitor_.TerminalStates();
    // A different count resets the model and rebuilds each row from blank, so Take's answer does
    // not matter here.
    if (terminals.size() != rows_.size()) {
        beginResetModel();
        rows_.assign(terminals.size(), TRow());
        for (size_t i = 0; i < terminals.size(); ++i)
            Take(rows_[i], terminals[i], states[i]);
        endResetModel();
        return;
    }
    // One span runs from the first to the last changed row: changes in rows 2 and 7 announce 2 to
    // 7, the unchanged ones between included. -1 means none so far.
    int first = -1;
    int last = -1;
    for (size_t i = 0; i < terminals.size(); ++i)
        if (Take(rows_[i], terminals[i], states[i])) {
            if (first < 0)
                first = int(i);
            last = int(i);
        }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

int TTerminalViewModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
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
        case 0: return row.TerminalName;
        case 1: return row.Mac;
        case 2: return row.CityName;
        case 3: return row.RegionName;
        case 4: return row.state ? row.OnlineText : QStringLiteral("-");
        case 5: return row.state ? row.CurrentContent : QStringLiteral("-");
        case 6: return row.state ? row.SensorSummary : QStringLiteral("-");
        default: return {};
        }
    case Qt::DecorationRole:
        if (column == 0)
            if (const QPixmap picture = DevicePicture(row.ImageIndex); !picture.isNull())
                return picture;
        return {};
    case Qt::ForegroundRole:
        if (column == OnlineColumn && row.state) {
            // Matched against the exact English texts; any other text, "-" included, stays black.
            if (row.OnlineText == QLatin1String("Online"))
                return QBrush(Qt::darkGreen);
            if (row.OnlineText == QLatin1String("Offline"))
                return QBrush(Qt::red);
        }
        return QBrush(Qt::black);
    case StateRole:
        // Travels as void *, so a reader must take it out as void * and cast it back.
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
