// A listening socket on 127.0.0.1 with a free port and a thread that serves one
// connection at a time with the given handler, for the test peers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace testpeers {

// Blocking reads and writes on an accepted connection; false once it closed.
class PeerConnection {
public:
    explicit PeerConnection(int socket) : socket_(socket) {}
    bool ReadExact(void *data, size_t size);
    bool ReadSome(std::string &into);
    bool Write(const void *data, size_t size);
    bool Write(const std::string &bytes) { return Write(bytes.data(), bytes.size()); }
    // Reads on until Data holds a whole HTTP request head; HeadEnd is where
    // its closing blank line ("\r\n\r\n") starts. False once it closed first.
    bool ReadHttpHead(std::string &data, size_t &headEnd);
    // Waits up to Milliseconds for bytes, reading and dropping those that
    // came; false once the other side closed.
    bool DropIncoming(int milliseconds);

private:
    int socket_;
};

// The target of an HTTP request line: "GET /a?b HTTP/1.1" -> "/a?b".
std::string HttpRequestTarget(const std::string &requestLine);
// The status line and headers of a reply of ContentLength bytes, after
// which the peer closes the connection.
std::string HttpReplyHead(int status, const std::string &contentType, size_t contentLength);

class LoopbackServer {
public:
    using Handler = std::function<void(PeerConnection &)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    uint16_t Port() const { return port_; }

private:
    void Serve();

    Handler handler_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace testpeers
