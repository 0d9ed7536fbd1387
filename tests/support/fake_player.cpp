/*
 * Plays the receiving end of the upload protocol. Serve reads one frame at a time, records it and
 * answers by command; a malformed frame, an unknown command or misplaced data ends the connection.
 * The mutex guards only the recorded frames and files, so the public hooks have to be set before a
 * client connects.
 */
#include "support/fake_player.h"

namespace testpeers {

namespace {

// Layout: 0xFF, command, payload length with the low byte first, payload, 0xFE. A payload of 300
// bytes gives the length bytes 0x2C 0x01; two bytes hold at most 65535.
std::string Frame(uint8_t command, const std::string &payload)
{
    std::string frame;
    frame += '\xFF';
    frame += static_cast<char>(command);
    frame += static_cast<char>(payload.size() & 0xFF);
    frame += static_cast<char>((payload.size() >> 8) & 0xFF);
    frame += payload;
    frame += '\xFE';
    return frame;
}

uint64_t LittleEndian(const std::string &bytes, size_t offset, int size)
{
    uint64_t value = 0;
    // Starts at the highest byte: 0x2C 0x01 gives 1, then 1 * 256 + 44 = 300. The cast keeps bytes
    // above 0x7F from being sign-extended.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

}  // namespace

FakePlayer::FakePlayer(std::string informationText, int positionSize)
    : informationText_(std::move(informationText)), positionSize_(positionSize)
{
    server_ = std::make_unique<LoopbackServer>([this](PeerConnection &peer) { Serve(peer); });
}

std::vector<PlayerFrame> FakePlayer::Frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

std::vector<ReceivedFile> FakePlayer::Files() const
{
    std::lock_guard lock(mutex_);
    return files_;
}

void FakePlayer::Serve(PeerConnection &peer)
{
    size_t uploadIndex = 0;
    ReceivedFile current;
    // Two position values act as markers: all 0xFF opens a file, 0xFE followed by 0xFF closes it.
    // Other values are offsets.
    const std::string begin(positionSize_, '\xFF');
    std::string finish(positionSize_, '\xFF');
    finish[0] = '\xFE';
    for (;;) {
        uint8_t header[4];
        if (!peer.ReadExact(header, 4) || header[0] != 0xFF)
            return;
        PlayerFrame frame;
        frame.command = header[1];
        frame.payload.resize(header[2] | (header[3] << 8));
        uint8_t end = 0;
        if (!peer.ReadExact(frame.payload.data(), frame.payload.size()) || !peer.ReadExact(&end, 1) || end != 0xFE)
            return;
        const bool data = frame.command == 1 && frame.payload.size() > static_cast<size_t>(positionSize_)
                          && frame.payload.compare(0, positionSize_, finish) != 0;
        if (!DropBodies || !data) {
            std::lock_guard lock(mutex_);
            frames_.push_back(frame);
        }
        if (frame.command == 0) {
            peer.Write(RawInformationReply.empty() ? Frame(0, informationText_) : RawInformationReply);
        } else if (frame.command == 5) {
            peer.Write(Frame(5, FileQueryReply ? FileQueryReply(frame.payload) : "<files/>"));
        } else if (frame.command == 1) {
            const std::string position = frame.payload.substr(0, positionSize_);
            if (position == begin) {
                current = ReceivedFile();
            } else if (position == finish) {
                current.kind = static_cast<uint8_t>(frame.payload[positionSize_]);
                current.remoteName = frame.payload.substr(positionSize_ + 1);
                std::lock_guard lock(mutex_);
                files_.push_back(current);
            } else {
                const uint64_t offset = LittleEndian(frame.payload, 0, positionSize_);
                // Data must arrive without gaps or repeats: after 1000 bytes the next position has
                // to be 1000.
                if (offset != current.size)
                    return;
                current.size += frame.payload.size() - positionSize_;
                if (!DropBodies)
                    current.bytes.append(frame.payload, positionSize_);
            }
            // Begin and finish frames take an index too, so the first data frame after a begin
            // frame at 0 has index 1.
            peer.Write(UploadReply(UploadStatus(uploadIndex++)));
        } else {
            return;
        }
    }
}

}  // namespace testpeers
