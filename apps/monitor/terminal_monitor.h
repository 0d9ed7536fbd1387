// What the monitor knows of the account's terminals, fed by the records of
// each poll (poll_result.h):
//  - Terminals / TerminalIds: the last terminal list, in list order; a poll
//    whose list failed leaves them empty.
//  - States: one state record per terminal id ever listed (ids compared
//    without regard to case), kept until the monitor ends, so a terminal
//    that leaves the list keeps its last values. Views may hold pointers to
//    states for the monitor's whole life.
//  - Alarms: the alarm records, oldest first, at most 100 after each
//    trimming; shared, so a view still showing a trimmed alarm keeps it.
//
// A failed status leaves every state as it was; a status step that failed
// otherwise than by its request, transfer or reply resets the listed
// terminals' states. Nothing is logged or shown. Interface thread only: the
// alarms take their time from the suite's clock.
//
// Taking records swaps them in: on return the caller's records hold the
// values they replaced, so the caller decides where those are freed (the
// window leaves that to the poll's worker, off the interface thread).
#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "poll_result.h"
#include "terminal_item.h"

namespace monitor {

class TTerminalMonitor {
public:
    static constexpr int MaxAlarms = 100;

    // The poll's list, then its statuses.
    void Apply(TPollResult &result);
    // The list becomes these records; each gets its state (EnsureState).
    void TakeTerminalList(std::vector<TTerminalItem> &terminals);
    // For each status whose id has a state, in order: the alarm test
    // against the state's values so far, then the state takes the values.
    void TakeTerminalStatus(std::vector<TTerminalStatus> &statuses);

    // "ONLINE" -> "Online", "OFFLINE" -> "Offline", anything else "-".
    static QString OnlineText(QAnyStringView status);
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
    std::vector<TTerminalItem> terminals_;
    QStringList terminalIds_;
    std::vector<TTerminalItem *> terminalStates_;
    std::unordered_map<QString, std::unique_ptr<TTerminalItem>> states_;
    std::deque<std::shared_ptr<TTerminalItem>> alarms_;
};

}  // namespace monitor
