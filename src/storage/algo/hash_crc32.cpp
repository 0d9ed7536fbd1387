#include "storage/algo/hash_crc32.h"

#include "storage/algo/word_bytes.h"

#include <array>

namespace storage {

namespace {

// The input runs as five interleaved lanes of 8-byte words: each lane keeps a
// CRC of its own words, advanced over the other lanes' bytes by table, so the
// five lanes have no dependency on each other. The last five words fold the
// lanes back into one CRC.
constexpr std::size_t Lanes = 5;
constexpr std::size_t WordBytes = 8;
constexpr std::size_t LaneStride = Lanes * WordBytes;

using TByteTable = std::array<std::uint32_t, 256>;

struct TCrcTables {
    // Shift[s][b]: the CRC contribution of byte b followed by s zero bytes,
    // for the reflected polynomial EDB88320.
    std::array<TByteTable, WordBytes> Word;   // s = 7 - k for byte k of a word
    std::array<TByteTable, WordBytes> Lane;   // s = 7 - k + (Lanes - 1) * 8
};

constexpr TCrcTables MakeTables() {
    constexpr std::size_t shifts = LaneStride;
    std::array<TByteTable, shifts> shift{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        shift[0][i] = c;
    }
    for (std::size_t s = 1; s < shifts; ++s) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = shift[s - 1][i];
            shift[s][i] = (prev >> 8) ^ shift[0][prev & 0xFF];
        }
    }
    TCrcTables t{};
    for (std::size_t k = 0; k < WordBytes; ++k) {
        t.Word[k] = shift[WordBytes - 1 - k];
        t.Lane[k] = shift[WordBytes - 1 - k + (Lanes - 1) * WordBytes];
    }
    return t;
}

constexpr TCrcTables tables = MakeTables();

inline std::uint64_t LoadLE64(const std::uint8_t *p) {
    return static_cast<std::uint64_t>(LoadLE32(p)) | (static_cast<std::uint64_t>(LoadLE32(p + 4)) << 32);
}

inline std::uint32_t Through(const std::array<TByteTable, WordBytes> &t, std::uint64_t x) {
    return t[0][x & 0xFF] ^ t[1][(x >> 8) & 0xFF] ^ t[2][(x >> 16) & 0xFF] ^ t[3][(x >> 24) & 0xFF] ^
           t[4][(x >> 32) & 0xFF] ^ t[5][(x >> 40) & 0xFF] ^ t[6][(x >> 48) & 0xFF] ^ t[7][x >> 56];
}

}  // namespace

void THash_CRC32::Start() {
    State = 0xFFFFFFFFu;
    StoreState();
}

void THash_CRC32::Update(const void *Data, std::int32_t Size) {
    if (Size <= 0) return;
    auto p = static_cast<const std::uint8_t *>(Data);
    std::size_t left = static_cast<std::size_t>(Size);
    std::uint32_t crc = State;
    const std::size_t blocks = left / LaneStride;
    if (blocks > 0) {
        std::uint32_t lane[Lanes] = {crc, 0, 0, 0, 0};
        for (std::size_t i = 1; i < blocks; ++i, p += LaneStride) {
#pragma GCC unroll 5
            for (std::size_t j = 0; j < Lanes; ++j) {
                lane[j] = Through(tables.Lane, lane[j] ^ LoadLE64(p + WordBytes * j));
            }
        }
        crc = 0;
        for (std::size_t j = 0; j < Lanes; ++j) {
            crc = Through(tables.Word, lane[j] ^ crc ^ LoadLE64(p + WordBytes * j));
        }
        p += LaneStride;
        left -= blocks * LaneStride;
    }
    while (left-- > 0) crc = tables.Word[WordBytes - 1][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    State = crc;
    StoreState();
}

void THash_CRC32::Finish() {
    State = ~State;
    StoreState();
}

}  // namespace storage
