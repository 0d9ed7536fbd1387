/*
 * Serves canned HTTP replies across two threads. The test's thread sets the behaviour and the
 * release count under one mutex; the server thread copies the behaviour for each request under
 * that mutex and writes without it. Held connections wait on a condition variable that Release and
 * the destructor signal.
 */
#include "support/http_reply_peer.h"

namespace testpeers {

HttpReplyPeer::HttpReplyPeer() : HttpReplyPeer(Behaviour()) {}

HttpReplyPeer::HttpReplyPeer(Behaviour behaviour) : behaviour_(std::move(behaviour))
{
    server_ = std::make_unique<LoopbackServer>([this](PeerConnection &peer) { Serve(peer); });
}

HttpReplyPeer::~HttpReplyPeer()
{
    {
        // The flag must be set before the server is destroyed, as that joins its thread and a
        // handler still waiting in Hold would block the join.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    server_.reset();
}

void HttpReplyPeer::SetBehaviour(Behaviour behaviour)
{
    std::lock_guard lock(mutex_);
    behaviour_ = std::move(behaviour);
}

void HttpReplyPeer::SetReply(std::string body, int status)
{
    Behaviour behaviour;
    behaviour.status = status;
    behaviour.body = std::move(body);
    SetBehaviour(std::move(behaviour));
}

std::vector<std::string> HttpReplyPeer::Targets() const
{
    std::lock_guard lock(mutex_);
    return targets_;
}

size_t HttpReplyPeer::RequestCount() const
{
    std::lock_guard lock(mutex_);
    return targets_.size();
}

void HttpReplyPeer::Release()
{
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    changed_.notify_all();
}

void HttpReplyPeer::Hold()
{
    std::unique_lock lock(mutex_);
    // A Release made before this point is already in the count, so it does not end this wait.
    const unsigned releases = releases_;
    changed_.wait(lock, [&] { return closing_ || releases_ != releases; });
}

void HttpReplyPeer::Serve(PeerConnection &peer)
{
    std::string data;
    size_t headerEnd;
    if (!peer.ReadHttpHead(data, headerEnd))
        return;
    Behaviour behaviour;
    {
        std::lock_guard lock(mutex_);
        targets_.push_back(HttpRequestTarget(data.substr(0, data.find("\r\n"))));
        behaviour = behaviour_;
    }
    const std::string head = HttpReplyHead(behaviour.status, behaviour.contentType, behaviour.body.size());
    switch (behaviour.mode) {
    case Mode::Reply:
        peer.Write(head + behaviour.body);
        break;
    case Mode::Slow:
        // The head still announces the full length: of a 10-byte body 5 bytes are sent, and the
        // client waits for the rest.
        peer.Write(head + behaviour.body.substr(0, behaviour.body.size() / 2));
        Hold();
        break;
    case Mode::Silent:
        Hold();
        break;
    case Mode::Missing:
        break;
    }
}

}  // namespace testpeers
