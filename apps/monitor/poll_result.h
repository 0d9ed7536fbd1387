// What one poll of the management web server brings back: plain values,
// made on the poll's worker thread and handed whole to the interface thread,
// which takes them into the monitor's states (TTerminalMonitor::Apply).
//
// Each of the poll's two requests ends in one of three ways: its reply was
// read (Read); the request, its transfer or its reply failed in a way that
// is dropped silently (Dropped: transport, HTTP status, no XML, "FAILED", an
// id that is no number), which leaves no terminal for the list and every
// state as it was for the status; or it failed otherwise (Failed), which
// resets the listed terminals' states. Records come only with Read.
#pragma once

#include <QString>
#include <vector>

#include "status_text.h"
#include "terminal_item.h"

namespace monitor {

// One child element of the status reply, read: the id, the online text of
// its "status", its content and its parsed status text.
struct TTerminalStatus : TStatusReadings {
    QString Id;
    QString OnlineText;
    QString CurrentContent;
};

enum class TPollStep { Read, Dropped, Failed };

struct TPollResult {
    TPollStep ListStep = TPollStep::Dropped;
    // The terminal records of the list, in list order.
    std::vector<TTerminalItem> Terminals;
    TPollStep StatusStep = TPollStep::Dropped;
    // The statuses in reply order.
    std::vector<TTerminalStatus> Statuses;
};

}  // namespace monitor
