// TEncrypt: the common base of the engine's block ciphers. It owns the
// buffers every cipher needs (initial vector, feedback, scratch block, key
// schedule), turns a password into a key through THash_SHA (key = the SHA-0
// digest cut to KeySize; initial vector = the encryption of an all-FF block)
// and runs the block functions over data of any length in one of five
// chaining modes:
//   0 block chaining with accumulated feedback, 1 cipher block chaining,
//   2 8-bit cipher feedback, 3 8-bit output feedback, 4 electronic code book.
// A short tail is coded with E(feedback) in modes 0 and 1 and left plain in
// mode 4. The chaining state runs on from call to call until RestartChain or
// a new key. Coding before a key is installed raises EEncryptException code 3.
// Key material is wiped on every new key and on destruction.
#pragma once

#include "storage/algo/hash.h"
#include "storage/algo/hash_sha.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace storage {

enum TEncryptMode : std::uint8_t {
    cmAccumulatedFeedback = 0,
    cmCBC = 1,
    cmCFB8 = 2,
    cmOFB8 = 3,
    cmECB = 4,
};

// A cipher's sizes in bytes; blocks are at most 32 bytes.
struct TCipherSizes {
    std::int32_t BlockSize;
    std::int32_t KeySize;
    std::int32_t ScheduleSize;
};

class TEncrypt {
public:
    // The only flag with a meaning: a key has been installed.
    static constexpr std::uint32_t FlagInitialized = 1;

    virtual ~TEncrypt();
    TEncrypt(const TEncrypt &) = delete;
    TEncrypt &operator=(const TEncrypt &) = delete;

    // The class name that error messages show ("TEnc_Gost").
    virtual const char *ClassName() const = 0;
    virtual void EncryptBlock(std::uint8_t *Block) = 0;
    virtual void DecryptBlock(std::uint8_t *Block) = 0;
    // Builds the key schedule from Size key bytes (cut to KeySize, negative
    // counts as 0); IV null means the encryption of an all-FF block.
    virtual void Init(const void *Key, std::int32_t Size, const void *IV) = 0;

    void SetFlag(std::uint32_t Flag, bool On);
    bool Initialized() const { return (Flags & FlagInitialized) != 0; }
    void RestartChain();
    void Wipe();
    void InitKey(std::string_view Text, const void *IV);
    void EncryptData(const void *Source, void *Dest, std::int32_t Size);
    void DecryptData(const void *Source, void *Dest, std::int32_t Size);

    std::uint8_t Mode = cmAccumulatedFeedback;
    // Null also means THash_SHA.
    THashClass HashClass = &NewHash<THash_SHA>;
    const std::int32_t KeySize;
    const std::int32_t BlockSize;
    const std::int32_t ScheduleSize;

protected:
    explicit TEncrypt(const TCipherSizes &Sizes);

    void BeginInit(std::int32_t &Size);
    void EndInit(const void *IV);

    std::vector<std::uint8_t> Scratch;
    std::vector<std::uint8_t> InitialVector;
    std::vector<std::uint8_t> Feedback;
    // ScheduleSize bytes as 32-bit words: the cipher's expanded key.
    std::vector<std::uint32_t> Schedule;
    std::uint32_t Flags = 0;

private:
    void Code(const std::uint8_t *Source, std::uint8_t *Dest, std::int32_t Size, bool Encrypting);
    THash &Hasher();

    std::unique_ptr<THash> hashObject_;
};

}  // namespace storage
