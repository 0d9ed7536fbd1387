// The byte layout of a KeelDB database file, written down once for every
// layer that reads or writes it. All integers are little-endian; positions
// are absolute int32 offsets, so a file stays below 2 GiB.
//
//   0     12    identification "KeelDB", zero, version "2.0" zero-padded
//   12    2305  comments area: 257 comment bytes (enciphered when the
//               database is), then 2048 bytes of extra data (never enciphered)
//   2317  472   security block (kSec* offsets)
//   2789  1032  table directory: count, reserved, 256 header positions
//   3821  ...   table headers, tab blocks and record data in append order
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace storage::keelformat {

constexpr char kIdentification[] = "KeelDB";
constexpr char kVersion[] = "2.0";

constexpr std::int32_t kNameSize = 33;  // 32 characters and a zero byte
constexpr std::int32_t kMaxNameLength = 32;

constexpr std::int32_t kIdentSize = 12;
constexpr std::int32_t kVersionPos = 7;
constexpr std::int32_t kCommentsPos = 12;
constexpr std::int32_t kCommentsAreaSize = 2305;
constexpr std::int32_t kCommentSize = 257;
constexpr std::int32_t kMaxCommentLength = 256;
constexpr std::int32_t kExtDataOffset = 257;  // within the comments area
constexpr std::int32_t kExtDataSize = 2048;
constexpr std::int32_t kSecurityPos = 2317;
constexpr std::int32_t kSecuritySize = 472;
constexpr std::int32_t kDirectoryPos = 2789;
constexpr std::int32_t kDirectorySize = 1032;
constexpr std::int32_t kFileHeaderSize = 3821;
constexpr std::int32_t kMaxTables = 256;

// Security block offsets.
constexpr std::int32_t kSecCompressed = 0;
constexpr std::int32_t kSecCompressLevel = 1;
constexpr std::int32_t kSecCompressName = 2;
constexpr std::int32_t kSecEncrypted = 35;
constexpr std::int32_t kSecCipherMode = 36;
constexpr std::int32_t kSecEncryptName = 37;
constexpr std::int32_t kSecCRCVerify = 70;
constexpr std::int32_t kSecFiller = 71;
constexpr std::int32_t kSecFillerSize = 256;
constexpr std::int32_t kSecVerifier = 327;
constexpr std::int32_t kSecVerifierSize = 129;

// Table header.
constexpr std::int32_t kTableHeaderSize = 4821;
constexpr std::int32_t kThRecordTabPos = 33;
constexpr std::int32_t kThRecordCount = 37;
constexpr std::int32_t kThAutoIncCounter = 41;
constexpr std::int32_t kThFieldCount = 45;
constexpr std::int32_t kThFieldEntries = 49;
constexpr std::int32_t kFieldSlots = 96;
constexpr std::int32_t kMaxFields = 95;
constexpr std::int32_t kFieldEntrySize = 43;
constexpr std::int32_t kThIndexCount = 4177;
constexpr std::int32_t kThIndexEntries = 4181;
constexpr std::int32_t kMaxIndexes = 8;
constexpr std::int32_t kIndexEntrySize = 78;
constexpr std::int32_t kMaxIndexFields = 8;

// Field entry offsets.
constexpr std::int32_t kFeType = 33;
constexpr std::int32_t kFeDataSize = 34;
constexpr std::int32_t kFeDataProcessMode = 38;

// Index entry offsets.
constexpr std::int32_t kIeOptions = 33;
constexpr std::int32_t kIeFields = 34;
constexpr std::int32_t kIeTabPos = 66;
constexpr std::int32_t kIeHead = 70;

// Tab blocks.
constexpr std::int32_t kTabEntries = 1024;
constexpr std::int32_t kRecordTabEntrySize = 5;
constexpr std::int32_t kRecordTabBlockSize = 4 + kTabEntries * kRecordTabEntrySize;  // 5124
constexpr std::int32_t kIndexTabEntrySize = 8;
constexpr std::int32_t kIndexTabBlockSize = 4 + kTabEntries * kIndexTabEntrySize;  // 8196

// Blob descriptor and allocation granule.
constexpr std::int32_t kBlobDescriptorSize = 20;
constexpr std::int32_t kBlobGranule = 64;

constexpr std::int32_t kMaxStringSize = 8192;

inline std::int32_t GetInt32(const std::uint8_t *p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

inline void PutInt32(std::uint8_t *p, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// The characters before the first zero byte of a field of Size bytes.
inline std::string GetText(const std::uint8_t *p, std::int32_t size)
{
    const void *zero = std::memchr(p, 0, static_cast<std::size_t>(size));
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t *>(zero) - p)
                                    : static_cast<std::size_t>(size);
    return std::string(reinterpret_cast<const char *>(p), length);
}

// Stores at most MaxLength characters of Text and zero-fills the rest of the
// Size bytes, so the field always ends with a zero byte.
inline void PutText(std::uint8_t *p, std::int32_t size, const std::string &text, std::int32_t maxLength)
{
    std::memset(p, 0, static_cast<std::size_t>(size));
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(maxLength));
    std::memcpy(p, text.data(), length);
}

// Allocation of a blob of the given stored length: the next multiple of 64
// strictly above it.
inline std::int32_t BlobAllocation(std::int32_t storedLength)
{
    return storedLength / kBlobGranule * kBlobGranule + kBlobGranule;
}

}  // namespace storage::keelformat
