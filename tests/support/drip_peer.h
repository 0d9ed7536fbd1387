// A peer on 127.0.0.1 that never finishes what it sends: each connection
// gets Head at once, then the bytes of Drip one at a time, round and round,
// one every IntervalMs (sooner while the other side sends), until the other
// side closes or the peer is destroyed. What arrives is read and dropped.
// With HttpHead() it is a web server whose reply never ends; with an empty
// head and a "220-" line an FTP server whose greeting never ends. Each byte
// keeps a stall rule from firing; only a limit on the whole transfer ends it.
// One connection is served at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "support/loopback_server.h"

namespace testpeers {

class DripPeer {
public:
    DripPeer(std::string head, std::string drip, int intervalMs = 20);
    ~DripPeer();

    uint16_t Port() const { return server_->Port(); }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()); }
    // The head of a 200 reply that announces a body of a gigabyte.
    static std::string HttpHead();

    size_t Connections() const;
    // Waits until Count connections have been taken, for a minute at most;
    // false when fewer came.
    bool WaitForConnections(size_t count) const;

private:
    void Serve(PeerConnection &peer);

    const std::string head_;
    const std::string drip_;
    const int intervalMs_;
    std::atomic<bool> closing_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    size_t connections_ = 0;
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace testpeers
