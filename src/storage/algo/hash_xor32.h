// THash_XOR32: the engine's own 32-bit checksum over little-endian 16-bit
// words (each word xor-ed into the state after a 5-bit left rotation). An
// odd-length input first xors in the word of bytes 0 and 1 and then starts
// the words at byte 1; a single byte counts as the word with a zero high byte.
// Each Update call stands alone. The digest is the state, least significant
// byte first.
#pragma once

#include "storage/algo/hash.h"

#include <cstdint>

namespace storage {

class THash_XOR32 : public THash {
public:
    ~THash_XOR32() override;

    void Start() override;
    void Update(const void *Data, std::int32_t Size) override;
    void Finish() override;
    const std::uint8_t *DigestData() const override { return digest_; }
    std::int32_t DigestSize() const override { return 4; }

protected:
    void StoreState();

    std::uint32_t State = 0;
    std::uint8_t digest_[4] = {};
};

}  // namespace storage
