#include "storage/algo/hash_sha.h"

#include "storage/algo/word_bytes.h"

namespace storage {

void THash_SHA::Finish() {
    FinishBlocks(true);
    for (int i = 0; i < 5; ++i) StoreBE32(digest_ + 4 * i, State[i]);
}

void THash_SHA::ProcessBlock(const std::uint8_t *Block) {
    std::uint32_t w[80];
    for (int t = 0; t < 16; ++t) w[t] = LoadBE32(Block + 4 * t);
    // SHA-0: the expansion has no one-bit rotation.
    for (int t = 16; t < 80; ++t) w[t] = w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16];

    std::uint32_t a = State[0], b = State[1], c = State[2], d = State[3], e = State[4];
    auto step = [&](std::uint32_t f, std::uint32_t k, std::uint32_t wt) {
        const std::uint32_t temp = Rotl32(a, 5) + f + e + k + wt;
        e = d;
        d = c;
        c = Rotl32(b, 30);
        b = a;
        a = temp;
    };
    for (int t = 0; t < 20; ++t) step((b & c) | (~b & d), 0x5A827999, w[t]);
    for (int t = 20; t < 40; ++t) step(b ^ c ^ d, 0x6ED9EBA1, w[t]);
    for (int t = 40; t < 60; ++t) step((b & c) | (b & d) | (c & d), 0x8F1BBCDC, w[t]);
    for (int t = 60; t < 80; ++t) step(b ^ c ^ d, 0xCA62C1D6, w[t]);
    State[0] += a;
    State[1] += b;
    State[2] += c;
    State[3] += d;
    State[4] += e;
}

}  // namespace storage
