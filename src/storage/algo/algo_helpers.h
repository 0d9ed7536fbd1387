// Small helpers that the file and table layers call.
#pragma once

#include "storage/algo/hash.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace storage {

// The digest of Text's bytes in the default text form (Base64-like); when
// Digest is not null the raw digest is copied there too. With THash_SHA this
// is the password verifier of a database file.
std::string HashText(THashClass HashClass, std::string_view Text, void *Digest = nullptr);

// CRC-32 of Size bytes.
std::uint32_t CalcCRC32(const void *Data, std::int32_t Size);

// Codes Size bytes of Data in place with a fresh manager for ModuleName,
// keyed with Password, in the given chaining mode. Unknown names raise
// EDatabaseError.
void EncryptBuffer(void *Data, std::int32_t Size, const std::string &ModuleName,
                   const std::string &Password, std::uint8_t Mode);
void DecryptBuffer(void *Data, std::int32_t Size, const std::string &ModuleName,
                   const std::string &Password, std::uint8_t Mode);

}  // namespace storage
