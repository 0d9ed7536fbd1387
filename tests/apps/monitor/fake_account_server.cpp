/*
 * Plays an account server whose state the test sets and changes while requests come in on the web
 * server's side. Answer sorts a request by its type and builds the reply from the terminals and
 * pictures held at that moment, under one mutex shared with the setters. A stalled request waits
 * on a condition until the destructor sets closing_, and the flags it raises tell the test that it
 * has arrived. ListReply and StatusReply take the mutex themselves, so they must be called without
 * it.
 */
#include "fake_account_server.h"

#include <chrono>
#include <sstream>

#include "publish/escape_xml.h"

namespace testpeers {

namespace {

// The value of attribute Name in the request's "content" document.
std::string AttributeOf(const WebRequest &request, const std::string &name)
{
    // A plain text search: the first match counts, even at the end of a longer attribute name, and
    // the value is returned without undoing XML escapes. With no closing quote, it runs to the end
    // of the content.
    const std::string mark = name + "=\"";
    const size_t at = request.content.find(mark);
    if (at == std::string::npos)
        return {};
    const size_t end = request.content.find('"', at + mark.size());
    return request.content.substr(at + mark.size(), end - at - mark.size());
}

std::string TypeOf(const WebRequest &request)
{
    // Snapshot requests are known by the start of their path; the others carry their type in the
    // content. One without a type gives an empty string, which Answer meets with 400.
    if (request.method == "GET" && request.path.rfind("/snapshot/", 0) == 0)
        return "SNAPSHOT";
    return AttributeOf(request, "type");
}

std::string XmlEscape(const std::string &text)
{
    return publish::EscapeXml(QString::fromStdString(text)).toStdString();
}

}  // namespace

// server_ is declared last, so the mutex, conditions and maps used by the handler exist before it
// and are destroyed after it.
FakeAccountServer::FakeAccountServer() : server_([this](const WebRequest &request) { return Answer(request); }) {}

// Releases the stalled requests before server_ is destroyed. Setting closing_ under the lock keeps
// a request from missing the notification between its check and its wait.
FakeAccountServer::~FakeAccountServer()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    closed_.notify_all();
}

std::vector<WebRequest> FakeAccountServer::Requests(const std::string &type) const
{
    std::vector<WebRequest> matching;
    for (const WebRequest &request : server_.Requests())
        if (TypeOf(request) == type)
            matching.push_back(request);
    return matching;
}

void FakeAccountServer::SetTerminals(std::vector<FakeTerminal> terminals)
{
    std::lock_guard lock(mutex_);
    terminals_ = std::move(terminals);
}

void FakeAccountServer::Change(const std::string &id, const std::function<void(FakeTerminal &)> &change)
{
    // The change runs with the mutex held, so it must not call methods of this server that lock it
    // again: the mutex is not recursive.
    std::lock_guard lock(mutex_);
    for (FakeTerminal &terminal : terminals_)
        if (terminal.id == id)
            change(terminal);
}

void FakeAccountServer::SetPicture(const std::string &path, const std::string &bytes)
{
    std::lock_guard lock(mutex_);
    pictures_[path] = bytes;
}

void FakeAccountServer::StallPicture(const std::string &path)
{
    std::lock_guard lock(mutex_);
    // Holds one path; a further call replaces it.
    stalledPicture_ = path;
}

bool FakeAccountServer::PictureStalled() const
{
    std::lock_guard lock(mutex_);
    return stalled_;
}

void FakeAccountServer::StallStatus()
{
    std::lock_guard lock(mutex_);
    stallStatus_ = true;
}

bool FakeAccountServer::WaitForStalledStatus() const
{
    std::unique_lock lock(mutex_);
    // The condition is checked before waiting, so a request that came before this call returns
    // true at once.
    return stalledStatus_.wait_for(lock, std::chrono::minutes(1), [this] { return statusStalled_; });
}

void FakeAccountServer::SetRefusing(bool refusing)
{
    std::lock_guard lock(mutex_);
    refusing_ = refusing;
}

