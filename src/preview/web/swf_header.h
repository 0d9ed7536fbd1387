// The movie length a Flash file's header gives: the frame count over the
// frame rate (8.8 fixed point). The header follows the eight bytes of
// signature, version and file length: as they are in a "FWS" file, deflated
// (zlib) in a "CWS" file, LZMA-packed in a "ZWS" file (after the packed
// length and the five bytes of LZMA properties). Only the header's bytes
// are unpacked; every length is checked before use.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace preview {

struct TSwfHeader {
    // Frames a second times 256.
    std::uint16_t FrameRate = 0;
    std::uint16_t FrameCount = 0;

    // FrameCount / FrameRate in milliseconds, truncated; none for rate 0.
    std::optional<qint64> LengthMilliseconds() const;
};

// The header of a readable SWF file; none for a file that cannot be read,
// has another signature or a damaged header.
std::optional<TSwfHeader> ReadSwfHeader(const QString &FileName);
std::optional<TSwfHeader> ParseSwfHeader(const QByteArray &Start);

}  // namespace preview
