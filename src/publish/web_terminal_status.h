// The reply to the monitor's "GET_TERMINAL_STATUS": one element per terminal
// under the root (element names are not examined), in document order.
#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>

namespace publish {

struct TWebTerminalStatus {
    QString Id;
    // "ONLINE" or "OFFLINE" as the server sends it.
    QString Status;
    QString CurrentContent;
    // The terminal's sensor report, "KEY:VALUE" items (see the monitor).
    QString StatusText;
    // File name of the terminal's latest screen snapshot; empty when none.
    QString Snapshot;
};

QList<TWebTerminalStatus> ReadTerminalStatus(const QDomDocument &reply);

}  // namespace publish
