// TEnc_Gost: the block cipher of GOST 28147-89 in its basic form: 32 rounds,
// key words K0..K7 three times forwards and once backwards, the S-boxes of
// the GOST R 34.11-94 test parameter set (merged with the 11-bit rotation
// into four constant tables). Blocks and keys are little-endian words; a key
// of fewer than 32 bytes is completed with zero bytes. The key schedule holds
// the eight key words.
#pragma once

#include "storage/algo/encrypt.h"

namespace storage {

class TEnc_Gost : public TEncrypt {
public:
    static constexpr TCipherSizes Sizes{8, 32, 32};

    TEnc_Gost() : TEncrypt(Sizes) {}

    const char *ClassName() const override { return "TEnc_Gost"; }
    void EncryptBlock(std::uint8_t *Block) override;
    void DecryptBlock(std::uint8_t *Block) override;
    void Init(const void *Key, std::int32_t Size, const void *IV) override;
};

}  // namespace storage
