// The two text forms of a digest. Hexadecimal: two upper-case digits a byte,
// in digest order. Base64-like: standard Base64 alphabet over groups of three
// bytes, but each group stops as soon as all its remaining 6-bit values are
// zero (an all-zero group gives nothing), then "==" or "=" by the byte count
// modulo 3. The database file stores the SHA digest of the password in the
// Base64-like form, so it must come out exactly so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace storage {

std::string DigestToHex(const std::uint8_t *Digest, std::size_t Size);
std::string DigestToBase64Like(const std::uint8_t *Digest, std::size_t Size);

}  // namespace storage
