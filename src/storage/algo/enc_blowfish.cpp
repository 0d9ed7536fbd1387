/*
 * Runs a 16-round Feistel network over two words, with tables that Init derives from the key. Init
 * loads the fixed start tables, mixes the key into the P-array and lets EncryptWords overwrite
 * both, so blocks can be coded only after Init.
 */
#include "storage/algo/enc_blowfish.h"

#include "storage/algo/blowfish_tables.h"
#include "storage/algo/word_bytes.h"

#include <cstring>

namespace storage {

namespace {

// Schedule layout: S-boxes at words 0..1023, P-array at 1024..1041.
constexpr std::size_t POffset = 1024;

inline std::uint32_t F(const std::uint32_t *s, std::uint32_t x) {
    return ((s[x >> 24] + s[256 + ((x >> 16) & 0xFF)]) ^ s[512 + ((x >> 8) & 0xFF)]) + s[768 + (x & 0xFF)];
}

}  // namespace

void TEnc_Blowfish::EncryptWords(std::uint32_t &Left, std::uint32_t &Right) const {
    const std::uint32_t *s = Schedule.data();
    const std::uint32_t *p = s + POffset;
    std::uint32_t l = Left, r = Right;
    // Two rounds a pass with l and r trading roles, so the halves need no swap inside the loop.
    for (int i = 0; i < 16; i += 2) {
        l ^= p[i];
        r ^= F(s, l);
        r ^= p[i + 1];
        l ^= F(s, r);
    }
    // The crossed store accounts for the halves' order after the last round; DecryptBlock expects
    // it.
    Left = r ^ p[17];
    Right = l ^ p[16];
}

void TEnc_Blowfish::EncryptBlock(std::uint8_t *Block) {
    std::uint32_t l = LoadBE32(Block), r = LoadBE32(Block + 4);
    EncryptWords(l, r);
    StoreBE32(Block, l);
    StoreBE32(Block + 4, r);
}

void TEnc_Blowfish::DecryptBlock(std::uint8_t *Block) {
    const std::uint32_t *s = Schedule.data();
    const std::uint32_t *p = s + POffset;
    std::uint32_t l = LoadBE32(Block), r = LoadBE32(Block + 4);
    // The same rounds with the P-array read backwards, 17 down to 2, leaving words 0 and 1 for the
    // end.
    for (int i = 17; i > 1; i -= 2) {
        l ^= p[i];
        r ^= F(s, l);
        r ^= p[i - 1];
        l ^= F(s, r);
    }
    StoreBE32(Block, r ^ p[0]);
    StoreBE32(Block + 4, l ^ p[1]);
}

void TEnc_Blowfish::Init(const void *Key, std::int32_t Size, const void *IV) {
    BeginInit(Size);
    std::uint32_t *s = Schedule.data();
    std::uint32_t *p = s + POffset;
    std::memcpy(s, BlowfishInitialS, sizeof BlowfishInitialS);
    std::memcpy(p, BlowfishInitialP, sizeof BlowfishInitialP);
    if (Size > 0) {
        const auto *key = static_cast<const std::uint8_t *>(Key);
        std::int32_t at = 0;
        for (int i = 0; i < 18; ++i) {
            std::uint32_t word = 0;
            for (int k = 0; k < 4; ++k) {
                // The key repeats until 72 bytes are used: a 3-byte key A B C gives words ABCA,
                // BCAB, CABC and so on.
                word = (word << 8) | key[at];
                at = (at + 1) % Size;
            }
            p[i] ^= word;
        }
    }
    std::uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        // l and r carry over between calls, and each call works with the entries replaced so far,
        // so the order of both loops decides the schedule.
        EncryptWords(l, r);
        p[i] = l;
        p[i + 1] = r;
    }
    for (int i = 0; i < 1024; i += 2) {
        EncryptWords(l, r);
        s[i] = l;
        s[i + 1] = r;
    }
    EndInit(IV);
}

}  // namespace storage
