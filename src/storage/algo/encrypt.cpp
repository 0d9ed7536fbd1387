/*
 * Keeps the key state of a block cipher and runs the derived class's EncryptBlock and DecryptBlock
 * over buffers of any length. BeginInit and EndInit bracket the building of the key schedule: the
 * first clears the old key, the second sets the start of the chain and marks the object ready.
 * InitKey reaches Init with a digest of the text as key. EncryptData and DecryptData both end in
 * Code, which throws until that mark is set and carries Feedback from one call to the next.
 */
#include "storage/algo/encrypt.h"

#include "storage/algo/encrypt_exception.h"
#include "storage/algo/word_bytes.h"

#include <algorithm>
#include <cstring>

namespace storage {

namespace {

constexpr std::int32_t ErrorNotInitialized = 3;
// Bounds the two stack buffers in Code, so a derived cipher's BlockSize must not exceed it.
constexpr std::int32_t LargestBlock = 32;

void XorInto(std::uint8_t *Target, const std::uint8_t *Source, std::int32_t Size) {
    for (std::int32_t i = 0; i < Size; ++i) Target[i] ^= Source[i];
}

}  // namespace

// Schedule is counted in 32-bit words, so a ScheduleSize of 4256 bytes gives 1064 elements.
TEncrypt::TEncrypt(const TCipherSizes &Sizes)
    : KeySize(Sizes.KeySize),
      BlockSize(Sizes.BlockSize),
      ScheduleSize(Sizes.ScheduleSize),
      Scratch(static_cast<std::size_t>(Sizes.BlockSize)),
      InitialVector(static_cast<std::size_t>(Sizes.BlockSize)),
      Feedback(static_cast<std::size_t>(Sizes.BlockSize)),
      Schedule(static_cast<std::size_t>(Sizes.ScheduleSize) / 4) {
    Wipe();
}

TEncrypt::~TEncrypt() {
    Wipe();
    SecureZero(InitialVector.data(), InitialVector.size());
    SecureZero(Feedback.data(), Feedback.size());
}

void TEncrypt::SetFlag(std::uint32_t Flag, bool On) {
    if (On) {
        Flags |= Flag;
    } else {
        Flags &= ~Flag;
    }
}

void TEncrypt::RestartChain() { Feedback = InitialVector; }

// The initial vector is filled with FF, not zero, because EndInit encrypts that very content when
// the caller passes no IV.
void TEncrypt::Wipe() {
    SetFlag(FlagInitialized, false);
    std::fill(InitialVector.begin(), InitialVector.end(), 0xFF);
    std::fill(Feedback.begin(), Feedback.end(), 0xFF);
    SecureZero(Scratch.data(), Scratch.size());
    SecureZero(Schedule.data(), Schedule.size() * sizeof(std::uint32_t));
}

// Size is changed in the caller's variable: with a KeySize of 32, 40 becomes 32 and -1 becomes 0.
// The schedule is zeroed here, so the new one must be built after this call.
void TEncrypt::BeginInit(std::int32_t &Size) {
    SetFlag(FlagInitialized, false);
    Wipe();
    Size = std::clamp(Size, 0, KeySize);
}

// Needs the finished schedule, since a null IV runs EncryptBlock on the FF block that Wipe left. A
// given IV must supply BlockSize bytes.
void TEncrypt::EndInit(const void *IV) {
    if (IV != nullptr) {
        std::memcpy(InitialVector.data(), IV, InitialVector.size());
    } else {
        EncryptBlock(InitialVector.data());
    }
    Feedback = InitialVector;
    SetFlag(FlagInitialized, true);
}

// The hash object is made on first use and kept, so a HashClass assigned after that has no effect
// on this cipher.
THash &TEncrypt::Hasher() {
    if (!hashObject_) hashObject_ = (HashClass != nullptr ? HashClass : &NewHash<THash_SHA>)();
    return *hashObject_;
}

void TEncrypt::InitKey(std::string_view Text, const void *IV) {
    THash &hash = Hasher();
    hash.Start();
    hash.Update(Text.data(), static_cast<std::int32_t>(Text.size()));
    hash.Finish();
    // A 20-byte digest with a KeySize of 32 gives a 20-byte key; with a KeySize of 16 the last 4
    // bytes are dropped.
    const std::int32_t size = std::min(hash.DigestSize(), KeySize);
    Init(hash.DigestData(), size, IV);
    // The digest is the key: leave it enciphered, not in the clear. Its
    // storage belongs to the hash object, which this object owns.
    auto *digest = const_cast<std::uint8_t *>(hash.DigestData());
    EncryptData(digest, digest, hash.DigestSize());
    // Enciphering the digest went through Code and may have moved Feedback; without this the first
    // data would not start from the initial vector.
    RestartChain();
}

void TEncrypt::EncryptData(const void *Source, void *Dest, std::int32_t Size) {
    Code(static_cast<const std::uint8_t *>(Source), static_cast<std::uint8_t *>(Dest), Size, true);
}

void TEncrypt::DecryptData(const void *Source, void *Dest, std::int32_t Size) {
    Code(static_cast<const std::uint8_t *>(Source), static_cast<std::uint8_t *>(Dest), Size, false);
}

void TEncrypt::Code(const std::uint8_t *Source, std::uint8_t *Dest, std::int32_t Size, bool Encrypting) {
    if (!Initialized()) {
        throw EEncryptException(
            std::string(ClassName()) + " is not initialized call Init() or InitKey() before.",
            ErrorNotInitialized);
    }
    Size = std::max(Size, 0);
    const std::int32_t b = BlockSize;
    std::uint8_t *f = Feedback.data();
    std::uint8_t *s = Scratch.data();
    std::uint8_t block[LargestBlock];
    std::uint8_t input[LargestBlock];
    // With 16-byte blocks a Size of 20 gives whole = 16 and tail = 4; a negative Size was raised
    // to 0 and gives 0 for both.
    const std::int32_t whole = Size - Size % b;
    const std::int32_t tail = Size % b;

    // The tail of modes 0 and 1: xor with E(F).
    auto codeTail = [&](bool accumulate) {
        if (tail == 0) return;
        std::memcpy(s, f, static_cast<std::size_t>(b));
        EncryptBlock(s);
        for (std::int32_t i = 0; i < tail; ++i) Dest[whole + i] = Source[whole + i] ^ s[i];
        if (accumulate) XorInto(f, s, b);
    };
    // Modes 2 and 3: one byte at a time from the first byte of E(F).
    auto codeBytes = [&](bool cipherFeedback) {
        // Each byte costs one full block encryption, also when decrypting. The feedback shifts
        // left by one byte and takes the ciphertext byte at its end in mode 2, which is out when
        // encrypting and in when decrypting, or the key stream byte s[0] in mode 3.
        for (std::int32_t i = 0; i < Size; ++i) {
            std::memcpy(s, f, static_cast<std::size_t>(b));
            EncryptBlock(s);
            const std::uint8_t in = Source[i];
            const std::uint8_t out = in ^ s[0];
            Dest[i] = out;
            std::memmove(f, f + 1, static_cast<std::size_t>(b - 1));
            f[b - 1] = cipherFeedback ? (Encrypting ? out : in) : s[0];
        }
    };

    switch (Mode) {
    case cmAccumulatedFeedback:
    case cmCBC: {
        const bool accumulate = Mode == cmAccumulatedFeedback;
        for (std::int32_t at = 0; at < whole; at += b) {
            // The copy keeps the ciphertext for the feedback when decrypting, even if Dest is
            // Source and is overwritten below.
            std::memcpy(input, Source + at, static_cast<std::size_t>(b));
            if (Encrypting) {
                std::memcpy(block, input, static_cast<std::size_t>(b));
                XorInto(block, f, b);
                EncryptBlock(block);
                if (accumulate) {
                    XorInto(f, block, b);
                } else {
                    std::memcpy(f, block, static_cast<std::size_t>(b));
                }
            } else {
                std::memcpy(block, input, static_cast<std::size_t>(b));
                DecryptBlock(block);
                XorInto(block, f, b);
                if (accumulate) {
                    XorInto(f, input, b);
                } else {
                    std::memcpy(f, input, static_cast<std::size_t>(b));
                }
            }
            std::memcpy(Dest + at, block, static_cast<std::size_t>(b));
        }
        codeTail(accumulate);
        break;
    }
    case cmCFB8:
        codeBytes(true);
        break;
    case cmOFB8:
        codeBytes(false);
        break;
    case cmECB:
        for (std::int32_t at = 0; at < whole; at += b) {
            std::memcpy(block, Source + at, static_cast<std::size_t>(b));
            if (Encrypting) {
                EncryptBlock(block);
            } else {
                DecryptBlock(block);
            }
            std::memcpy(Dest + at, block, static_cast<std::size_t>(b));
        }
        if (tail > 0 && Dest != Source) {
            std::memmove(Dest + whole, Source + whole, static_cast<std::size_t>(tail));
        }
        break;
    // Mode is a plain public byte, so other values are possible; they leave Dest and the feedback
    // untouched.
    default:
        break;
    }
    SecureZero(block, sizeof block);
    SecureZero(input, sizeof input);
    SecureZero(s, static_cast<std::size_t>(b));
}

}  // namespace storage
