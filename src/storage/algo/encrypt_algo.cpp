/*
 * Runs a cipher module's EncodeBytes or DecodeBytes over a stream, one buffer at a time, reporting
 * progress as it goes. EncodeData and DecodeData differ only in the flag they hand to CodeStream,
 * which picks the byte routine and the progress event.
 */
#include "storage/algo/encrypt_algo.h"

#include "storage/algo/stream.h"

#include <algorithm>
#include <array>

namespace storage {

void TEncryptAlgo::EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) {
    CodeStream(Source, Dest, DataSize, true);
}

void TEncryptAlgo::DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) {
    CodeStream(Source, Dest, DataSize, false);
}

// The mode and reset members do nothing here; a module with chaining state overrides them.
void TEncryptAlgo::SetMode(std::uint8_t) {}

std::uint8_t TEncryptAlgo::GetMode() const { return 0; }

void TEncryptAlgo::Reset() {}

void TEncryptAlgo::CodeStream(TStream *Source, TStream *Dest, std::int32_t DataSize, bool Encoding) {
    if (Source == nullptr) return;
    if (Dest == nullptr) Dest = Source;
    std::int64_t remaining = DataSize;
    // Only Source is rewound; a separate Dest is written from wherever it stands.
    if (remaining < 0) {
        remaining = Source->GetSize();
        Source->SetPosition(0);
    }
    const std::int64_t total = remaining;
    auto progress = [&](std::int32_t percent) {
        if (Encoding) {
            FireEncodeProgress(percent);
        } else {
            FireDecodeProgress(percent);
        }
    };
    progress(0);

    constexpr std::int64_t chunkSize = 4096;
    std::array<std::uint8_t, chunkSize> buffer{};
    // Both positions are kept here and set again before each read and write, because one stream
    // used for both has a single position that each operation moves.
    std::int64_t readPosition = Source->GetPosition();
    std::int64_t writePosition = Dest->GetPosition();
    try {
        while (remaining > 0) {
            Source->SetPosition(readPosition);
            const std::int64_t n = Source->Read(buffer.data(), std::min(remaining, chunkSize));
            readPosition = Source->GetPosition();
            // A Source that ends early stops the loop without an error.
            if (n <= 0) break;
            const auto count = static_cast<std::int32_t>(n);
            if (Encoding) {
                EncodeBytes(buffer.data(), buffer.data(), count);
            } else {
                DecodeBytes(buffer.data(), buffer.data(), count);
            }
            Dest->SetPosition(writePosition);
            Dest->WriteBuffer(buffer.data(), n);
            writePosition = Dest->GetPosition();
            // remaining still includes this chunk, hence the + n: for 10000 bytes the done counts
            // are 4096, 8192 and 10000.
            progress(ProgressPercent(total - remaining + n, total));
            remaining -= n;
        }
    } catch (...) {
        buffer.fill(0);
        progress(0);
        throw;
    }
    buffer.fill(0);
    progress(0);
}

}  // namespace storage
