/*
 * Asks the server for the terminal list and then for the statuses of the terminals in it, and
 * turns both XML replies into records. Two small readers take one element at a time, by depth and
 * attributes; they serve the live requests in Run as well as the static Parse functions, which
 * work on a reply already in memory. The list must come first, since its ids make up the status
 * request. In Run a request's exceptions end as a step value, so a failed list does not keep the
 * statuses from being asked for.
 */
#include "terminal_poll.h"

#include <QXmlStreamAttributes>

#include "device_picture_table.h"
#include "publish/web/web_server_error.h"
#include "publish/xml_reply_stream.h"
#include "status_text.h"
#include "terminal_monitor.h"

namespace monitor {

namespace {

QStringView Value(const QXmlStreamAttributes &attributes, const char *name)
{
    // The view points into the attributes' own texts, so whatever is kept must be copied with
    // toString while they live.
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
    // Known only after the elements have been passed on; the exception keeps the caller from
    // reaching Finish, so the records of a refused reply are not handed out.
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
        // Reading goes on after a bad number, which counts as 0; only the first one is kept for
        // the message. " 3 " gives 3, while "3a" or a missing attribute fails.
        if (!ok && !failed_) {
            failed_ = true;
            badId_ = text.toString();
        }
        return value;
    }
    // Raised once the whole reply was read and judged, so that a reply that
    // is no XML or refused reports that first.
    void Check() const
    {
        if (failed_)
            throw publish::EWebServerReplyError(QStringLiteral("'%1' is not a valid integer value.").arg(badId_));
    }

private:
    QString badId_;
    // Kept apart from badId_, since the bad text itself may be empty.
    bool failed_ = false;
};

// The terminal list's records: cities, their regions and the regions'
// terminals by nesting alone; element names are not examined and deeper
// elements are ignored.
class TTerminalListReader {
public:
    void Element(int depth, const QXmlStreamAttributes &attributes)
    {
        switch (depth) {
        case 1:
            // Both names hold until the next element of their depth; a depth 3 element lies inside
            // a depth 2 and a depth 1 element, so it finds its own region and city here.
            cityName_ = Value(attributes, "name").toString();
            // Read for its check alone: the number is not kept, but a bad one still fails the
            // list.
            ids_.Read(attributes, "id");
            break;
        case 2:
            regionName_ = Value(attributes, "name").toString();
            ids_.Read(attributes, "id");
            break;
        case 3: {
            TTerminalItem terminal;
            // Passing through a number gives each id one spelling: " 007" becomes "7".
            terminal.TerminalId = QString::number(ids_.Read(attributes, "terminalid"));
            terminal.Mac = Value(attributes, "mac").toString();
            terminal.TerminalName = Value(attributes, "terminalname").toString();
            terminal.RegionName = regionName_;
            terminal.CityName = cityName_;
            // Optional, but when present it must be a whole number too.
            if (attributes.hasAttribute(QLatin1StringView("valid")))
                ids_.Read(attributes, "valid");
            terminal.ImageIndex = DeviceImageIndex(Value(attributes, "devicetype"), Value(attributes, "platformtype"));
            terminals_.push_back(std::move(terminal));
            break;
        }
        default:
            break;
        }
    }
    // Once the reply was judged.
    std::vector<TTerminalItem> Finish()
    {
        ids_.Check();
        return std::move(terminals_);
    }

private:
    std::vector<TTerminalItem> terminals_;
    TIdReader ids_;
    QString cityName_;
    QString regionName_;
};

// The status reply's records: every child of the root is one terminal's
// status, whatever its name.
class TTerminalStatusReader {
public:
    explicit TTerminalStatusReader(size_t expected) { statuses_.reserve(expected); }

    void Element(int depth, const QXmlStreamAttributes &attributes)
    {
        if (depth == 1)
            statuses_.push_back(TTerminalPoll::ReadStatus(Value(attributes, "id"), Value(attributes, "status"),
                                                          Value(attributes, "currentcontent"),
                                                          Value(attributes, "statustext")));
    }
    std::vector<TTerminalStatus> Finish() { return std::move(statuses_); }

private:
    std::vector<TTerminalStatus> statuses_;
};

// The failures of a request step that are dropped silently.
template <typename Step>
TPollStep RunStep(Step step)
{
    // Nothing escapes, so the code after a failed step still runs. Each step stores its records as
    // its last act, so one that throws leaves the result's records as they were.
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
    publish::TWebServerClient client(account_);
    client.TimeLimit = timeLimit_;
    client.StopFlag = stop_;
    TPollResult result;
    result.ListStep = RunStep([&] {
        TTerminalListReader reader;
        client.GetTerminalList([&](int depth, const QXmlStreamAttributes &attributes) { reader.Element(depth, attributes); });
        result.Terminals = reader.Finish();
    });
    // A stop during the list returns whatever the list step left; StatusStep keeps its initial
    // value.
    if (stop_ && stop_->load())
        return result;
    QString idList;
    // Terminals 3, 7 and 12 give "3,7,12".
    for (const TTerminalItem &terminal : result.Terminals) {
        if (!idList.isEmpty())
            idList += QLatin1Char(',');
        idList += terminal.TerminalId;
    }
    result.StatusStep = RunStep([&] {
        TTerminalStatusReader reader(result.Terminals.size());
        client.GetTerminalStatus(idList, [&](int depth, const QXmlStreamAttributes &attributes) {
            reader.Element(depth, attributes);
        });
        result.Statuses = reader.Finish();
    });
    return result;
}

std::vector<TTerminalItem> TTerminalPoll::ParseTerminalList(const QByteArray &reply, const QString &source)
{
    TTerminalListReader reader;
    StreamReply(reply, source, [&](int depth, const QXmlStreamAttributes &attributes) { reader.Element(depth, attributes); });
    return reader.Finish();
}

std::vector<TTerminalStatus> TTerminalPoll::ParseTerminalStatus(const QByteArray &reply, const QString &source,
                                                                size_t expected)
{
    TTerminalStatusReader reader(expected);
    StreamReply(reply, source, [&](int depth, const QXmlStreamAttributes &attributes) { reader.Element(depth, attributes); });
    return reader.Finish();
}

TTerminalStatus TTerminalPoll::ReadStatus(QStringView id, QStringView status, QStringView currentContent,
                                          QStringView statusText)
{
    TTerminalStatus record;
    // The readings are the record's base class, so this assignment fills that part as a whole.
    static_cast<TStatusReadings &>(record) = ParseStatusText(statusText);
    record.Id = id.toString();
    record.OnlineText = TTerminalMonitor::OnlineText(status);
    record.CurrentContent = currentContent.toString();
    return record;
}

}  // namespace monitor
