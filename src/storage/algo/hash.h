// THash: the engine's hash family behind one interface: Start, any number of
// Update calls, Finish once; then DigestData, DigestSize and DigestAsText are
// valid until the next Start. A hash object serves one job and zeroes its
// digest when destroyed. THashClass names a hash class the way the engine
// passes one around (NewHash<THash_SHA>).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace storage {

// Digest text formats: 0 the default (which is 64), 16 hexadecimal, 64 the
// Base64-like form; any other number gives the raw digest bytes as a text.
constexpr std::int32_t DigestFormatDefault = 0;
constexpr std::int32_t DigestFormatHex = 16;
constexpr std::int32_t DigestFormatBase64 = 64;

class THash {
public:
    THash() = default;
    virtual ~THash() = default;
    THash(const THash &) = delete;
    THash &operator=(const THash &) = delete;

    virtual void Start() = 0;
    virtual void Update(const void *Data, std::int32_t Size) = 0;
    virtual void Finish() = 0;
    virtual const std::uint8_t *DigestData() const = 0;
    virtual std::int32_t DigestSize() const { return 0; }

    std::string DigestAsText(std::int32_t Format) const;
};

using THashClass = std::unique_ptr<THash> (*)();

template <class T>
std::unique_ptr<THash> NewHash() {
    return std::make_unique<T>();
}

// Hashes the bytes of Text (or Size bytes of Data) with a new object of
// HashClass and answers the digest in the default text form; when Digest is
// not null, DigestSize raw digest bytes are copied there.
std::string HashStringToText(THashClass HashClass, void *Digest, std::string_view Text);
std::string HashBufferToText(THashClass HashClass, void *Digest, const void *Data, std::int32_t Size);

}  // namespace storage
