// The rows of the main window's terminal view: one per record of the last
// terminal list, with its state's online text, content and sensor summary
// ("-" without a state). Refresh takes the monitor's records as they are now;
// between refreshes the rows keep what they showed, so a poll in progress
// never leaves the view pointing at records being rebuilt. While the number
// of terminals stays the same the rows are updated in place (no reset, the
// selection stays): one dataChanged spans the rows whose texts or state
// changed, none when nothing did. The "Online" column is green for "Online"
// and red for "Offline".
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "terminal_item.h"

namespace monitor {

class TTerminalMonitor;

class TTerminalViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row's state record (TTerminalItem *), nullptr without one.
    static constexpr int StateRole = Qt::UserRole + 1;
    static constexpr int OnlineColumn = 4;

    explicit TTerminalViewModel(const TTerminalMonitor &monitor, QObject *parent = nullptr);

    void Refresh();
    // The captions, in column order; a language change replaces them.
    static const QStringList &DefaultCaptions();
    void SetCaption(int column, const QString &caption);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // What a row shows, copied from the terminal record and its state.
    struct TRow {
        QString TerminalName;
        QString Mac;
        QString CityName;
        QString RegionName;
        qint32 ImageIndex = -1;
        TTerminalItem *state = nullptr;
        QString OnlineText;
        QString CurrentContent;
        QString SensorSummary;
    };
    // True when the row changed.
    static bool Take(TRow &row, const TTerminalItem &record, TTerminalItem *state);

    const TTerminalMonitor &monitor_;
    std::vector<TRow> rows_;
    QStringList captions_;
};

}  // namespace monitor
