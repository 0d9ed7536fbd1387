#include "terminal_poll.h"

#include <QXmlStreamAttributes>

#include "device_picture_table.h"
#include "platform/http_client.h"
#include "publish/web/web_server_error.h"
#include "publish/web/web_server_request.h"
#include "publish/xml_reply_stream.h"
#include "status_text.h"
#include "terminal_monitor.h"

namespace monitor {

namespace {

QStringView Value(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1StringView(name));
}

// Reads the reply element by element; its root's "result" "FAILED" refuses.
void StreamReply(const QByteArray &reply, const QString &source, const publish::TXmlReplyElement &element)
{
    QXmlStreamAttributes root;
    try {
        root = publish::StreamXmlReply(reply, source, element);
    } catch (const platform::Exception &e) {
        throw publish::EWebServerReplyError(e.Message());
    }
    if (Value(root, "result") == QLatin1StringView("FAILED")) {
        const QString message = Value(root, "message").toString();
        throw publish::EWebServerRefusal(message.isEmpty() ? QStringLiteral("The server refused the request.")
                                                           : message);
    }
}

// The list's ids are whole numbers, blanks around them allowed.
class TIdReader {
public:
    int Read(const QXmlStreamAttributes &attributes, const char *name)
    {
        const QStringView text = Value(attributes, name);
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok && !failed_) {
            failed_ = true;
            badId_ = text.toString();
        }
        return value;
    }
    // Raised once the whole reply was read, so that a reply that is no XML
    // or refused reports that first.
    void Check() const
    {
        if (failed_)
            throw publish::EWebServerReplyError(QStringLiteral("'%1' is not a valid integer value.").arg(badId_));
    }

private:
    QString badId_;
    bool failed_ = false;
};

// The failures of a request step that are dropped silently.
template <typename Step>
TPollStep RunStep(Step step)
{
    try {
        step();
        return TPollStep::Read;
    } catch (const publish::EWebServerError &) {
        return TPollStep::Dropped;
    } catch (...) {
        return TPollStep::Failed;
    }
}

}  // namespace

TTerminalPoll::TTerminalPoll(const publish::TWebServerAccount &account, const platform::TTransferTimeLimit &timeLimit,
                             const std::atomic<bool> *stop)
    : account_(account), timeLimit_(timeLimit), stop_(stop)
{
}

TPollResult TTerminalPoll::Run() const
{
    TPollResult result;
    QString source;
    result.ListStep = RunStep([&] {
        const QByteArray reply = Post(NewRequest("GET_TERMINAL_LIST"), source);
        result.Terminals = ParseTerminalList(reply, source);
    });
    if (stop_ && stop_->load())
        return result;
    QString idList;
    for (const TTerminalItem &terminal : result.Terminals) {
        if (!idList.isEmpty())
            idList += QLatin1Char(',');
        idList += terminal.TerminalId;
    }
    result.StatusStep = RunStep([&] {
        publish::TWebServerRequest request = NewRequest("GET_TERMINAL_STATUS");
        request.AddChild(QStringLiteral("terminal"), {{QStringLiteral("terminalidlist"), idList}});
        const QByteArray reply = Post(request, source);
        result.Statuses = ParseTerminalStatus(reply, source, result.Terminals.size());
    });
    return result;
}

publish::TWebServerRequest TTerminalPoll::NewRequest(const char *type) const
{
    publish::TWebServerRequest request;
    request.AddAttribute(QStringLiteral("type"), QString::fromLatin1(type));
    request.AddAttribute(QStringLiteral("username"), account_.Username);
    request.AddAttribute(QStringLiteral("password"), publish::TWebServerClient::PasswordDigest(account_.Password));
    return request;
}

QByteArray TTerminalPoll::Post(const publish::TWebServerRequest &request, QString &source) const
{
    const QByteArray url = request.Url(account_.Url, publish::TWebEndpoint::MainServer);
    source = QString::fromUtf8(platform::THttpClient::DisplayAddress(url));
    platform::THttpClient http;
    http.Timeout = timeLimit_.Milliseconds(0);
    http.StopFlag = stop_;
    try {
        return http.Post(url, nullptr, {});
    } catch (const platform::Exception &e) {
        throw publish::EWebServerCommunicationError(e.Message());
    }
}

std::vector<TTerminalItem> TTerminalPoll::ParseTerminalList(const QByteArray &reply, const QString &source)
{
    // Cities, their regions and the regions' terminals by nesting alone;
    // element names are not examined and deeper elements are ignored.
    std::vector<TTerminalItem> terminals;
    TIdReader ids;
    QString cityName;
    QString regionName;
    StreamReply(reply, source, [&](int depth, const QXmlStreamAttributes &attributes) {
        switch (depth) {
        case 1:
            cityName = Value(attributes, "name").toString();
            ids.Read(attributes, "id");
            break;
        case 2:
            regionName = Value(attributes, "name").toString();
            ids.Read(attributes, "id");
            break;
        case 3: {
            TTerminalItem terminal;
            terminal.TerminalId = QString::number(ids.Read(attributes, "terminalid"));
            terminal.Mac = Value(attributes, "mac").toString();
            terminal.TerminalName = Value(attributes, "terminalname").toString();
            terminal.RegionName = regionName;
            terminal.CityName = cityName;
            if (attributes.hasAttribute(QLatin1StringView("valid")))
                ids.Read(attributes, "valid");
            terminal.ImageIndex = DeviceImageIndex(Value(attributes, "devicetype"), Value(attributes, "platformtype"));
            terminals.push_back(std::move(terminal));
            break;
        }
        default:
            break;
        }
    });
    ids.Check();
    return terminals;
}

std::vector<TTerminalStatus> TTerminalPoll::ParseTerminalStatus(const QByteArray &reply, const QString &source,
                                                                size_t expected)
{
    // Every child of the root is one terminal's status, whatever its name.
    std::vector<TTerminalStatus> statuses;
    statuses.reserve(expected);
    StreamReply(reply, source, [&](int depth, const QXmlStreamAttributes &attributes) {
        if (depth == 1)
            statuses.push_back(ReadStatus(Value(attributes, "id"), Value(attributes, "status"),
                                          Value(attributes, "currentcontent"), Value(attributes, "statustext")));
    });
    return statuses;
}

TTerminalStatus TTerminalPoll::ReadStatus(QStringView id, QStringView status, QStringView currentContent,
                                          QStringView statusText)
{
    TTerminalStatus record;
    static_cast<TStatusReadings &>(record) = ParseStatusText(statusText);
    record.Id = id.toString();
    record.OnlineText = TTerminalMonitor::OnlineText(status);
    record.CurrentContent = currentContent.toString();
    return record;
}

}  // namespace monitor
