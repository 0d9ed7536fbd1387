/*
 * Keeps the terminal records in two lists, one filled by a fetch and one being shown.
 * RequestTerminalList flattens the server's cities, regions and terminals into the first, asking
 * for each terminal's snapshot name on the way, and TakeFetch moves it into the second if they
 * differ. The page count comes from the shown list alone, so paging is not disturbed by a fetch in
 * progress.
 */
#include "snapshot_wall.h"

#include "monitor_settings.h"
#include "publish/web/web_server_client.h"
#include "publish/web/web_server_error.h"

namespace monitor {

TSnapshotWall::TSnapshotWall(const TSettings &settings) : settings_(settings) {}

void TSnapshotWall::RequestTerminalList()
{
    nextItems_.clear();
    try {
        ParseTerminalList(publish::TWebServerClient(settings_.Account()).GetTerminalList());
    } catch (const std::exception &) {
        // An empty list empties the wall at the next change check.
        nextItems_.clear();
    }
}

void TSnapshotWall::ParseTerminalList(const QList<publish::TWebCity> &cities)
{
    for (const publish::TWebCity &city : cities)
        for (const publish::TWebRegion &region : city.Regions)
            for (const publish::TWebTerminal &terminal : region.Terminals) {
                // Filled by position, in the order TTerminalItem declares its members; all are
                // strings, so a changed order there would still compile.
                TTerminalItem item{QString::number(terminal.TerminalId), terminal.Mac, terminal.TerminalName,
                                   region.Name, city.Name, QString()};
                RequestSnapshotName(item.TerminalId, item.SnapshotName);
                nextItems_.push_back(item);
            }
}

void TSnapshotWall::RequestSnapshotName(const QString &terminalId, QString &name)
{
    name.clear();
    try {
        ParseSnapshotName(terminalId, publish::TWebServerClient(settings_.Account()).GetTerminalStatus(terminalId), name);
    } catch (const std::exception &) {
        // A terminal whose status fails shows a black tile.
        name.clear();
    }
}

void TSnapshotWall::ParseSnapshotName(const QString &terminalId, const QList<publish::TWebTerminalStatus> &statuses,
                                      QString &name)
{
    // Leaves name alone when no id matches, which is why RequestSnapshotName clears it first.
    for (const publish::TWebTerminalStatus &status : statuses)
        if (status.Id == terminalId)
            name = status.Snapshot;
}

bool TSnapshotWall::ListChanged() const
{
    if (currentItems_.size() != nextItems_.size())
        return true;
    for (size_t i = 0; i < currentItems_.size(); ++i)
        if (currentItems_[i].SnapshotName != nextItems_[i].SnapshotName)
            return true;
    return false;
}

bool TSnapshotWall::TakeFetch()
{
    if (!ListChanged())
        return false;
    currentItems_ = std::move(nextItems_);
    // A moved-from vector has no promised content, so it is emptied outright.
    nextItems_.clear();
    return true;
}

int TSnapshotWall::PageCount() const
{
    // Rounds up: 16 records give 30 / 15 = 2 pages. No records give 14 / 15 = 0, and
    // CanStepForward is then false on page 0.
    return int((currentItems_.size() + TilesPerPage - 1) / TilesPerPage);
}

void TSnapshotWall::StepBack()
{
    if (CanStepBack())
        --page_;
}

void TSnapshotWall::StepForward()
{
    if (CanStepForward())
        ++page_;
}

QByteArray TSnapshotWall::TileAddress(const TTerminalItem &item) const
{
    QString address = settings_.Url + QStringLiteral("/snapshot/") + QString(item.Mac).replace(':', '-') +
                      QLatin1Char('/') + item.SnapshotName;
    return address.replace(QLatin1Char(' '), QStringLiteral("%20")).toUtf8();
}

}  // namespace monitor
