/*
 * Compresses each 64-byte block by running two separate lines of 80 steps over the same sixteen
 * message words, then folding both into the running state. The lines start from equal copies of
 * State and differ in word order, rotations, added constants and function order; they meet only at
 * the end of ProcessBlock. Buffering, counting and padding come from the base class, which hands
 * over one block at a time. Finish pads first and then writes out the state.
 */
#include "storage/algo/hash_ripemd160.h"

#include "storage/algo/word_bytes.h"

namespace storage {

namespace {

// Message word order and rotation amounts of the left and right lines.
constexpr int rl[80] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                        7,  4,  13, 1,  10, 6,  15, 3,  12, 0,  9,  5,  2,  14, 11, 8,
                        3,  10, 14, 4,  9,  15, 8,  1,  2,  7,  0,  6,  13, 11, 5,  12,
                        1,  9,  11, 10, 0,  8,  12, 4,  13, 3,  7,  15, 14, 5,  6,  2,
                        4,  0,  5,  9,  7,  12, 2,  10, 14, 1,  3,  8,  11, 6,  15, 13};
constexpr int rr[80] = {5,  14, 7,  0,  9,  2,  11, 4,  13, 6,  15, 8,  1,  10, 3,  12,
                        6,  11, 3,  7,  0,  13, 5,  10, 14, 15, 8,  12, 4,  9,  1,  2,
                        15, 5,  1,  3,  7,  14, 6,  9,  11, 8,  12, 2,  10, 0,  4,  13,
                        8,  6,  4,  1,  3,  11, 15, 0,  5,  12, 2,  13, 9,  7,  10, 14,
                        12, 15, 10, 4,  1,  5,  8,  7,  6,  2,  13, 14, 0,  3,  9,  11};
constexpr int sl[80] = {11, 14, 15, 12, 5,  8,  7,  9,  11, 13, 14, 15, 6,  7,  9,  8,
                        7,  6,  8,  13, 11, 9,  7,  15, 7,  12, 15, 9,  11, 7,  13, 12,
                        11, 13, 6,  7,  14, 9,  13, 15, 14, 8,  13, 6,  5,  12, 7,  5,
                        11, 12, 14, 15, 14, 15, 9,  8,  9,  14, 5,  6,  8,  6,  5,  12,
                        9,  15, 5,  11, 6,  8,  13, 12, 5,  12, 13, 14, 11, 8,  5,  6};
constexpr int sr[80] = {8,  9,  9,  11, 13, 15, 15, 5,  7,  7,  8,  11, 14, 14, 12, 6,
                        9,  13, 15, 7,  12, 8,  9,  11, 7,  7,  12, 7,  6,  15, 13, 11,
                        9,  7,  15, 11, 8,  6,  6,  14, 12, 13, 5,  14, 13, 13, 7,  5,
                        15, 5,  8,  11, 14, 14, 6,  14, 6,  9,  12, 9,  12, 5,  15, 8,
                        8,  5,  12, 9,  12, 5,  14, 6,  8,  13, 6,  5,  15, 13, 11, 11};
constexpr std::uint32_t kl[5] = {0x00000000, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xA953FD4E};
constexpr std::uint32_t kr[5] = {0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x7A6D76E9, 0x00000000};

// The mixing function is picked at compile time, so F must be 0 to 4: for another value no return
// statement would be left.
template <int F>
inline std::uint32_t Fn(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    if constexpr (F == 0) return x ^ y ^ z;
    if constexpr (F == 1) return (x & y) | (~x & z);
    if constexpr (F == 2) return (x | ~y) ^ z;
    if constexpr (F == 3) return (x & z) | (y & ~z);
    if constexpr (F == 4) return x ^ (y | ~z);
}

// Sixteen steps of round R on both lines.
template <int R>
inline void Round(std::uint32_t (&l)[5], std::uint32_t (&r)[5], const std::uint32_t *x) {
#pragma GCC unroll 16
    for (int j = R * 16; j < R * 16 + 16; ++j) {
        // j runs over all 80 steps, so it indexes the tables directly. In round 1 the first step
        // has j = 16: the left line takes x[7] and rotates by 7, the right line takes x[6] and
        // rotates by 9.
        std::uint32_t t = Rotl32(l[0] + Fn<R>(l[1], l[2], l[3]) + x[rl[j]] + kl[R], sl[j]) + l[4];
        l[0] = l[4];
        l[4] = l[3];
        l[3] = Rotl32(l[2], 10);
        l[2] = l[1];
        l[1] = t;
        // The right line uses the functions in reverse order: Fn<4> in round 0, Fn<2> like the
        // left line in round 2, Fn<0> in round 4.
        t = Rotl32(r[0] + Fn<4 - R>(r[1], r[2], r[3]) + x[rr[j]] + kr[R], sr[j]) + r[4];
        r[0] = r[4];
        r[4] = r[3];
        r[3] = Rotl32(r[2], 10);
        r[2] = r[1];
        r[1] = t;
    }
}

}  // namespace

void THash_RipeMD160::Finish() {
    // Padding can process further blocks, so the state is final only after this call.
    FinishBlocks(false);
    StoreStateLittleEndian(5);
}

void THash_RipeMD160::ProcessBlock(const std::uint8_t *Block) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadLE32(Block + 4 * i);
    std::uint32_t l[5] = {State[0], State[1], State[2], State[3], State[4]};
    std::uint32_t r[5] = {State[0], State[1], State[2], State[3], State[4]};
    Round<0>(l, r, x);
    Round<1>(l, r, x);
    Round<2>(l, r, x);
    Round<3>(l, r, x);
    Round<4>(l, r, x);
    // The sums shift the words by one place and cross the lines. t holds the new State[0] because
    // the old one is still needed for State[4].
    const std::uint32_t t = State[1] + l[2] + r[3];
    State[1] = State[2] + l[3] + r[4];
    State[2] = State[3] + l[4] + r[0];
    State[3] = State[4] + l[0] + r[1];
    State[4] = State[0] + l[1] + r[2];
    State[0] = t;
}

}  // namespace storage
