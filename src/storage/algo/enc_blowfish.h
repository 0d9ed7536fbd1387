// TEnc_Blowfish: Blowfish (16 rounds, P-array and S-boxes from the digits of
// pi), 8-byte blocks as two big-endian words, keys of 1 to 56 bytes. The key
// schedule holds the four 256-word S-boxes and then the 18-word P-array.
#pragma once

#include "storage/algo/encrypt.h"

namespace storage {

class TEnc_Blowfish : public TEncrypt {
public:
    static constexpr TCipherSizes Sizes{8, 56, 4168};

    TEnc_Blowfish() : TEncrypt(Sizes) {}

    const char *ClassName() const override { return "TEnc_Blowfish"; }
    void EncryptBlock(std::uint8_t *Block) override;
    void DecryptBlock(std::uint8_t *Block) override;
    void Init(const void *Key, std::int32_t Size, const void *IV) override;

private:
    void EncryptWords(std::uint32_t &Left, std::uint32_t &Right) const;
};

}  // namespace storage
