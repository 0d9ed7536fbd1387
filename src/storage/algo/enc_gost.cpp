/*
 * Codes a block as two little-endian halves in 32 Feistel rounds, each adding a key word and
 * looking the sum up in four tables. The tables are constants built from the S-boxes at compile
 * time, so the key affects only the eight schedule words that Init loads. Encryption and
 * decryption differ just in the order in which they read those words.
 */
#include "storage/algo/enc_gost.h"

#include "storage/algo/word_bytes.h"

#include <array>

namespace storage {

namespace {

// The S-boxes of the GOST R 34.11-94 test parameter set; row i substitutes
// the nibble at bits 4i..4i+3.
constexpr std::uint8_t SBox[8][16] = {
    {0x4, 0xA, 0x9, 0x2, 0xD, 0x8, 0x0, 0xE, 0x6, 0xB, 0x1, 0xC, 0x7, 0xF, 0x5, 0x3},
    {0xE, 0xB, 0x4, 0xC, 0x6, 0xD, 0xF, 0xA, 0x2, 0x3, 0x8, 0x1, 0x0, 0x7, 0x5, 0x9},
    {0x5, 0x8, 0x1, 0xD, 0xA, 0x3, 0x4, 0x2, 0xE, 0xF, 0xC, 0x7, 0x6, 0x0, 0x9, 0xB},
    {0x7, 0xD, 0xA, 0x1, 0x0, 0x8, 0x9, 0xF, 0xE, 0x4, 0x6, 0xC, 0xB, 0x2, 0x5, 0x3},
    {0x6, 0xC, 0x7, 0x1, 0x5, 0xF, 0xD, 0x8, 0x4, 0xA, 0x9, 0xE, 0x0, 0x3, 0xB, 0x2},
    {0x4, 0xB, 0xA, 0x0, 0x7, 0x2, 0x1, 0xD, 0x3, 0x6, 0x8, 0x5, 0x9, 0xC, 0xF, 0xE},
    {0xD, 0xB, 0x4, 0x1, 0x3, 0xF, 0x5, 0x9, 0x0, 0xA, 0xE, 0x7, 0x6, 0x8, 0x2, 0xC},
    {0x1, 0xF, 0xD, 0x0, 0x5, 0x7, 0xA, 0x4, 0x9, 0x2, 0x3, 0xE, 0x6, 0xB, 0x8, 0xC},
};

using TGostTables = std::array<std::array<std::uint32_t, 256>, 4>;

// Table j substitutes byte j of the word through S-boxes 2j and 2j+1 and
// applies the 11-bit rotation, so a round is four lookups.
constexpr TGostTables MakeTables() {
    TGostTables t{};
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::uint32_t x = 0; x < 256; ++x) {
            const std::uint32_t low = SBox[2 * j][x & 0xF];
            const std::uint32_t high = SBox[2 * j + 1][x >> 4];
            // The two nibbles return to their own byte before the rotation. For j = 0 and x = 0,
            // low is 4 and high is E, so value is E4 hex and the entry is 72000 hex.
            const std::uint32_t value = (low | (high << 4)) << (8 * j);
            t[j][x] = (value << 11) | (value >> 21);
        }
    }
    return t;
}

constexpr TGostTables tables = MakeTables();

inline std::uint32_t F(std::uint32_t x) {
    // Each table's results occupy bits that no other table sets, so xor simply joins the four
    // substituted bytes.
    return tables[0][x & 0xFF] ^ tables[1][(x >> 8) & 0xFF] ^ tables[2][(x >> 16) & 0xFF] ^
           tables[3][x >> 24];
}

}  // namespace

void TEnc_Gost::EncryptBlock(std::uint8_t *Block) {
    const std::uint32_t *k = Schedule.data();
    std::uint32_t n1 = LoadLE32(Block), n2 = LoadLE32(Block + 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < 8; i += 2) {
            // The key is added modulo 2^32 through unsigned wraparound. Two rounds a pass update
            // n2 and n1 in turn, which replaces swapping the halves.
            n2 ^= F(n1 + k[i]);
            n1 ^= F(n2 + k[i + 1]);
        }
    }
    // The last eight rounds take the key words from 7 down to 0.
    for (int i = 7; i > 0; i -= 2) {
        n2 ^= F(n1 + k[i]);
        n1 ^= F(n2 + k[i - 1]);
    }
    // n2 is stored first; DecryptBlock loads it as its n1 and can therefore run the same round
    // steps.
    StoreLE32(Block, n2);
    StoreLE32(Block + 4, n1);
}

void TEnc_Gost::DecryptBlock(std::uint8_t *Block) {
    const std::uint32_t *k = Schedule.data();
    std::uint32_t n1 = LoadLE32(Block), n2 = LoadLE32(Block + 4);
    // The reverse of encryption's key order: once forwards here, then three times backwards below.
    for (int i = 0; i < 8; i += 2) {
        n2 ^= F(n1 + k[i]);
        n1 ^= F(n2 + k[i + 1]);
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 7; i > 0; i -= 2) {
            n2 ^= F(n1 + k[i]);
            n1 ^= F(n2 + k[i - 1]);
        }
    }
    StoreLE32(Block, n2);
    StoreLE32(Block + 4, n1);
}

void TEnc_Gost::Init(const void *Key, std::int32_t Size, const void *IV) {
    BeginInit(Size);
    // Zero-filled so that a short key still yields eight defined words. The copy below needs Size
    // to be at most 32.
    std::uint8_t key[32] = {};
    if (Size > 0) {
        const auto *bytes = static_cast<const std::uint8_t *>(Key);
        for (std::int32_t i = 0; i < Size; ++i) key[i] = bytes[i];
    }
    for (int i = 0; i < 8; ++i) Schedule[static_cast<std::size_t>(i)] = LoadLE32(key + 4 * i);
    // The local copy holds the raw key and would otherwise stay on the stack after return.
    SecureZero(key, sizeof key);
    EndInit(IV);
}

}  // namespace storage
