/*
 * Makes one status record from each child of the reply's root, filling the fields by position; a
 * reply without children gives an empty list.
 */
#include "publish/web_terminal_status.h"

namespace publish {

QList<TWebTerminalStatus> ReadTerminalStatus(const QDomDocument &reply)
{
    QList<TWebTerminalStatus> statuses;
    for (QDomElement e = reply.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        statuses.append({e.attribute("id"), e.attribute("status"), e.attribute("currentcontent"),
                         e.attribute("statustext"), e.attribute("snapshot")});
    return statuses;
}

}  // namespace publish
