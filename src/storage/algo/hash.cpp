/*
 * Turns finished digests into text and offers one-call hashing that creates a hash object, runs
 * Start, Update and Finish, and drops it.
 */
#include "storage/algo/hash.h"

#include "storage/algo/digest_text.h"

#include <cstring>

namespace storage {

std::string THash::DigestAsText(std::int32_t Format) const {
    const std::uint8_t *digest = DigestData();
    const auto size = static_cast<std::size_t>(DigestSize());
    switch (Format) {
    case DigestFormatDefault:
    case DigestFormatBase64:
        return DigestToBase64Like(digest, size);
    case DigestFormatHex:
        return DigestToHex(digest, size);
    default:
        // The explicit size keeps zero bytes inside the digest from ending the text.
        return std::string(reinterpret_cast<const char *>(digest), size);
    }
}

std::string HashStringToText(THashClass HashClass, void *Digest, std::string_view Text) {
    return HashBufferToText(HashClass, Digest, Text.data(), static_cast<std::int32_t>(Text.size()));
}

std::string HashBufferToText(THashClass HashClass, void *Digest, const void *Data, std::int32_t Size) {
    std::unique_ptr<THash> hash = HashClass();
    hash->Start();
    hash->Update(Data, Size);
    hash->Finish();
    if (Digest != nullptr) {
        // Digest must have room for DigestSize bytes; the copy is needed because the hash object
        // dies on return.
        std::memcpy(Digest, hash->DigestData(), static_cast<std::size_t>(hash->DigestSize()));
    }
    return hash->DigestAsText(DigestFormatDefault);
}

}  // namespace storage
