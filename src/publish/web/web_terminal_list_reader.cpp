/*
 * Grows the terminal tree while a reply is streamed, hanging each element on the city and region
 * added last. Elements must therefore arrive in document order, parents before children. A bad
 * number does not raise at once: it sets failed_, later elements are skipped, and Cities raises in
 * place of returning the tree.
 */
#include "publish/web/web_terminal_list_reader.h"

#include "publish/web/web_server_error.h"

namespace publish {

int TWebTerminalListReader::ReadId(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    const QStringView text = attributes.value(name);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Only the first bad text is kept. The element being read is still finished after a failure,
    // so with terminalid "x" and valid "y" the report names "x". The 0 returned for it goes into a
    // tree that Cities will not hand out.
    if (!ok && !failed_) {
        failed_ = true;
        badId_ = text.toString();
    }
    return value;
}

void TWebTerminalListReader::Element(int depth, const QXmlStreamAttributes &attributes)
{
    // Once an id failed the tree is never returned; the rest is only read through.
    if (failed_)
        return;
    switch (depth) {
    case 1:
        cities_.append({attributes.value(QLatin1StringView("name")).toString(),
                        ReadId(attributes, QLatin1StringView("id")), {}});
        break;
    case 2:
        // last() needs a city in the list. Nesting ensures it, since a region's start follows its
        // city's, and a city with a bad id is still appended.
        cities_.last().Regions.append({attributes.value(QLatin1StringView("name")).toString(),
                                       ReadId(attributes, QLatin1StringView("id")), {}});
        break;
    case 3: {
        TWebTerminal terminal;
        terminal.TerminalName = attributes.value(QLatin1StringView("terminalname")).toString();
        terminal.Mac = attributes.value(QLatin1StringView("mac")).toString();
        terminal.TerminalId = ReadId(attributes, QLatin1StringView("terminalid"));
        if (attributes.hasAttribute(QLatin1StringView("valid")))
            terminal.Valid = ReadId(attributes, QLatin1StringView("valid")) == 1;
        const QStringView deviceType = attributes.value(QLatin1StringView("devicetype"));
        terminal.DeviceType = deviceType.toString();
        if (deviceType == QLatin1StringView("DORUNPLAYER"))
            terminal.PlatformType = attributes.value(QLatin1StringView("platformtype")).toString();
        cities_.last().Regions.last().Terminals.append(std::move(terminal));
        break;
    }
    default:
        break;
    }
}

QList<TWebCity> TWebTerminalListReader::Cities() const
{
    if (failed_)
        throw EWebServerReplyError(QStringLiteral("'%1' is not a valid integer value.").arg(badId_));
    return cities_;
}

}  // namespace publish
