// THash_SHA: the engine's SHA, which is SHA-0 (FIPS 180 as first published:
// the message schedule has no one-bit rotation). 20-byte digest, state words
// big-endian, so the digest bytes are those of the standard. It makes the
// password verifier of a database and the cipher keys.
#pragma once

#include "storage/algo/hash_ripemd160.h"

namespace storage {

class THash_SHA : public THash_RipeMD160 {
public:
    void Finish() override;

protected:
    void ProcessBlock(const std::uint8_t *Block) override;
};

}  // namespace storage
