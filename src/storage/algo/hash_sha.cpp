#include "storage/algo/hash_sha.h"

#include "storage/algo/word_bytes.h"

namespace storage {

void THash_SHA::Finish() {
    FinishBlocks(true);
    for (int i = 0; i < 5; ++i) StoreBE32(digest_ + 4 * i, State[i]);
}

namespace {

// One step with the roles of the five working words given by the caller, so
// that five consecutive steps need no moves between them.
#define DORUN_SHA_STEP(a, b, c, d, e, f, k, wt)      \
    do {                                             \
        e += Rotl32(a, 5) + (f) + (k) + (wt);        \
        b = Rotl32(b, 30);                           \
    } while (0)

}  // namespace

void THash_SHA::ProcessBlock(const std::uint8_t *Block) {
    std::uint32_t w[80];
    for (int t = 0; t < 16; ++t) w[t] = LoadBE32(Block + 4 * t);
    // SHA-0: the expansion has no one-bit rotation. Unrolled word by word:
    // a vectorised form stalls on loads of words it has just stored.
#pragma GCC unroll 64
    for (int t = 16; t < 80; ++t) w[t] = w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16];

    std::uint32_t a = State[0], b = State[1], c = State[2], d = State[3], e = State[4];
#define DORUN_SHA_FIVE(F, K, t)                          \
    DORUN_SHA_STEP(a, b, c, d, e, F(b, c, d), K, w[t]);     \
    DORUN_SHA_STEP(e, a, b, c, d, F(a, b, c), K, w[t + 1]); \
    DORUN_SHA_STEP(d, e, a, b, c, F(e, a, b), K, w[t + 2]); \
    DORUN_SHA_STEP(c, d, e, a, b, F(d, e, a), K, w[t + 3]); \
    DORUN_SHA_STEP(b, c, d, e, a, F(c, d, e), K, w[t + 4])
#define DORUN_SHA_CH(x, y, z) (((x) & (y)) | (~(x) & (z)))
#define DORUN_SHA_PARITY(x, y, z) ((x) ^ (y) ^ (z))
#define DORUN_SHA_MAJ(x, y, z) (((x) & (y)) | ((x) & (z)) | ((y) & (z)))
    for (int t = 0; t < 20; t += 5) { DORUN_SHA_FIVE(DORUN_SHA_CH, 0x5A827999u, t); }
    for (int t = 20; t < 40; t += 5) { DORUN_SHA_FIVE(DORUN_SHA_PARITY, 0x6ED9EBA1u, t); }
    for (int t = 40; t < 60; t += 5) { DORUN_SHA_FIVE(DORUN_SHA_MAJ, 0x8F1BBCDCu, t); }
    for (int t = 60; t < 80; t += 5) { DORUN_SHA_FIVE(DORUN_SHA_PARITY, 0xCA62C1D6u, t); }
#undef DORUN_SHA_FIVE
#undef DORUN_SHA_CH
#undef DORUN_SHA_PARITY
#undef DORUN_SHA_MAJ
#undef DORUN_SHA_STEP
    State[0] += a;
    State[1] += b;
    State[2] += c;
    State[3] += d;
    State[4] += e;
}

}  // namespace storage
