// What the snapshot wall shows: the latest snapshot of every terminal of the
// account, fifteen tiles a page.
//
// A fetch (RequestTerminalList) fills NextItems from one list request and
// one status request per terminal; every failure is dropped (a failed list
// leaves NextItems empty, a failed status leaves that terminal without a
// snapshot). TakeFetch moves NextItems into CurrentItems when ListChanged
// (length or any snapshot name differs) and tells whether it did. Page
// starts at 0 and is never reset, so a list that shrinks can leave it past
// the last page until StepBack. Interface thread only; the requests block.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "publish/web/web_terminal_list.h"
#include "publish/web/web_terminal_status.h"

namespace monitor {

class TSettings;

class TSnapshotWall {
public:
    static constexpr int TilesPerPage = 15;

    // The wall's record of a terminal.
    struct TTerminalItem {
        QString TerminalId;
        QString Mac;
        QString TerminalName;
        QString RegionName;
        QString CityName;
        // Empty when the terminal has no snapshot.
        QString SnapshotName;
    };

    explicit TSnapshotWall(const TSettings &settings);

    void RequestTerminalList();
    void ParseTerminalList(const QList<publish::TWebCity> &cities);
    void RequestSnapshotName(const QString &terminalId, QString &name);
    // The "snapshot" of the last element whose id is terminalId (exactly).
    static void ParseSnapshotName(const QString &terminalId, const QList<publish::TWebTerminalStatus> &statuses,
                                  QString &name);
    bool ListChanged() const;
    bool TakeFetch();
    void ClearCurrent() { currentItems_.clear(); }

    int PageCount() const;
    bool CanStepBack() const { return page_ > 0; }
    bool CanStepForward() const { return page_ < PageCount() - 1; }
    void StepBack();
    void StepForward();

    // The picture's address: Url + "/snapshot/" + the MAC with "-" for ":"
    // + "/" + the snapshot name, every blank as "%20".
    QByteArray TileAddress(const TTerminalItem &item) const;

    const std::vector<TTerminalItem> &CurrentItems() const { return currentItems_; }
    const std::vector<TTerminalItem> &NextItems() const { return nextItems_; }
    int Page() const { return page_; }

private:
    const TSettings &settings_;
    std::vector<TTerminalItem> currentItems_;
    std::vector<TTerminalItem> nextItems_;
    int page_ = 0;
};

}  // namespace monitor
