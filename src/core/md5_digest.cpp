/*
 * Computes MD5 piece by piece: Update cuts the input into 64-byte blocks, Blocks mixes each one
 * into the four words of state_, and Final feeds padding and length through Update before writing
 * the words out. An incomplete block waits in buffer_ between calls, so the way the input is
 * divided does not affect the digest. After Final the padding is part of the state, so another
 * digest needs a new context. The string and stream functions each run one context of their own.
 */
#include "core/md5_digest.h"

#include <QIODevice>
#include <cstring>

#include "core/digest_error.h"

namespace core {

namespace {

// s must lie in 1 to 31, since a shift by 32 is undefined; the steps use 4 to 23.
inline std::uint32_t Rotl(std::uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

// Builds the word from single bytes, so neither alignment nor the machine's byte order matters: 01
// 02 03 04 gives 0x04030201.
inline std::uint32_t Load32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// The four rounds of RFC 1321. G and I are written in the forms that keep
// fewer operations on the dependency chain through `a`.
#define MD5_STEP(f, a, b, c, d, x, t, s) \
    a += f(b, c, d) + (x) + (t);         \
    a = Rotl(a, s) + b

// Takes the bit of y where x is 1 and the bit of z where x is 0.
#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
// The two terms never share a set bit, so the addition cannot carry and equals an OR.
#define MD5_G(x, y, z) (((x) & (z)) + ((y) & ~(z)))
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))

}  // namespace

// The start values are fixed by RFC 1321. buffer_ stays uninitialised because used_ tells how many
// of its bytes count.
TMD5Context::TMD5Context() : state_{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u} {}

