/*
 * Wraps the hash classes and the encryption manager in single calls that need no set-up by the
 * caller. The two hash functions pass their input to the shared hash-to-text routines, and the two
 * buffer functions differ only in the direction flag they give to CodeBuffer.
 */
#include "storage/algo/algo_helpers.h"

#include "storage/algo/encrypt_mgr.h"
#include "storage/algo/hash_crc32.h"


namespace storage {

std::string HashText(THashClass HashClass, std::string_view Text, void *Digest) {
    return HashStringToText(HashClass, Digest, Text);
}

std::uint32_t CalcCRC32(const void *Data, std::int32_t Size) {
    // Receives the raw digest; the text form that the call also produces is not used.
    std::uint8_t digest[4];
    HashBufferToText(&NewHash<THash_CRC32>, digest, Data, Size);
    // Joins the bytes with the lowest first, whatever the machine's byte order: 78 56 34 12
    // becomes 0x12345678.
    return static_cast<std::uint32_t>(digest[0]) | (static_cast<std::uint32_t>(digest[1]) << 8) |
           (static_cast<std::uint32_t>(digest[2]) << 16) | (static_cast<std::uint32_t>(digest[3]) << 24);
}

namespace {

void CodeBuffer(void *Data, std::int32_t Size, const std::string &ModuleName,
                const std::string &Password, std::uint8_t Mode, bool Encoding) {
    // A manager per call means that no key or chaining state carries over from one buffer to the
    // next. Coding comes last, so an unknown module name raises its error before Data is changed.
    TEncryptMgr manager(nullptr);
    manager.SelectModule(ModuleName);
    manager.SetMode(Mode);
    manager.SetPassword(Password);
    if (Encoding) {
        // The same pointer is source and destination, so the result replaces the input at the same
        // length.
        manager.EncodeBytes(Data, Data, Size);
    } else {
        manager.DecodeBytes(Data, Data, Size);
    }
}

}  // namespace

void EncryptBuffer(void *Data, std::int32_t Size, const std::string &ModuleName,
                   const std::string &Password, std::uint8_t Mode) {
    CodeBuffer(Data, Size, ModuleName, Password, Mode, true);
}

void DecryptBuffer(void *Data, std::int32_t Size, const std::string &ModuleName,
                   const std::string &Password, std::uint8_t Mode) {
    CodeBuffer(Data, Size, ModuleName, Password, Mode, false);
}

}  // namespace storage
