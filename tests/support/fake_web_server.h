// A management web server on 127.0.0.1: it parses each HTTP request (request
// line, headers, a body of Content-Length bytes), records it with its
// "content" query decoded, and answers with what the test's handler returns.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace testpeers {

struct WebRequest {
    std::string method;
    std::string path;          // before "?"
    std::string rawQuery;      // after "?", as sent
    std::string content;       // the "content" parameter, decoded
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/xml";
};

class FakeWebServer {
public:
    using Handler = std::function<WebReply(const WebRequest &)>;

    explicit FakeWebServer(Handler handler);
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_->Port()); }
    std::vector<WebRequest> Requests() const;
    // Largest body a single request carried.
    size_t LargestBody() const;
    // Keeps bodies out of the record (large uploads); only their size counts.
    bool DropBodies = false;

private:
    void Serve(PeerConnection &peer);

    Handler handler_;
    mutable std::mutex mutex_;
    std::vector<WebRequest> requests_;
    size_t largestBody_ = 0;
    std::unique_ptr<LoopbackServer> server_;
};

// Decodes "%XX" and "+" of a query value.
std::string UrlDecode(const std::string &text);

}  // namespace testpeers
