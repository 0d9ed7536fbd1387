/*
 * Reads just enough of a Flash movie's start to learn its frame rate and frame count.
 * ReadSwfHeader takes the first 4096 bytes, ParseSwfHeader picks the unpacker by signature, and
 * ParseHeaderBody decodes the result. The unpackers give at most 21 bytes, and an empty array on
 * failure, which ParseHeaderBody turns into no header.
 */
#include "preview/web/swf_header.h"

#include <QFile>

#include <lzma.h>
#include <zlib.h>

#include <cstdlib>

namespace preview {

namespace {

// The frame rectangle of at most 5 + 4 x 31 bits, then the rate and count.
constexpr int kHeaderBytes = 17 + 4;
// What is read of the file: the packed header never needs more than a
// small multiple of its own size.
constexpr qint64 kReadBytes = 4096;

QByteArray Inflate(const QByteArray &packed)
{
    QByteArray out(kHeaderBytes, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // The input is often cut off and the output has room for 21 bytes only, so stopping before the
    // stream's end is normal: Z_OK and Z_BUF_ERROR are accepted beside Z_STREAM_END.
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const qsizetype produced = out.size() - qsizetype(stream.avail_out);
    inflateEnd(&stream);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return {};
    // Drops the zero bytes inflate did not fill, which would otherwise pass for header data.
    out.truncate(produced);
    return out;
}

// Five bytes of LZMA properties, then the raw LZMA data.
QByteArray UnpackLzma(const QByteArray &packed)
{
    if (packed.size() < 5)
        return {};
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, reinterpret_cast<const uint8_t *>(packed.constData()), 5)
        != LZMA_OK)
        return {};
    lzma_stream stream = LZMA_STREAM_INIT;
    const lzma_ret ready = lzma_raw_decoder(&stream, filters);
    // liblzma allocated the options with malloc and needs them only while the decoder is set up,
    // so they are freed on success and failure alike.
    free(filters[0].options);
    if (ready != LZMA_OK)
        return {};
    QByteArray out(kHeaderBytes, '\0');
    stream.next_in = reinterpret_cast<const uint8_t *>(packed.constData()) + 5;
    stream.avail_in = size_t(packed.size() - 5);
    stream.next_out = reinterpret_cast<uint8_t *>(out.data());
    stream.avail_out = size_t(out.size());
    lzma_ret result;
    do
        result = lzma_code(&stream, LZMA_RUN);
    while (result == LZMA_OK && stream.avail_out > 0 && stream.avail_in > 0);
    const qsizetype produced = out.size() - qsizetype(stream.avail_out);
    lzma_end(&stream);
    if (result != LZMA_OK && result != LZMA_STREAM_END && result != LZMA_BUF_ERROR)
        return {};
    out.truncate(produced);
    return out;
}

std::optional<TSwfHeader> ParseHeaderBody(const QByteArray &body)
{
    if (body.isEmpty())
        return std::nullopt;
    const int bits = std::uint8_t(body[0]) >> 3;
    // A 5-bit width and four fields of that width, rounded up to bytes: width 15 gives (5 + 60 +
    // 7) / 8 = 9, so the rate is in bytes 9 and 10 and the count in 11 and 12, low byte first.
    const int rectBytes = (5 + 4 * bits + 7) / 8;
    if (body.size() < rectBytes + 4)
        return std::nullopt;
    const auto byte = [&](int i) { return std::uint16_t(std::uint8_t(body[rectBytes + i])); };
    TSwfHeader header;
    header.FrameRate = std::uint16_t(byte(0) | byte(1) << 8);
    header.FrameCount = std::uint16_t(byte(2) | byte(3) << 8);
    return header;
}

}  // namespace

std::optional<qint64> TSwfHeader::LengthMilliseconds() const
{
    if (FrameRate == 0)
        return std::nullopt;
    // The product can pass 32 bits, hence qint64. 240 frames at 24 a second (rate 6144) give 240 *
    // 256000 / 6144 = 10000 ms.
    return qint64(FrameCount) * 256000 / FrameRate;
}

std::optional<TSwfHeader> ParseSwfHeader(const QByteArray &Start)
{
    if (Start.size() < 8)
        return std::nullopt;
    const QByteArray signature = Start.left(3);
    if (signature == "FWS")
        return ParseHeaderBody(Start.mid(8, kHeaderBytes));
    if (signature == "CWS")
        return ParseHeaderBody(Inflate(Start.mid(8)));
    if (signature == "ZWS")
        return ParseHeaderBody(UnpackLzma(Start.mid(12)));  // after the packed length
    return std::nullopt;
}

std::optional<TSwfHeader> ReadSwfHeader(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseSwfHeader(file.read(kReadBytes));
}

}  // namespace preview
