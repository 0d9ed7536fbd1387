// THash_MD4: MD4 of RFC 1320 (16-byte digest, state words little-endian), and
// the 64-byte block machinery that RIPEMD-160 and SHA reuse: a byte count, a
// block buffer and five state words, Update feeding ProcessBlock a block at a
// time.
#pragma once

#include "storage/algo/hash.h"

#include <cstdint>

namespace storage {

class THash_MD4 : public THash {
public:
    THash_MD4();
    ~THash_MD4() override;

    void Start() override;
    void Update(const void *Data, std::int32_t Size) override;
    void Finish() override;
    const std::uint8_t *DigestData() const override { return digest_; }
    std::int32_t DigestSize() const override { return 16; }

protected:
    // Processes one 64-byte block into State.
    virtual void ProcessBlock(const std::uint8_t *Block);
    // Pads the last block with the bit length (big-endian when BigEndian)
    // and processes it.
    void FinishBlocks(bool BigEndian);
    // The digest bytes: the state words in little-endian order.
    void StoreStateLittleEndian(std::int32_t Words);

    std::uint64_t Count = 0;
    std::uint8_t Buffer[64] = {};
    std::uint32_t State[5] = {};
    std::uint8_t digest_[20] = {};
};

}  // namespace storage
