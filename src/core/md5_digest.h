// MD5 digests (RFC 1321) of texts, streams and byte blocks, and their text
// form. Media files travel in content packages under the name of their digest
// and the management web server checks passwords by digest, so the text form
// is fixed: the 16 bytes in order, two lower-case hexadecimal digits each,
// high nibble first (32 characters).
// A TMD5Context is one running digest; use one per thread.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

class QIODevice;

namespace core {

using TMD5Digest = std::array<std::uint8_t, 16>;

class TMD5Context {
public:
    TMD5Context();
    void Update(const void *data, std::size_t size);
    // The digest of everything passed to Update; the context is spent.
    TMD5Digest Final();

private:
    void Blocks(const std::uint8_t *data, std::size_t count);

    std::uint32_t state_[4];
    std::uint64_t length_ = 0;
    std::uint8_t buffer_[64];
    std::size_t used_ = 0;
};

// Digest of the bytes of an 8-bit text (UTF-8 here, the suite's ANSI code page).
TMD5Digest MD5OfString(const QString &text);
// Digest of the whole content of a stream, read from position 0. Raises
// TDigestError when the stream cannot be read.
TMD5Digest MD5OfStream(QIODevice &stream);
QString MD5DigestToHex(const TMD5Digest &digest);

}  // namespace core
