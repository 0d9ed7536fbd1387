/*
 * Turns digest bytes into text through lookup alphabets, one nibble at a time or in groups of
 * three bytes.
 */
#include "storage/algo/digest_text.h"

namespace storage {

std::string DigestToHex(const std::uint8_t *Digest, std::size_t Size) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(Size * 2);
    for (std::size_t i = 0; i < Size; ++i) {
        text.push_back(digits[Digest[i] >> 4]);
        text.push_back(digits[Digest[i] & 0x0F]);
    }
    return text;
}

std::string DigestToBase64Like(const std::uint8_t *Digest, std::size_t Size) {
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Room for four characters per started group plus padding: 20 bytes reserve 30.
    text.reserve((Size + 2) / 3 * 4 + 2);
    for (std::size_t i = 0; i < Size; i += 3) {
        // Bytes past the end stay zero in group, so the zero test below also ends a short last
        // group.
        std::uint32_t group = static_cast<std::uint32_t>(Digest[i]) << 16;
        if (i + 1 < Size) group |= static_cast<std::uint32_t>(Digest[i + 1]) << 8;
        if (i + 2 < Size) group |= Digest[i + 2];
        // Emit 6-bit values from the most significant one while any value
        // still to come is non-zero.
        for (int shift = 18; shift >= 0; shift -= 6) {
            // Keeps the bits from this 6-bit value downwards. Bytes 41 00 00 (hex) give Q, Q, then
            // rest is 0 and the group ends.
            const std::uint32_t rest = group & ((1u << (shift + 6)) - 1);
            if (rest == 0) break;
            text.push_back(alphabet[(group >> shift) & 0x3F]);
        }
    }
    if (Size % 3 == 1) text += "==";
    if (Size % 3 == 2) text += "=";
    return text;
}

}  // namespace storage
