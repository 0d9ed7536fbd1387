/*
 * Counts each connection, wakes the threads waiting for that count, then sends bytes until the
 * connection fails or the destructor raises the closing flag.
 */
#include "support/drip_peer.h"

#include <chrono>

namespace testpeers {

DripPeer::DripPeer(std::string head, std::string drip, int intervalMs)
    : head_(std::move(head)), drip_(std::move(drip)), intervalMs_(intervalMs)
{
    server_ = std::make_unique<LoopbackServer>([this](PeerConnection &peer) { Serve(peer); });
}

DripPeer::~DripPeer()
{
    closing_ = true;
    server_.reset();
}

std::string DripPeer::HttpHead() { return HttpReplyHead(200, "text/xml", 1000000000); }

size_t DripPeer::Connections() const
{
    std::lock_guard lock(mutex_);
    return connections_;
}

bool DripPeer::WaitForConnections(size_t count) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::minutes(1), [&] { return connections_ >= count; });
}

void DripPeer::Serve(PeerConnection &peer)
{
    {
        std::lock_guard lock(mutex_);
        ++connections_;
    }
    changed_.notify_all();
    if (!peer.Write(head_))
        return;
    // The index wraps around, so with a drip of 3 bytes step 7 sends byte 1; the drip must not be
    // empty. The closing flag is seen only between bytes.
    for (size_t at = 0; !closing_; ++at) {
        if (!peer.DropIncoming(intervalMs_) || !peer.Write(&drip_[at % drip_.size()], 1))
            return;
    }
}

}  // namespace testpeers
