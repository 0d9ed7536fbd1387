// The initial P-array and S-boxes of Blowfish (the digits of pi), from which
// every key schedule starts.
#pragma once

#include <cstdint>

namespace storage {

extern const std::uint32_t BlowfishInitialP[18];
extern const std::uint32_t BlowfishInitialS[4][256];

}  // namespace storage
