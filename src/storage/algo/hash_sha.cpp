#include "storage/algo/hash_sha.h"

#include "storage/algo/word_bytes.h"

namespace storage {

namespace {

inline std::uint32_t Choose(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); }
inline std::uint32_t Parity(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
inline std::uint32_t Majority(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return (x & y) | (x & z) | (y & z);
}

using TRoundFunction = std::uint32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t);

// One step with the roles of the five working words given by the caller, so
// that five consecutive steps need no moves between them.
template <TRoundFunction F>
inline void Step(std::uint32_t a, std::uint32_t &b, std::uint32_t c, std::uint32_t d, std::uint32_t &e,
                 std::uint32_t k, std::uint32_t wt) {
    e += Rotl32(a, 5) + F(b, c, d) + k + wt;
    b = Rotl32(b, 30);
}

template <TRoundFunction F>
inline void FiveSteps(std::uint32_t &a, std::uint32_t &b, std::uint32_t &c, std::uint32_t &d, std::uint32_t &e,
                      std::uint32_t k, const std::uint32_t *w) {
    Step<F>(a, b, c, d, e, k, w[0]);
    Step<F>(e, a, b, c, d, k, w[1]);
    Step<F>(d, e, a, b, c, k, w[2]);
    Step<F>(c, d, e, a, b, k, w[3]);
    Step<F>(b, c, d, e, a, k, w[4]);
}

}  // namespace

void THash_SHA::Finish() {
    FinishBlocks(true);
    for (int i = 0; i < 5; ++i) StoreBE32(digest_ + 4 * i, State[i]);
}

void THash_SHA::ProcessBlock(const std::uint8_t *Block) {
    std::uint32_t w[80];
    for (int t = 0; t < 16; ++t) w[t] = LoadBE32(Block + 4 * t);
    // SHA-0: the expansion has no one-bit rotation. Unrolled word by word:
    // a vectorised form stalls on loads of words it has just stored.
#pragma GCC unroll 64
    for (int t = 16; t < 80; ++t) w[t] = w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16];

    std::uint32_t a = State[0], b = State[1], c = State[2], d = State[3], e = State[4];
    for (int t = 0; t < 20; t += 5) FiveSteps<Choose>(a, b, c, d, e, 0x5A827999u, w + t);
    for (int t = 20; t < 40; t += 5) FiveSteps<Parity>(a, b, c, d, e, 0x6ED9EBA1u, w + t);
    for (int t = 40; t < 60; t += 5) FiveSteps<Majority>(a, b, c, d, e, 0x8F1BBCDCu, w + t);
    for (int t = 60; t < 80; t += 5) FiveSteps<Parity>(a, b, c, d, e, 0xCA62C1D6u, w + t);
    State[0] += a;
    State[1] += b;
    State[2] += c;
    State[3] += d;
    State[4] += e;
}

}  // namespace storage