std::string FakeAccountServer::ListReply() const
{
    std::lock_guard lock(mutex_);
    if (refusing_)
        return "<reply result=\"FAILED\" message=\"Username or password error.\"/>";
    std::ostringstream out;
    out << "<reply result=\"SUCCESS\">";
    std::string city, region;
    bool open = false;
    int cityId = 0, regionId = 0;
    for (const FakeTerminal &t : terminals_) {
        // Only neighbours are grouped: a city that comes back later opens a second element with a
        // new id. Town/North, Town/South, Village/South gives city 1 with regions 1 and 2, then
        // city 2 with region 3.
        if (!open || t.city != city) {
            if (open)
                out << "</region></city>";
            out << "<city name=\"" << XmlEscape(t.city) << "\" id=\"" << ++cityId << "\">";
            out << "<region name=\"" << XmlEscape(t.region) << "\" id=\"" << ++regionId << "\">";
            city = t.city;
            region = t.region;
            open = true;
        } else if (t.region != region) {
            out << "</region><region name=\"" << XmlEscape(t.region) << "\" id=\"" << ++regionId << "\">";
            region = t.region;
        }
        out << "<terminal terminalname=\"" << XmlEscape(t.name) << "\" mac=\"" << XmlEscape(t.mac)
            << "\" terminalid=\"" << t.id << "\" valid=\"1\" devicetype=\"" << t.deviceType << "\" platformtype=\""
            << t.platformType << "\"/>";
    }
    if (open)
        out << "</region></city>";
    out << "</reply>";
    return out.str();
}

std::string FakeAccountServer::StatusReply(const std::string &idList) const
{
    std::lock_guard lock(mutex_);
    if (refusing_)
        return "<reply result=\"FAILED\" message=\"Username or password error.\"/>";
    // Points into terminals_, which stays valid because the lock is held to the end. Of terminals
    // with the same id, the last one counts.
    std::map<std::string, const FakeTerminal *> byId;
    for (const FakeTerminal &t : terminals_)
        byId[t.id] = &t;
    std::ostringstream out;
    out << "<reply result=\"SUCCESS\">";
    std::istringstream ids(idList);
    std::string id;
    // Answers in the order asked and skips unknown ids: "3,9,1" with terminals 1 and 3 gives 3,
    // then 1.
    while (std::getline(ids, id, ',')) {
        const auto found = byId.find(id);
        if (found == byId.end())
            continue;
        const FakeTerminal &t = *found->second;
        out << "<terminal id=\"" << t.id << "\" status=\"" << t.status << "\" currentcontent=\"" << XmlEscape(t.content)
            << "\" statustext=\"" << XmlEscape(t.statusText) << "\" snapshot=\"" << XmlEscape(t.snapshot) << "\"/>";
    }
    out << "</reply>";
    return out.str();
}

WebReply FakeAccountServer::Answer(const WebRequest &request)
{
    const std::string type = TypeOf(request);
    if (type == "GET_TERMINAL_LIST")
        return {200, ListReply()};
    if (type == "GET_TERMINAL_STATUS") {
        std::unique_lock lock(mutex_);
        if (stallStatus_) {
            statusStalled_ = true;
            stalledStatus_.notify_all();
            // Waiting gives the mutex free, so the test can go on using the server meanwhile.
            closed_.wait(lock, [this] { return closing_; });
            return {503, ""};
        }
        // StatusReply locks the same mutex, so keeping it here would block this request for good.
        lock.unlock();
        return {200, StatusReply(AttributeOf(request, "terminalidlist"))};
    }
    if (type == "SNAPSHOT") {
        std::unique_lock lock(mutex_);
        if (request.path == stalledPicture_) {
            stalled_ = true;
            closed_.wait(lock, [this] { return closing_; });
            return {503, ""};
        }
        const auto found = pictures_.find(request.path);
        return found == pictures_.end() ? WebReply{404, "not found"} : WebReply{200, found->second};
    }
    return {400, "<reply result=\"FAILED\"/>"};
}

}  // namespace testpeers
