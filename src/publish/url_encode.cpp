/*
 * Percent-encodes text for a URL query, one byte at a time.
 */
#include "publish/url_encode.h"

namespace publish {

QByteArray UrlEncode(const QByteArray &text, bool spaceAsPlus)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    // Worst case: each byte grows to three characters.
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        // Plain char may be signed; without the cast 0xE9 could be negative and index hex out of
        // range instead of giving "%E9".
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_') {
            encoded += ch;
        } else if (byte == ' ') {
            encoded += spaceAsPlus ? "+" : "%20";
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace publish
