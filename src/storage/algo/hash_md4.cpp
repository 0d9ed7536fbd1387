/*
 * Computes MD4 over input that arrives in pieces. Update collects bytes into 64-byte blocks for
 * ProcessBlock, which mixes each into State; Finish pads the last block, appends the length and
 * writes State out as the digest. Between calls Buffer holds the Count % 64 bytes not yet
 * processed.
 */
#include "storage/algo/hash_md4.h"

#include "storage/algo/word_bytes.h"

#include <cstring>

namespace storage {

THash_MD4::THash_MD4() { Start(); }

THash_MD4::~THash_MD4() {
    SecureZero(digest_, sizeof digest_);
    SecureZero(State, sizeof State);
    SecureZero(Buffer, sizeof Buffer);
}

void THash_MD4::Start() {
    std::memset(Buffer, 0, sizeof Buffer);
    State[0] = 0x67452301;
    State[1] = 0xEFCDAB89;
    State[2] = 0x98BADCFE;
    State[3] = 0x10325476;
    // The MD4 rounds below neither read nor change this fifth word, and Finish stores only the
    // first four.
    State[4] = 0xC3D2E1F0;
    Count = 0;
}

void THash_MD4::Update(const void *Data, std::int32_t Size) {
    if (Size <= 0) return;
    auto input = static_cast<const std::uint8_t *>(Data);
    std::size_t left = static_cast<std::size_t>(Size);
    std::size_t used = static_cast<std::size_t>(Count % 64);
    Count += left;
    // With 60 bytes waiting and 10 arriving, 4 complete the block and 6 go to the start of Buffer
    // at the end. Whole blocks in between are processed straight from the input.
    if (used != 0) {
        const std::size_t take = left < 64 - used ? left : 64 - used;
        std::memcpy(Buffer + used, input, take);
        input += take;
        left -= take;
        if (used + take < 64) return;
        ProcessBlock(Buffer);
    }
    while (left >= 64) {
        ProcessBlock(input);
        input += 64;
        left -= 64;
    }
    std::memcpy(Buffer, input, left);
}

void THash_MD4::FinishBlocks(bool BigEndian) {
    const std::uint64_t bits = Count * 8;
    std::size_t used = static_cast<std::size_t>(Count % 64);
    Buffer[used++] = 0x80;
    std::memset(Buffer + used, 0, 64 - used);
    // The length needs the last 8 bytes. After 55 bytes the 80 marker makes used 56 and all fits;
    // after 56 bytes it becomes 57, so this block goes out and the length gets a block of its own.
    if (used > 56) {
        ProcessBlock(Buffer);
        std::memset(Buffer, 0, 64);
    }
    for (int i = 0; i < 8; ++i) {
        const auto byte = static_cast<std::uint8_t>(bits >> (8 * i));
        // For a 3-byte message the bit count is 24, so hex 18 lands in byte 56, or in byte 63 when
        // big-endian.
        Buffer[BigEndian ? 63 - i : 56 + i] = byte;
    }
    ProcessBlock(Buffer);
    std::memset(Buffer, 0, sizeof Buffer);
}

void THash_MD4::StoreStateLittleEndian(std::int32_t Words) {
    for (std::int32_t i = 0; i < Words; ++i) StoreLE32(digest_ + 4 * i, State[i]);
}

void THash_MD4::Finish() {
    FinishBlocks(false);
    StoreStateLittleEndian(4);
}

void THash_MD4::ProcessBlock(const std::uint8_t *Block) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadLE32(Block + 4 * i);
    std::uint32_t a = State[0], b = State[1], c = State[2], d = State[3];

    auto f = [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); };
    auto g = [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (x & z) | (y & z); };
    auto h = [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; };

    static constexpr int s1[4] = {3, 7, 11, 19};
    for (int i = 0; i < 16; i += 4) {
        // Each step feeds on the word the step before it has just changed, so the order a, d, c, b
        // must stay.
        a = Rotl32(a + f(b, c, d) + x[i], s1[0]);
        d = Rotl32(d + f(a, b, c) + x[i + 1], s1[1]);
        c = Rotl32(c + f(d, a, b) + x[i + 2], s1[2]);
        b = Rotl32(b + f(c, d, a) + x[i + 3], s1[3]);
    }
    static constexpr int s2[4] = {3, 5, 9, 13};
    for (int i = 0; i < 4; ++i) {
        a = Rotl32(a + g(b, c, d) + x[i] + 0x5A827999, s2[0]);
        d = Rotl32(d + g(a, b, c) + x[i + 4] + 0x5A827999, s2[1]);
        c = Rotl32(c + g(d, a, b) + x[i + 8] + 0x5A827999, s2[2]);
        b = Rotl32(b + g(c, d, a) + x[i + 12] + 0x5A827999, s2[3]);
    }
    static constexpr int s3[4] = {3, 9, 11, 15};
    // Visits the message words as 0, 8, 4, 12, then 2, 10, 6, 14, then 1, 9, 5, 13, then 3, 11, 7,
    // 15.
    static constexpr int order[4] = {0, 2, 1, 3};
    for (int i : order) {
        a = Rotl32(a + h(b, c, d) + x[i] + 0x6ED9EBA1, s3[0]);
        d = Rotl32(d + h(a, b, c) + x[i + 8] + 0x6ED9EBA1, s3[1]);
        c = Rotl32(c + h(d, a, b) + x[i + 4] + 0x6ED9EBA1, s3[2]);
        b = Rotl32(b + h(c, d, a) + x[i + 12] + 0x6ED9EBA1, s3[3]);
    }
    // Adding to the old state, rather than replacing it, chains the blocks and keeps the rounds
    // from being simply run backwards.
    State[0] += a;
    State[1] += b;
    State[2] += c;
    State[3] += d;
}

}  // namespace storage
