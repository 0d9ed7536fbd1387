/*
 * Codes 16-byte blocks in 16 rounds with 40 subkeys and four key-dependent tables, all held in the
 * schedule. Init pads the key, derives the subkeys through H and folds the key-dependent S-boxes
 * and the MDS matrix into the tables. The block methods then need only lookups through G0,
 * additions, rotations and xors. They read the schedule without checking it, so Init must come
 * first.
 */
#include "storage/algo/enc_twofish.h"

#include "storage/algo/word_bytes.h"

#include <array>

namespace storage {

namespace {

// The 4-bit tables from which the fixed permutations q0 and q1 are built.
constexpr std::uint8_t Q0T[4][16] = {
    {0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4},
    {0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD},
    {0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1},
    {0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA},
};
constexpr std::uint8_t Q1T[4][16] = {
    {0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5},
    {0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8},
    {0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF},
    {0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA},
};

// Rotates a 4-bit value right by one, so 1 becomes 8; x must be below 16.
constexpr std::uint8_t Ror4(std::uint8_t x) { return static_cast<std::uint8_t>(((x >> 1) | (x << 3)) & 0xF); }

// Two rounds of mixing and substituting the nibbles, using tables 0 and 1, then 2 and 3. For q0
// and x = 0 the first lookups give 8 and E, the second mix gives 6 and F, and the last lookups
// give 9 and A, so the result is A9 hex.
constexpr std::uint8_t Permute(const std::uint8_t (&t)[4][16], std::uint8_t x) {
    std::uint8_t a = x >> 4, b = x & 0xF;
    std::uint8_t a1 = a ^ b;
    // The term with 8 * a comes to 8 for an odd a and to 0 for an even one.
    std::uint8_t b1 = static_cast<std::uint8_t>(a ^ Ror4(b) ^ ((8 * a) & 0xF));
    a = t[0][a1];
    b = t[1][b1];
    a1 = a ^ b;
    b1 = static_cast<std::uint8_t>(a ^ Ror4(b) ^ ((8 * a) & 0xF));
    a = t[2][a1];
    b = t[3][b1];
    return static_cast<std::uint8_t>((b << 4) | a);
}

using TPermutation = std::array<std::uint8_t, 256>;

constexpr TPermutation MakePermutation(const std::uint8_t (&t)[4][16]) {
    TPermutation p{};
    for (int x = 0; x < 256; ++x) p[static_cast<std::size_t>(x)] = Permute(t, static_cast<std::uint8_t>(x));
    return p;
}

// Built at compile time, so the key setup pays only for table reads.
constexpr TPermutation q0 = MakePermutation(Q0T);
constexpr TPermutation q1 = MakePermutation(Q1T);

// Multiplication in GF(2^8) modulo the given polynomial.
constexpr std::uint8_t GfMul(std::uint8_t a, std::uint8_t b, unsigned poly) {
    // Shift-and-add multiplication with xor as the addition; x is reduced as soon as it reaches
    // bit 8. With polynomial 169 hex, 80 times 2 doubles to 100 and reduces to 69.
    unsigned result = 0, x = a;
    for (; b != 0; b >>= 1) {
        if (b & 1) result ^= x;
        x <<= 1;
        if (x & 0x100) x ^= poly;
    }
    return static_cast<std::uint8_t>(result);
}

// Both polynomials include the 100 hex term, so the xor in GfMul also clears the overflow bit.
constexpr unsigned MdsPolynomial = 0x169;
constexpr unsigned RsPolynomial = 0x14D;

constexpr std::uint8_t Mds[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B},
    {0x5B, 0xEF, 0xEF, 0x01},
    {0xEF, 0x5B, 0x01, 0xEF},
    {0xEF, 0x01, 0xEF, 0x5B},
};

constexpr std::uint8_t Rs[4][8] = {
    {0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
    {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
    {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
    {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03},
};

// Column j of the MDS matrix applied to byte y.
std::uint32_t MdsColumn(int j, std::uint8_t y) {
    std::uint32_t word = 0;
    // The product with row i lands in byte i of the word.
    for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(GfMul(Mds[i][j], y, MdsPolynomial)) << (8 * i);
    return word;
}

// The key-dependent S-box of byte position j: the chain of q permutations
// xor-ed with the bytes of the key words L[0..k-1].
std::uint8_t SBox(int j, std::uint8_t y, const std::uint32_t *L, int k) {
    auto byteOf = [](std::uint32_t w, int j) { return static_cast<std::uint8_t>(w >> (8 * j)); };
    // Which permutation each stage applies, by stage (k=4, k>=3, then the
    // three common stages) and byte position.
    static constexpr int stage4[4] = {1, 0, 0, 1};
    static constexpr int stage3[4] = {1, 1, 0, 0};
    static constexpr int stage2[4] = {0, 1, 0, 1};
    static constexpr int stage1[4] = {0, 0, 1, 1};
    static constexpr int stage0[4] = {1, 0, 1, 0};
    auto q = [](int which, std::uint8_t x) { return which == 0 ? q0[x] : q1[x]; };
    // Longer keys add stages in front: k = 2 starts at stage2, k = 3 at stage3 and k = 4 at
    // stage4. Key words are used from the highest index down to L[0], and the final permutation
    // has no key byte after it.
    if (k == 4) y = q(stage4[j], y) ^ byteOf(L[3], j);
    if (k >= 3) y = q(stage3[j], y) ^ byteOf(L[2], j);
    y = q(stage2[j], y) ^ byteOf(L[1], j);
    y = q(stage1[j], y) ^ byteOf(L[0], j);
    return q(stage0[j], y);
}

// Substitutes each byte of x under the key words and xors the four MDS columns, which amounts to
// the matrix product. Only the subkey derivation calls it; block coding uses the prepared tables
// instead.
std::uint32_t H(std::uint32_t x, const std::uint32_t *L, int k) {
    std::uint32_t word = 0;
    for (int j = 0; j < 4; ++j) word ^= MdsColumn(j, SBox(j, static_cast<std::uint8_t>(x >> (8 * j)), L, k));
    return word;
}

// Schedule layout: subkeys at words 0..39, the tables at 40 + 256 j.
constexpr std::size_t TableOffset = 40;

inline std::uint32_t G0(const std::uint32_t *t, std::uint32_t x) {
    // Each table entry already combines the S-box with its MDS column, so one lookup per byte
    // replaces both steps. Callers pass a word rotated left by 8 to get the round's second value.
    return t[x & 0xFF] ^ t[256 + ((x >> 8) & 0xFF)] ^ t[512 + ((x >> 16) & 0xFF)] ^ t[768 + (x >> 24)];
}

}  // namespace

void TEnc_Twofish::Init(const void *Key, std::int32_t Size, const void *IV) {
    BeginInit(Size);
    // Zero bytes complete a short key. The copy needs Size to be at most 32.
    std::uint8_t key[32] = {};
    const auto *bytes = static_cast<const std::uint8_t *>(Key);
    for (std::int32_t i = 0; i < Size; ++i) key[i] = bytes[i];
    // Rounds the size up to 16, 24 or 32 bytes: a 20-byte key counts as 24, giving k = 3, and an
    // empty one as 16 zero bytes.
    const int length = Size <= 16 ? 16 : (Size <= 24 ? 24 : 32);
    const int k = length / 8;

    std::uint32_t even[4] = {}, odd[4] = {}, s[4] = {};
    for (int i = 0; i < k; ++i) {
        // Each 8-byte part of the key supplies one word for the even-numbered H inputs and one for
        // the odd-numbered.
        even[i] = LoadLE32(key + 8 * i);
        odd[i] = LoadLE32(key + 8 * i + 4);
        std::uint32_t word = 0;
        for (int r = 0; r < 4; ++r) {
            std::uint8_t v = 0;
            // Row r of the Rs matrix times the eight key bytes, summed with xor, becomes byte r of
            // the S-box key word.
            for (int c = 0; c < 8; ++c) v ^= GfMul(Rs[r][c], key[8 * i + c], RsPolynomial);
            word |= static_cast<std::uint32_t>(v) << (8 * r);
        }
        // Stored in reverse: with k = 2, the first key part goes to s[1] and so enters SBox before
        // the second.
        s[k - 1 - i] = word;
    }

    std::uint32_t *subkeys = Schedule.data();
    constexpr std::uint32_t rho = 0x01010101;
    for (std::uint32_t i = 0; i < 20; ++i) {
        // Multiplying by rho repeats the number in all four bytes. The largest is 39, so no byte
        // carries into the next.
        const std::uint32_t a = H(2 * i * rho, even, k);
        const std::uint32_t b = Rotl32(H((2 * i + 1) * rho, odd, k), 8);
        subkeys[2 * i] = a + b;
        subkeys[2 * i + 1] = Rotl32(a + 2 * b, 9);
    }
    std::uint32_t *tables = subkeys + TableOffset;
    for (int j = 0; j < 4; ++j) {
        for (int x = 0; x < 256; ++x) {
            // All 256 inputs are worked out once per key, so coding a block never runs SBox or
            // GfMul.
            tables[256 * j + x] = MdsColumn(j, SBox(j, static_cast<std::uint8_t>(x), s, k));
        }
    }
    // These locals hold the key or words derived from it; they are wiped once the schedule no
    // longer needs them.
    SecureZero(key, sizeof key);
    SecureZero(even, sizeof even);
    SecureZero(odd, sizeof odd);
    SecureZero(s, sizeof s);
    EndInit(IV);
}

void TEnc_Twofish::EncryptBlock(std::uint8_t *Block) {
    const std::uint32_t *k = Schedule.data();
    const std::uint32_t *t = k + TableOffset;
    // Subkeys 0 to 3 mask the input and 4 to 7 the output; the rounds use 8 to 39.
    std::uint32_t r0 = LoadLE32(Block) ^ k[0], r1 = LoadLE32(Block + 4) ^ k[1];
    std::uint32_t r2 = LoadLE32(Block + 8) ^ k[2], r3 = LoadLE32(Block + 12) ^ k[3];
    for (int round = 0; round < 16; round += 2) {
        std::uint32_t t0 = G0(t, r0), t1 = G0(t, Rotl32(r1, 8));
        // Here the rotation follows the xor, while for r3 it precedes it; DecryptBlock must mirror
        // this difference.
        r2 = Rotr32(r2 ^ (t0 + t1 + k[2 * round + 8]), 1);
        r3 = Rotl32(r3, 1) ^ (t0 + 2 * t1 + k[2 * round + 9]);
        // The second round of the pass uses the freshly changed r2 and r3 to change r0 and r1, so
        // no swap is needed.
        t0 = G0(t, r2);
        t1 = G0(t, Rotl32(r3, 8));
        r0 = Rotr32(r0 ^ (t0 + t1 + k[2 * round + 10]), 1);
        r1 = Rotl32(r1, 1) ^ (t0 + 2 * t1 + k[2 * round + 11]);
    }
    // r2 and r3 go out first, and DecryptBlock loads them back in that order.
    StoreLE32(Block, r2 ^ k[4]);
    StoreLE32(Block + 4, r3 ^ k[5]);
    StoreLE32(Block + 8, r0 ^ k[6]);
    StoreLE32(Block + 12, r1 ^ k[7]);
}

void TEnc_Twofish::DecryptBlock(std::uint8_t *Block) {
    const std::uint32_t *k = Schedule.data();
    const std::uint32_t *t = k + TableOffset;
    std::uint32_t r2 = LoadLE32(Block) ^ k[4], r3 = LoadLE32(Block + 4) ^ k[5];
    std::uint32_t r0 = LoadLE32(Block + 8) ^ k[6], r1 = LoadLE32(Block + 12) ^ k[7];
    // Passes run from 14 down to 0, so the round subkeys are taken from 39 back to 8.
    for (int round = 14; round >= 0; round -= 2) {
        std::uint32_t t0 = G0(t, r2), t1 = G0(t, Rotl32(r3, 8));
        // Inverts the matching encryption step: r0 is rotated left before the xor because
        // encryption rotated it right afterwards. For r1 both the order and the direction are the
        // other way round.
        r0 = Rotl32(r0, 1) ^ (t0 + t1 + k[2 * round + 10]);
        r1 = Rotr32(r1 ^ (t0 + 2 * t1 + k[2 * round + 11]), 1);
        // r0 and r1 now have the values they had before that round, which are the inputs needed to
        // undo the earlier one.
        t0 = G0(t, r0);
        t1 = G0(t, Rotl32(r1, 8));
        r2 = Rotl32(r2, 1) ^ (t0 + t1 + k[2 * round + 8]);
        r3 = Rotr32(r3 ^ (t0 + 2 * t1 + k[2 * round + 9]), 1);
    }
    // Removing the input mask comes last, since encryption applied it first.
    StoreLE32(Block, r0 ^ k[0]);
    StoreLE32(Block + 4, r1 ^ k[1]);
    StoreLE32(Block + 8, r2 ^ k[2]);
    StoreLE32(Block + 12, r3 ^ k[3]);
}

}  // namespace storage
