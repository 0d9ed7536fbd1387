// The rows of the spot editor's timeline grid: start time, caption, file
// name and stay time of each entry, and the tint of its spot. With no
// entries one blank row stands under the header. A view of the timeline
// the editor last built; it holds texts only.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <vector>

namespace workspace {

class TSpotTimelineModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct TRow {
        QString StartTime;
        QString Caption;
        QString FileName;
        QString StayTime;
        QColor Colour;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<TRow> rows);
    void SetHeaders(const QStringList &headers);
    const TRow &Row(int index) const { return rows_.at(index); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TRow> rows_;
    QStringList headers_ = {QStringLiteral("Time"), QStringLiteral("Caption"), QStringLiteral("File Name"),
                            QStringLiteral("Stay Time")};
};

}  // namespace workspace
