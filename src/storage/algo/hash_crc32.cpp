#include "storage/algo/hash_crc32.h"

#include "storage/algo/word_bytes.h"

#include <array>

namespace storage {

namespace {

// Slicing-by-16 tables of the reflected polynomial EDB88320: table 0 is the
// classic byte table, table k advances a byte k further positions.
using TCrcTables = std::array<std::array<std::uint32_t, 256>, 16>;

constexpr TCrcTables MakeTables() {
    TCrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < 16; ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = t[k - 1][i];
            t[k][i] = (prev >> 8) ^ t[0][prev & 0xFF];
        }
    }
    return t;
}

constexpr TCrcTables tables = MakeTables();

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
    while (left >= 16) {
        const std::uint32_t a = LoadLE32(p) ^ crc;
        const std::uint32_t b = LoadLE32(p + 4);
        const std::uint32_t c = LoadLE32(p + 8);
        const std::uint32_t d = LoadLE32(p + 12);
        crc = tables[15][a & 0xFF] ^ tables[14][(a >> 8) & 0xFF] ^ tables[13][(a >> 16) & 0xFF] ^
              tables[12][a >> 24] ^ tables[11][b & 0xFF] ^ tables[10][(b >> 8) & 0xFF] ^
              tables[9][(b >> 16) & 0xFF] ^ tables[8][b >> 24] ^ tables[7][c & 0xFF] ^
              tables[6][(c >> 8) & 0xFF] ^ tables[5][(c >> 16) & 0xFF] ^ tables[4][c >> 24] ^
              tables[3][d & 0xFF] ^ tables[2][(d >> 8) & 0xFF] ^ tables[1][(d >> 16) & 0xFF] ^
              tables[0][d >> 24];
        p += 16;
        left -= 16;
    }
    while (left-- > 0) crc = tables[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    State = crc;
    StoreState();
}

void THash_CRC32::Finish() {
    State = ~State;
    StoreState();
}

}  // namespace storage
