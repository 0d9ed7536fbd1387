/*
 * Keeps a running 32-bit checksum and copies it to the digest after each change, so the digest is
 * current even before Finish.
 */
#include "storage/algo/hash_xor32.h"

#include "storage/algo/word_bytes.h"

namespace storage {

THash_XOR32::~THash_XOR32() {
    SecureZero(digest_, sizeof digest_);
    SecureZero(&State, sizeof State);
}

void THash_XOR32::Start() {
    State = 0;
    StoreState();
}

void THash_XOR32::Update(const void *Data, std::int32_t Size) {
    if (Size <= 0) return;
    auto p = static_cast<const std::uint8_t *>(Data);
    // Bytes 01 02 03 first give 0x0201; rotated that is 0x4020, and xor with 0x0302 gives 0x4322.
    if (Size % 2 != 0) {
        const std::uint32_t high = Size > 1 ? p[1] : 0;
        State ^= p[0] | (high << 8);
        ++p;
    }
    for (std::int32_t i = 0; i < Size / 2; ++i, p += 2) {
        State = Rotl32(State, 5) ^ (p[0] | (static_cast<std::uint32_t>(p[1]) << 8));
    }
    StoreState();
}

void THash_XOR32::Finish() { StoreState(); }

void THash_XOR32::StoreState() { StoreLE32(digest_, State); }

}  // namespace storage
