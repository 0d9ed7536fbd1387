/*
 * Walks a parsed reply three levels deep and builds cities, regions and terminals by value. Each
 * parent is appended to its list only after its own children were read, so the copy stored is
 * complete. An invalid number at any of the levels raises out of the nested visits, and no partial
 * tree is returned.
 */
#include "publish/web/web_terminal_list.h"

#include "publish/web/web_server_error.h"

namespace publish {

namespace {

// A missing attribute reads as an empty string and raises like any other non-number. Blanks around
// the digits are accepted: " 12 " gives 12, while "12a" raises with the text quoted untrimmed.
int ReadId(const QDomElement &element, const QString &name)
{
    const QString text = element.attribute(name);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EWebServerReplyError(QStringLiteral("'%1' is not a valid integer value.").arg(text));
    return value;
}

template <typename Visit>
void ForEachChild(const QDomElement &parent, Visit visit)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        visit(child);
}

}  // namespace

QList<TWebCity> ReadTerminalList(const QDomDocument &reply)
{
    QList<TWebCity> cities;
    ForEachChild(reply.documentElement(), [&](const QDomElement &cityElement) {
        TWebCity city{cityElement.attribute("name"), ReadId(cityElement, "id"), {}};
        ForEachChild(cityElement, [&](const QDomElement &regionElement) {
            TWebRegion region{regionElement.attribute("name"), ReadId(regionElement, "id"), {}};
            ForEachChild(regionElement, [&](const QDomElement &terminalElement) {
                TWebTerminal terminal;
                terminal.TerminalName = terminalElement.attribute("terminalname");
                terminal.Mac = terminalElement.attribute("mac");
                terminal.TerminalId = ReadId(terminalElement, "terminalid");
                // The presence test keeps the default of true for an absent attribute, which
                // ReadId would otherwise reject. "1" gives true, "0" or "2" false, and "x" raises.
                if (terminalElement.hasAttribute("valid"))
                    terminal.Valid = ReadId(terminalElement, "valid") == 1;
                terminal.DeviceType = terminalElement.attribute("devicetype");
                if (terminal.DeviceType == "DORUNPLAYER")
                    terminal.PlatformType = terminalElement.attribute("platformtype");
                region.Terminals.append(terminal);
            });
            city.Regions.append(region);
        });
        cities.append(city);
    });
    return cities;
}

}  // namespace publish