// data must hold count * 64 bytes; a count of 0 leaves the state as it was.
void TMD5Context::Blocks(const std::uint8_t *data, std::size_t count)
{
    std::uint32_t a0 = state_[0], b0 = state_[1], c0 = state_[2], d0 = state_[3];
    for (; count > 0; --count, data += 64) {
        std::uint32_t x[16];
        for (int i = 0; i < 16; ++i)
            x[i] = Load32(data + 4 * i);
        std::uint32_t a = a0, b = b0, c = c0, d = d0;

        // Round 1 takes the words in order. Instead of moving values, each step shifts the roles
        // of a, b, c and d by one. Every step depends on the one before, so their order is fixed.
        MD5_STEP(MD5_F, a, b, c, d, x[0], 0xd76aa478, 7);
        MD5_STEP(MD5_F, d, a, b, c, x[1], 0xe8c7b756, 12);
        MD5_STEP(MD5_F, c, d, a, b, x[2], 0x242070db, 17);
        MD5_STEP(MD5_F, b, c, d, a, x[3], 0xc1bdceee, 22);
        MD5_STEP(MD5_F, a, b, c, d, x[4], 0xf57c0faf, 7);
        MD5_STEP(MD5_F, d, a, b, c, x[5], 0x4787c62a, 12);
        MD5_STEP(MD5_F, c, d, a, b, x[6], 0xa8304613, 17);
        MD5_STEP(MD5_F, b, c, d, a, x[7], 0xfd469501, 22);
        MD5_STEP(MD5_F, a, b, c, d, x[8], 0x698098d8, 7);
        MD5_STEP(MD5_F, d, a, b, c, x[9], 0x8b44f7af, 12);
        MD5_STEP(MD5_F, c, d, a, b, x[10], 0xffff5bb1, 17);
        MD5_STEP(MD5_F, b, c, d, a, x[11], 0x895cd7be, 22);
        MD5_STEP(MD5_F, a, b, c, d, x[12], 0x6b901122, 7);
        MD5_STEP(MD5_F, d, a, b, c, x[13], 0xfd987193, 12);
        MD5_STEP(MD5_F, c, d, a, b, x[14], 0xa679438e, 17);
        MD5_STEP(MD5_F, b, c, d, a, x[15], 0x49b40821, 22);

        // Round 2 starts at word 1 and goes on by 5 modulo 16: 1, 6, 11, 0, 5.
        MD5_STEP(MD5_G, a, b, c, d, x[1], 0xf61e2562, 5);
        MD5_STEP(MD5_G, d, a, b, c, x[6], 0xc040b340, 9);
        MD5_STEP(MD5_G, c, d, a, b, x[11], 0x265e5a51, 14);
        MD5_STEP(MD5_G, b, c, d, a, x[0], 0xe9b6c7aa, 20);
        MD5_STEP(MD5_G, a, b, c, d, x[5], 0xd62f105d, 5);
        MD5_STEP(MD5_G, d, a, b, c, x[10], 0x02441453, 9);
        MD5_STEP(MD5_G, c, d, a, b, x[15], 0xd8a1e681, 14);
        MD5_STEP(MD5_G, b, c, d, a, x[4], 0xe7d3fbc8, 20);
        MD5_STEP(MD5_G, a, b, c, d, x[9], 0x21e1cde6, 5);
        MD5_STEP(MD5_G, d, a, b, c, x[14], 0xc33707d6, 9);
        MD5_STEP(MD5_G, c, d, a, b, x[3], 0xf4d50d87, 14);
        MD5_STEP(MD5_G, b, c, d, a, x[8], 0x455a14ed, 20);
        MD5_STEP(MD5_G, a, b, c, d, x[13], 0xa9e3e905, 5);
        MD5_STEP(MD5_G, d, a, b, c, x[2], 0xfcefa3f8, 9);
        MD5_STEP(MD5_G, c, d, a, b, x[7], 0x676f02d9, 14);
        MD5_STEP(MD5_G, b, c, d, a, x[12], 0x8d2a4c8a, 20);

        // Round 3 starts at word 5 and goes on by 3 modulo 16: 5, 8, 11, 14, 1.
        MD5_STEP(MD5_H, a, b, c, d, x[5], 0xfffa3942, 4);
        MD5_STEP(MD5_H, d, a, b, c, x[8], 0x8771f681, 11);
        MD5_STEP(MD5_H, c, d, a, b, x[11], 0x6d9d6122, 16);
        MD5_STEP(MD5_H, b, c, d, a, x[14], 0xfde5380c, 23);
        MD5_STEP(MD5_H, a, b, c, d, x[1], 0xa4beea44, 4);
        MD5_STEP(MD5_H, d, a, b, c, x[4], 0x4bdecfa9, 11);
        MD5_STEP(MD5_H, c, d, a, b, x[7], 0xf6bb4b60, 16);
        MD5_STEP(MD5_H, b, c, d, a, x[10], 0xbebfbc70, 23);
        MD5_STEP(MD5_H, a, b, c, d, x[13], 0x289b7ec6, 4);
        MD5_STEP(MD5_H, d, a, b, c, x[0], 0xeaa127fa, 11);
        MD5_STEP(MD5_H, c, d, a, b, x[3], 0xd4ef3085, 16);
        MD5_STEP(MD5_H, b, c, d, a, x[6], 0x04881d05, 23);
        MD5_STEP(MD5_H, a, b, c, d, x[9], 0xd9d4d039, 4);
        MD5_STEP(MD5_H, d, a, b, c, x[12], 0xe6db99e5, 11);
        MD5_STEP(MD5_H, c, d, a, b, x[15], 0x1fa27cf8, 16);
        MD5_STEP(MD5_H, b, c, d, a, x[2], 0xc4ac5665, 23);

        // Round 4 starts at word 0 and goes on by 7 modulo 16: 0, 7, 14, 5, 12.
        MD5_STEP(MD5_I, a, b, c, d, x[0], 0xf4292244, 6);
        MD5_STEP(MD5_I, d, a, b, c, x[7], 0x432aff97, 10);
        MD5_STEP(MD5_I, c, d, a, b, x[14], 0xab9423a7, 15);
        MD5_STEP(MD5_I, b, c, d, a, x[5], 0xfc93a039, 21);
        MD5_STEP(MD5_I, a, b, c, d, x[12], 0x655b59c3, 6);
        MD5_STEP(MD5_I, d, a, b, c, x[3], 0x8f0ccc92, 10);
        MD5_STEP(MD5_I, c, d, a, b, x[10], 0xffeff47d, 15);
        MD5_STEP(MD5_I, b, c, d, a, x[1], 0x85845dd1, 21);
        MD5_STEP(MD5_I, a, b, c, d, x[8], 0x6fa87e4f, 6);
        MD5_STEP(MD5_I, d, a, b, c, x[15], 0xfe2ce6e0, 10);
        MD5_STEP(MD5_I, c, d, a, b, x[6], 0xa3014314, 15);
        MD5_STEP(MD5_I, b, c, d, a, x[13], 0x4e0811a1, 21);
        MD5_STEP(MD5_I, a, b, c, d, x[4], 0xf7537e82, 6);
        MD5_STEP(MD5_I, d, a, b, c, x[11], 0xbd3af235, 10);
        MD5_STEP(MD5_I, c, d, a, b, x[2], 0x2ad7d2bb, 15);
        MD5_STEP(MD5_I, b, c, d, a, x[9], 0xeb86d391, 21);

        // Adds the values from before the block, which chains the blocks together; the sums are
        // meant to wrap at 32 bits.
        a0 += a;
        b0 += b;
        c0 += c;
        d0 += d;
    }
    state_[0] = a0;
    state_[1] = b0;
    state_[2] = c0;
    state_[3] = d0;
}

