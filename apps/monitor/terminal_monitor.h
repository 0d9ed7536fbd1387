// What the monitor knows of the account's terminals, and the two requests of
// a poll that feed it:
//  - Terminals / TerminalIds: the last terminal list, in list order; emptied
//    at the start of every list request.
//  - States: one state record per terminal id ever listed (ids compared
//    without regard to case), kept until the monitor ends, so a terminal
//    that leaves the list keeps its last values. Views may hold pointers to
//    states for the monitor's whole life.
//  - Alarms: the alarm records, oldest first, at most 100 after each
//    trimming; shared, so a view still showing a trimmed alarm keeps it.
//
// A request, its transfer and the parsing of its reply form one step whose
// failures (transport, HTTP status, no XML, "FAILED") are dropped silently:
// a failed list leaves no terminal, a failed status leaves every state as it
// was. Any other failure resets the listed terminals' states. Nothing is
// logged or shown. Interface thread only; the requests block it (the HTTP
// client pumps events meanwhile), each for at most TimeLimit, so a server
// that drips its reply fails the request and the poll still ends.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/transfer_time_limit.h"
#include "publish/web/web_terminal_list.h"
#include "publish/web/web_terminal_status.h"
#include "terminal_item.h"

namespace monitor {

class TSettings;

class TTerminalMonitor {
public:
    static constexpr int MaxAlarms = 100;

    explicit TTerminalMonitor(const TSettings &settings);

    platform::TTransferTimeLimit TimeLimit;

    // "GET_TERMINAL_LIST" with the account, then ParseTerminalList.
    void RequestTerminalList();
    // "GET_TERMINAL_STATUS" for TerminalIds, then ParseTerminalStatus.
    void RequestTerminalStatus();
    void ParseTerminalList(const QList<publish::TWebCity> &cities);
    void ParseTerminalStatus(const QList<publish::TWebTerminalStatus> &statuses);

    // "ONLINE" -> "Online", "OFFLINE" -> "Offline", anything else "-".
    static QString OnlineText(const QString &status);
    // The alarm's parts joined by " ; ".
    static QString AlarmText(const TTerminalItem &alarm);

    // The id's state record, made when missing, with the record's id, MAC,
    // names and device picture.
    TTerminalItem *EnsureState(const QString &terminalId, const TTerminalItem &record);
    // Every listed terminal's state back to "-", its readings empty.
    void ResetStates();
    void TrimAlarms();
    bool HasUnreadAlarm() const;

    const std::vector<TTerminalItem> &Terminals() const { return terminals_; }
    const QStringList &TerminalIds() const { return terminalIds_; }
    // The state record of each of Terminals(), in the same order.
    const std::vector<TTerminalItem *> &TerminalStates() const { return terminalStates_; }
    // nullptr when the id was never listed.
    TTerminalItem *State(const QString &terminalId) const;
    const std::deque<std::shared_ptr<TTerminalItem>> &Alarms() const { return alarms_; }
    // The newest alarm of the terminal (id compared exactly), or nullptr.
    const TTerminalItem *NewestAlarm(const QString &terminalId) const;

private:
    const TSettings &settings_;
    std::vector<TTerminalItem> terminals_;
    QStringList terminalIds_;
    std::vector<TTerminalItem *> terminalStates_;
    std::unordered_map<QString, std::unique_ptr<TTerminalItem>> states_;
    std::deque<std::shared_ptr<TTerminalItem>> alarms_;
};

}  // namespace monitor
