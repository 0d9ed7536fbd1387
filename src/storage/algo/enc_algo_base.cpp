/*
 * Forwards the module interface to the owned cipher object, which holds the mode, key and chain
 * state; nothing is cached here.
 */
#include "storage/algo/enc_algo_base.h"

#include <utility>

namespace storage {

// In the initializer Cipher names the parameter, which is left null once the member has taken
// ownership.
TEncAlgo_Base::TEncAlgo_Base(void *Owner, std::unique_ptr<TEncrypt> Cipher)
    : TEncryptAlgo(Owner), Cipher(std::move(Cipher)) {}

void TEncAlgo_Base::SetMode(std::uint8_t Value) { Cipher->Mode = Value; }

std::uint8_t TEncAlgo_Base::GetMode() const { return Cipher->Mode; }

void TEncAlgo_Base::SetPassword(const std::string &Value) { Cipher->InitKey(Value, nullptr); }

void TEncAlgo_Base::Reset() { Cipher->RestartChain(); }

void TEncAlgo_Base::EncodeBytes(const void *Source, void *Dest, std::int32_t Size) {
    Cipher->EncryptData(Source, Dest, Size);
}

void TEncAlgo_Base::DecodeBytes(const void *Source, void *Dest, std::int32_t Size) {
    Cipher->DecryptData(Source, Dest, Size);
}

}  // namespace storage
