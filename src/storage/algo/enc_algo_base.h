// TEncAlgo_Base: adapts a TEncrypt to the engine's cipher-module interface,
// so the file layer selects a cipher by name, gives it a mode and a password
// and codes records, blobs and the header's comments block with it. It owns
// its cipher, which wipes its key material when freed. Each cipher module
// derives from it and only hands its cipher object to this constructor.
#pragma once

#include "storage/algo/encrypt.h"
#include "storage/algo/encrypt_algo.h"

#include <memory>
#include <string>

namespace storage {

class TEncAlgo_Base : public TEncryptAlgo {
public:
    void SetMode(std::uint8_t Value) override;
    std::uint8_t GetMode() const override;
    void SetPassword(const std::string &Value) override;
    void Reset() override;
    void EncodeBytes(const void *Source, void *Dest, std::int32_t Size) override;
    void DecodeBytes(const void *Source, void *Dest, std::int32_t Size) override;

    TEncrypt &GetCipher() const { return *Cipher; }

protected:
    TEncAlgo_Base(void *Owner, std::unique_ptr<TEncrypt> Cipher);

private:
    std::unique_ptr<TEncrypt> Cipher;
};

}  // namespace storage
