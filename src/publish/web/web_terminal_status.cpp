/*
 * Reads terminal status records either from a whole document or from one streamed element at a
 * time. Both overloads take the same five attributes, and a missing one becomes an empty string.
 */
#include "publish/web/web_terminal_status.h"

namespace publish {

QList<TWebTerminalStatus> ReadTerminalStatus(const QDomDocument &reply)
{
    QList<TWebTerminalStatus> statuses;
    for (QDomElement e = reply.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        statuses.append({e.attribute("id"), e.attribute("status"), e.attribute("currentcontent"),
                         e.attribute("statustext"), e.attribute("snapshot")});
    return statuses;
}

TWebTerminalStatus ReadTerminalStatus(const QXmlStreamAttributes &element)
{
    const auto value = [&](const char *name) { return element.value(QLatin1StringView(name)).toString(); };
    // The values fill TWebTerminalStatus by position. All its fields are strings, so a changed
    // order here or in the struct would still compile and mix them up.
    return {value("id"), value("status"), value("currentcontent"), value("statustext"), value("snapshot")};
}

}  // namespace publish
