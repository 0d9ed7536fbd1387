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

private:
    int socket_;
};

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
