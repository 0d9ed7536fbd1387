// An HTTP server on 127.0.0.1 for the tests of clients that fetch documents
// (the weather and database players): it records the target of every request
// and answers each one as its Behaviour says at that moment: a canned reply,
// a reply cut off after its headers and part of its body (Slow), no answer at
// all while the connection stays open (Silent), or a connection closed without
// a byte (Missing). Silent and Slow connections are held until Release or the
// peer's destruction. One connection is served at a time.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace testpeers {

class HttpReplyPeer {
public:
    enum class Mode { Reply, Slow, Silent, Missing };
    struct Behaviour {
        Mode mode = Mode::Reply;
        int status = 200;
        std::string contentType = "text/xml";
        std::string body;
    };

    // Answers 200 with an empty body until told otherwise.
    HttpReplyPeer();
    explicit HttpReplyPeer(Behaviour behaviour);
    ~HttpReplyPeer();

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_->Port()); }
    void SetBehaviour(Behaviour behaviour);
    void SetReply(std::string body, int status = 200);
    // The request targets (path and query, as sent), in order.
    std::vector<std::string> Targets() const;
    // How many requests have arrived (also those held).
    size_t RequestCount() const;
    // Ends the connections held now.
    void Release();

private:
    void Serve(PeerConnection &peer);
    void Hold();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Behaviour behaviour_;
    std::vector<std::string> targets_;
    // Counts the Release calls; a held connection ends when it changes.
    unsigned releases_ = 0;
    bool closing_ = false;
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace testpeers
