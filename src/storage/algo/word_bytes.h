// Byte-order loads and stores, rotations and a wipe that the compiler keeps,
// shared by the hash and cipher implementations.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace storage {

inline std::uint32_t LoadLE32(const std::uint8_t *p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint32_t LoadBE32(const std::uint8_t *p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

inline void StoreLE32(std::uint8_t *p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

inline void StoreBE32(std::uint8_t *p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

inline std::uint32_t Rotl32(std::uint32_t v, int n) { return std::rotl(v, n); }
inline std::uint32_t Rotr32(std::uint32_t v, int n) { return std::rotr(v, n); }

// Overwrites Size bytes with zeros in a way the optimiser does not drop.
inline void SecureZero(void *Data, std::size_t Size) {
    volatile auto *p = static_cast<volatile std::uint8_t *>(Data);
    for (std::size_t i = 0; i < Size; ++i) p[i] = 0;
}

}  // namespace storage
