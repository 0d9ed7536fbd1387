// Hexadecimal text <-> bytes for the known-answer tables of the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace algotest {

using TBytes = std::vector<std::uint8_t>;

// Digits are taken in pairs, high digit first, so "1F" gives the one byte 31. A last digit without
// a partner is dropped, and empty text gives no bytes. The text must hold hexadecimal digits only,
// in either case.
inline TBytes FromHex(std::string_view Hex) {
    auto nibble = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
        return static_cast<std::uint8_t>(c - 'A' + 10);
    };
    TBytes bytes;
    for (std::size_t i = 0; i + 1 < Hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>((nibble(Hex[i]) << 4) | nibble(Hex[i + 1])));
    }
    return bytes;
}

inline std::string ToHex(const std::uint8_t *Data, std::size_t Size) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < Size; ++i) {
        // The high half goes first, so byte 10 becomes "0A", which FromHex turns back into 10.
        text.push_back(digits[Data[i] >> 4]);
        text.push_back(digits[Data[i] & 0xF]);
    }
    return text;
}

inline std::string ToHex(const TBytes &Bytes) { return ToHex(Bytes.data(), Bytes.size()); }

// Deterministic pseudo-random bytes.
inline TBytes PatternBytes(std::size_t Size, std::uint32_t Seed) {
    TBytes bytes(Size);
    // Adding 1 gives seed 0 the state 1; from state 0 the shifts below would yield nothing but
    // zeros.
    std::uint32_t x = Seed * 2654435761u + 1;
    for (auto &b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return bytes;
}

}  // namespace algotest
