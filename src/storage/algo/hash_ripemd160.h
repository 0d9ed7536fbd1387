// THash_RipeMD160: RIPEMD-160 (20-byte digest, state words little-endian).
#pragma once

#include "storage/algo/hash_md4.h"

namespace storage {

class THash_RipeMD160 : public THash_MD4 {
public:
    void Finish() override;
    std::int32_t DigestSize() const override { return 20; }

protected:
    void ProcessBlock(const std::uint8_t *Block) override;
};

}  // namespace storage
