// TEnc_Twofish: Twofish with 16 rounds (the 1998 AES submission), 16-byte
// blocks and keys as little-endian words. Keys of 1 to 32 bytes are padded
// with zero bytes to 16, 24 or 32 bytes (20 bytes become a 192-bit key). The
// key schedule holds the 40 subkeys and then the four key-dependent tables
// that merge the S-boxes with the MDS matrix, so a round is table lookups.
#pragma once

#include "storage/algo/encrypt.h"

namespace storage {

class TEnc_Twofish : public TEncrypt {
public:
    static constexpr TCipherSizes Sizes{16, 32, 4256};

    TEnc_Twofish() : TEncrypt(Sizes) {}

    const char *ClassName() const override { return "TEnc_Twofish"; }
    void EncryptBlock(std::uint8_t *Block) override;
    void DecryptBlock(std::uint8_t *Block) override;
    void Init(const void *Key, std::int32_t Size, const void *IV) override;
};

}  // namespace storage