void TMD5Context::Update(const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    length_ += size;
    // Completes a started block first. With 60 bytes waiting and 10 arriving, 4 fill the block, it
    // is hashed, and the other 6 end up in buffer_.
    if (used_ > 0) {
        const std::size_t take = std::min(size, sizeof buffer_ - used_);
        std::memcpy(buffer_ + used_, bytes, take);
        used_ += take;
        bytes += take;
        size -= take;
        // The input is used up here; going on would hash a block whose tail holds stale bytes.
        if (used_ < sizeof buffer_)
            return;
        Blocks(buffer_, 1);
        used_ = 0;
    }
    // Whole blocks are hashed straight from the caller's memory: 200 bytes give 3 blocks and leave
    // 8 to keep.
    Blocks(bytes, size / 64);
    bytes += size / 64 * 64;
    size %= 64;
    std::memcpy(buffer_, bytes, size);
    used_ = size;
}

TMD5Digest TMD5Context::Final()
{
    // Taken before the padding goes in, because Update adds that to length_ too.
    const std::uint64_t bits = length_ * 8;
    // The longest tail is 64 bytes of padding plus 8 of length, the first being 0x80 and the rest
    // zero.
    std::uint8_t tail[72] = {0x80};
    // Padding runs up to offset 56 of a block, leaving 8 bytes for the length. With used_ at 3 it
    // is 53, and 3 + 53 + 8 = 64; with used_ at 56 the 0x80 no longer fits before the length, so
    // 64 bytes run into a second block.
    const std::size_t pad = (used_ < 56 ? 56 : 120) - used_;
    for (int i = 0; i < 8; ++i)
        tail[pad + i] = std::uint8_t(bits >> (8 * i));
    // Ends exactly on a block boundary, so state_ now covers all the input.
    Update(tail, pad + 8);
    TMD5Digest digest;
    for (int i = 0; i < 4; ++i) {
        // Each word goes out low byte first: 0x67452301 would become 01 23 45 67.
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = std::uint8_t(state_[i] >> (8 * j));
    }
    return digest;
}

TMD5Digest MD5OfString(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    TMD5Context context;
    context.Update(bytes.constData(), std::size_t(bytes.size()));
    return context.Final();
}

TMD5Digest MD5OfStream(QIODevice &stream)
{
    // Rewinding makes the result independent of the caller's position, which is not restored
    // afterwards. Sequential devices such as sockets cannot seek and end in the exception.
    if (!stream.seek(0))
        throw TDigestError("Error when read stream.");
    TMD5Context context;
    char block[65536];
    for (;;) {
        const qint64 got = stream.read(block, sizeof block);
        if (got < 0)
            throw TDigestError("Error when read stream.");
        if (got == 0)
            break;
        // A read may return less than a full block, so only the bytes received are passed on.
        context.Update(block, std::size_t(got));
    }
    return context.Final();
}

QString MD5DigestToHex(const TMD5Digest &digest)
{
    static const char hex[] = "0123456789abcdef";
    // The loop fills all 32 characters, two per byte, so none stays uninitialised; 0xa7 becomes
    // "a7".
    QString text(32, Qt::Uninitialized);
    for (int i = 0; i < 16; ++i) {
        text[2 * i] = QLatin1Char(hex[digest[i] >> 4]);
        text[2 * i + 1] = QLatin1Char(hex[digest[i] & 15]);
    }
    return text;
}

}  // namespace core
