// The reply to the monitor's "GET_TERMINAL_STATUS": one element per terminal
// under the root (element names are not examined), in document order. Read
// as a document or, element by element, from a streamed reply.
#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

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
// One terminal's element of a streamed reply (a child of the root).
TWebTerminalStatus ReadTerminalStatus(const QXmlStreamAttributes &element);

}  // namespace publish
