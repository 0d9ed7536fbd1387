// A player on 127.0.0.1 that speaks the upload protocol: it answers the
// information request with its text, a file query with a reply document, and
// every upload frame with a six-byte status reply; it records every frame it
// received, byte for byte, and rebuilds the uploaded files.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace testpeers {

struct PlayerFrame {
    uint8_t command = 0;
    std::string payload;
};

struct ReceivedFile {
    uint8_t kind = 0;
    std::string remoteName;
    std::string bytes;  // empty with DropBodies
    uint64_t size = 0;
};

class FakePlayer {
public:
    explicit FakePlayer(std::string informationText, int positionSize);
    uint16_t Port() const { return server_->Port(); }

    // The reply payload to a file query, given the query's payload.
    std::function<std::string(const std::string &query)> FileQueryReply;
    // Status of the n-th upload frame (0-based) of a connection; 1 accepts.
    std::function<uint8_t(size_t index)> UploadStatus = [](size_t) { return 1; };
    // The six-byte acknowledgement of an upload frame with the given status.
    std::function<std::string(uint8_t status)> UploadReply = [](uint8_t status) {
        return std::string{'\xFF', '\x01', '\x01', '\x00', static_cast<char>(status), '\xFE'};
    };
    // Replaces the whole reply to the information request when set.
    std::string RawInformationReply;
    // Keeps data frames and file bytes out of the record (large uploads);
    // only the files' sizes count.
    bool DropBodies = false;

    std::vector<PlayerFrame> Frames() const;
    std::vector<ReceivedFile> Files() const;

private:
    void Serve(PeerConnection &peer);

    std::string informationText_;
    int positionSize_;
    mutable std::mutex mutex_;
    std::vector<PlayerFrame> frames_;
    std::vector<ReceivedFile> files_;
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace testpeers
