// One account of the management web server on 127.0.0.1 for the monitor's
// tests and benchmark: answers "GET_TERMINAL_LIST" with the terminals grouped
// by city and region in their order, "GET_TERMINAL_STATUS" with one element
// per asked id it knows, and GET /snapshot/... with the pictures set.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/fake_web_server.h"

namespace testpeers {

struct FakeTerminal {
    std::string id;
    std::string name;
    std::string mac;
    std::string city = "Town";
    std::string region = "North";
    std::string deviceType = "DORUNPLAYER";
    std::string platformType = "LINUX";
    std::string status = "ONLINE";
    std::string content;
    std::string statusText;
    std::string snapshot;
};

class FakeAccountServer {
public:
    FakeAccountServer();
    ~FakeAccountServer();

    std::string BaseUrl() const { return server_.BaseUrl(); }
    std::vector<WebRequest> Requests() const { return server_.Requests(); }
    // Requests of one type ("GET_TERMINAL_LIST", "GET_TERMINAL_STATUS") or
    // of the snapshot path ("SNAPSHOT").
    std::vector<WebRequest> Requests(const std::string &type) const;

    void SetTerminals(std::vector<FakeTerminal> terminals);
    // Changes one terminal (found by id) under the lock.
    void Change(const std::string &id, const std::function<void(FakeTerminal &)> &change);
    void SetPicture(const std::string &path, const std::string &bytes);
    // The picture at path is never answered: its request waits, sending
    // nothing, until the server is destroyed.
    void StallPicture(const std::string &path);
    // True once the stalled picture was asked for.
    bool PictureStalled() const;
    // The status request is never answered: it waits, sending nothing,
    // until the server is destroyed.
    void StallStatus();
    // Waits until the stalled status request came, for a minute at most;
    // false when it did not.
    bool WaitForStalledStatus() const;
    // Both requests answer result="FAILED".
    void SetRefusing(bool refusing);

    // The replies as the server sends them now.
    std::string ListReply() const;
    std::string StatusReply(const std::string &idList) const;

private:
    WebReply Answer(const WebRequest &request);

    mutable std::mutex mutex_;
    std::vector<FakeTerminal> terminals_;
    std::map<std::string, std::string> pictures_;
    bool refusing_ = false;
    std::string stalledPicture_;
    bool stalled_ = false;
    bool stallStatus_ = false;
    bool statusStalled_ = false;
    bool closing_ = false;
    std::condition_variable closed_;
    mutable std::condition_variable stalledStatus_;
    FakeWebServer server_;
};

}  // namespace testpeers
