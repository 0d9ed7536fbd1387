/*
 * Handles one HTTP request per call of Serve: it splits the head into request line, query and
 * headers, takes in the body, asks the handler for a reply, records the request and answers. One
 * mutex guards the recorded requests and the largest body; DropBodies is read without it and has
 * to be set before a client connects.
 */
#include "support/fake_web_server.h"

#include <algorithm>
#include <cctype>

namespace testpeers {

std::string UrlDecode(const std::string &text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            // Two characters must follow the percent sign, else it is kept as it stands: "%41+b"
            // becomes "A b", while "a%4" stays the same.
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

FakeWebServer::FakeWebServer(Handler handler) : handler_(std::move(handler))
{
    server_ = std::make_unique<LoopbackServer>([this](PeerConnection &peer) { Serve(peer); });
}

std::vector<WebRequest> FakeWebServer::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t FakeWebServer::LargestBody() const
{
    std::lock_guard lock(mutex_);
    return largestBody_;
}

void FakeWebServer::Serve(PeerConnection &peer)
{
    std::string data;
    size_t headerEnd;
    if (!peer.ReadHttpHead(data, headerEnd))
        return;
    WebRequest request;
    const std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    request.method = requestLine.substr(0, requestLine.find(' '));
    const std::string target = HttpRequestTarget(requestLine);
    const size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) {
        request.rawQuery = target.substr(question + 1);
        // Only a query that starts with this parameter is decoded, and everything after its 8
        // characters counts as the value, any "&" included.
        if (request.rawQuery.rfind("content=", 0) == 0)
            request.content = UrlDecode(request.rawQuery.substr(8));
    }
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        lineEnd = next;
    }
    const size_t length = request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    // Reading the head may already have taken in some of the body; it begins after the four bytes
    // that end the head and counts towards the length.
    std::string body = data.substr(headerEnd + 4);
    size_t received = body.size();
    while (received < length) {
        std::string more;
        if (!peer.ReadSome(more))
            return;
        received += more.size();
        if (!DropBodies)
            body += more;
    }
    if (!DropBodies)
        request.body = body;
    // Called without the lock, so a handler may call Requests(); the current request is not in it
    // yet.
    const WebReply reply = handler_(request);
    {
        std::lock_guard lock(mutex_);
        largestBody_ = std::max(largestBody_, length);
        // Recorded before the reply goes out, so a client that has its answer finds the request
        // here.
        requests_.push_back(request);
    }
    peer.Write(HttpReplyHead(reply.status, reply.contentType, reply.body.size()) + reply.body);
}

}  // namespace testpeers
