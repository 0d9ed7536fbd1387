/*
 * Compares the raw block functions of the ciphers with outside references: fixed published vectors
 * and libgcrypt. Everything runs on whole blocks without chaining, so a difference points to the
 * key schedule or the block function and not to a mode. The parameterised tests take a factory
 * from a case table and build a fresh cipher for each check. Two further tests fix what happens to
 * keys that are shorter or longer than a cipher's own sizes.
 */
#include "storage/algo/enc_blowfish.h"
#include "storage/algo/enc_gost.h"
#include "storage/algo/enc_twofish.h"

#include "test_bytes.h"

#include <gcrypt.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace storage;
using namespace algotest;

namespace {

using TCipherFactory = std::function<std::unique_ptr<TEncrypt>()>;

// Gives a case table a way to build a new T per test, since the table itself is copied and cannot
// hold a unique_ptr.
template <class T>
TCipherFactory Factory() {
    return [] { return std::make_unique<T>(); };
}

// Key and texts are hex strings. Cipher is compared as text with the output of ToHex, so it must
// be written in the same letter case.
struct TVectorCase {
    const char *Name;
    TCipherFactory Create;
    const char *Key;
    const char *Plain;
    const char *Cipher;
};

class CipherVectors : public testing::TestWithParam<TVectorCase> {};

// Keyed with the raw test key and run in electronic code book mode over whole
// blocks, each cipher meets its published vectors both ways.
TEST_P(CipherVectors, MeetsPublishedVectorInCodeBookMode) {
    const TVectorCase &c = GetParam();
    auto cipher = c.Create();
    const TBytes key = FromHex(c.Key);
    // The raw bytes go in as the key, without the password hashing of InitKey. The vector is null
    // because code book mode does not use one.
    cipher->Init(key.data(), static_cast<std::int32_t>(key.size()), nullptr);
    cipher->Mode = cmECB;
    const TBytes plain = FromHex(c.Plain);
    TBytes coded(plain.size());
    cipher->EncryptData(plain.data(), coded.data(), static_cast<std::int32_t>(plain.size()));
    EXPECT_EQ(ToHex(coded), c.Cipher);
    TBytes back(plain.size());
    // The same object can decode at once, as code book mode has no chain to restart.
    cipher->DecryptData(coded.data(), back.data(), static_cast<std::int32_t>(coded.size()));
    EXPECT_EQ(back, plain);
}

// Blowfish: Eric Young's test set and Schneier's variable-key vector.
// Twofish: the known answers of the 1998 submission (128, 192 and 256-bit keys).
INSTANTIATE_TEST_SUITE_P(
    Standard, CipherVectors,
    testing::Values(
        TVectorCase{"BlowfishZero", Factory<TEnc_Blowfish>(), "0000000000000000", "0000000000000000", "4EF997456198DD78"},
        TVectorCase{"BlowfishOnes", Factory<TEnc_Blowfish>(), "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        TVectorCase{"BlowfishKey3", Factory<TEnc_Blowfish>(), "3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        TVectorCase{"BlowfishFedc", Factory<TEnc_Blowfish>(), "FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        TVectorCase{"BlowfishAlphabetKey", Factory<TEnc_Blowfish>(),
                    "6162636465666768696A6B6C6D6E6F707172737475767778797A", "424C4F5746495348", "324ED0FEF413A203"},
        TVectorCase{"Twofish128", Factory<TEnc_Twofish>(), "00000000000000000000000000000000",
                    "00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
        TVectorCase{"Twofish192", Factory<TEnc_Twofish>(), "0123456789ABCDEFFEDCBA98765432100011223344556677",
                    "00000000000000000000000000000000", "CFD1D2E5A9BE9CDF501F13B892BD2248"},
        TVectorCase{"Twofish256", Factory<TEnc_Twofish>(),
                    "0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF",
                    "00000000000000000000000000000000", "37527BE0052334B89F0CFCCAE87CFA20"}),
    [](const testing::TestParamInfo<TVectorCase> &info) { return std::string(info.param.Name); });

// libgcrypt as the reference for random keys and blocks.
class GcryptReference {
public:
    // Opens and keys a libgcrypt cipher. Failures are reported with EXPECT because the ASSERT
    // macros return from the function, which a constructor does not allow.
    GcryptReference(int Algorithm, const TBytes &Key, const char *SBox = nullptr) {
        // A static local is initialised once per process, however many references are built.
        // libgcrypt wants the version check before other calls and the finished mark at the end of
        // its set-up.
        static const bool ready = [] {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
            return true;
        }();
        (void)ready;
        EXPECT_EQ(gcry_cipher_open(&handle_, Algorithm, GCRY_CIPHER_MODE_ECB, 0), 0u);
        // The S-box set is chosen before the key is set. For the other ciphers the name is null
        // and the step is skipped.
        if (SBox != nullptr) {
            EXPECT_EQ(gcry_cipher_ctl(handle_, GCRYCTL_SET_SBOX, const_cast<char *>(SBox), 0), 0u);
        }
        EXPECT_EQ(gcry_cipher_setkey(handle_, Key.data(), Key.size()), 0u);
    }
    ~GcryptReference() { gcry_cipher_close(handle_); }

    // Works in code book mode without padding, so the length of Plain must be a multiple of the
    // cipher's block size.
    TBytes Encrypt(const TBytes &Plain) {
        TBytes out(Plain.size());
        EXPECT_EQ(gcry_cipher_encrypt(handle_, out.data(), out.size(), Plain.data(), Plain.size()), 0u);
        return out;
    }

private:
    gcry_cipher_hd_t handle_ = nullptr;
};

// One cipher together with the libgcrypt algorithm it must match. KeySizes are in bytes, and SBox
// is null where the cipher has no choice of S-boxes.
struct TReferenceCase {
    const char *Name;
    TCipherFactory Create;
    int Algorithm;
    const char *SBox;
    std::vector<std::size_t> KeySizes;
};

class CipherReference : public testing::TestWithParam<TReferenceCase> {};

TEST_P(CipherReference, AgreesWithLibgcryptOnRandomKeysAndBlocks) {
    const TReferenceCase &c = GetParam();
    std::uint32_t seed = 1;
    for (std::size_t keySize : c.KeySizes) {
        // The seed grows with each round and is not reset for the next key size. Blowfish with its
        // four sizes thus runs through the seeds 1 to 16, with 1001 to 1016 for the data.
        for (int round = 0; round < 4; ++round, ++seed) {
            const TBytes key = PatternBytes(keySize, seed);
            // 64 bytes are eight blocks of 8 or four blocks of 16, so no tail is left over.
            const TBytes plain = PatternBytes(64, seed + 1000);
            auto cipher = c.Create();
            cipher->Init(key.data(), static_cast<std::int32_t>(key.size()), nullptr);
            cipher->Mode = cmECB;
            TBytes ours(plain.size());
            cipher->EncryptData(plain.data(), ours.data(), static_cast<std::int32_t>(plain.size()));
            GcryptReference reference(c.Algorithm, key, c.SBox);
            // Stops at the first mismatch and names the key size. Hex text makes the differing
            // bytes readable in the report.
            ASSERT_EQ(ToHex(ours), ToHex(reference.Encrypt(plain))) << "key size " << keySize;
        }
    }
}

// GOST with the S-boxes of the GOST R 34.11-94 test parameter set
// (1.2.643.2.2.30.0).
INSTANTIATE_TEST_SUITE_P(
    Libgcrypt, CipherReference,
    testing::Values(
        TReferenceCase{"Gost", Factory<TEnc_Gost>(), GCRY_CIPHER_GOST28147, "1.2.643.2.2.30.0", {32}},
        TReferenceCase{"Blowfish", Factory<TEnc_Blowfish>(), GCRY_CIPHER_BLOWFISH, nullptr, {8, 16, 20, 56}},
        TReferenceCase{"Twofish128", Factory<TEnc_Twofish>(), GCRY_CIPHER_TWOFISH128, nullptr, {16}},
        TReferenceCase{"Twofish256", Factory<TEnc_Twofish>(), GCRY_CIPHER_TWOFISH, nullptr, {32}}),
    [](const testing::TestParamInfo<TReferenceCase> &info) { return std::string(info.param.Name); });

// PaddedSize is the key length in bytes up to which the 20-byte key is filled with zeros.
struct TPaddingCase {
    const char *Name;
    TCipherFactory Create;
    std::size_t PaddedSize;
};

class ShortKeyPadding : public testing::TestWithParam<TPaddingCase> {};

// A 20-byte key (a SHA-0 digest) behaves as the standard key of those bytes
// followed by zero bytes: 24 bytes for Twofish, 32 for GOST.
TEST_P(ShortKeyPadding, TwentyByteKeyActsAsZeroPaddedStandardKey) {
    const TBytes key = PatternBytes(20, 77);
    TBytes padded = key;
    // Adds 4 zero bytes for Twofish (20 to 24) and 12 for GOST (20 to 32). The first 20 bytes
    // remain the short key.
    padded.resize(GetParam().PaddedSize, 0);
    auto shortKeyed = GetParam().Create();
    auto padKeyed = GetParam().Create();
    shortKeyed->Init(key.data(), 20, nullptr);
    padKeyed->Init(padded.data(), static_cast<std::int32_t>(padded.size()), nullptr);
    // 48 bytes are whole blocks for both block sizes, so each byte compared has passed through the
    // key under test.
    const TBytes plain = PatternBytes(48, 5);
    TBytes a(plain.size()), b(plain.size());
    shortKeyed->Mode = padKeyed->Mode = cmECB;
    shortKeyed->EncryptData(plain.data(), a.data(), 48);
    padKeyed->EncryptData(plain.data(), b.data(), 48);
    EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(Ciphers, ShortKeyPadding,
                         testing::Values(TPaddingCase{"Twofish", Factory<TEnc_Twofish>(), 24},
                                         TPaddingCase{"Gost", Factory<TEnc_Gost>(), 32}),
                         [](const testing::TestParamInfo<TPaddingCase> &info) {
                             // googletest builds the test name from this text, so it must be
                             // unique in the suite and free of spaces and punctuation.
                             return std::string(info.param.Name);
                         });

TEST(BlowfishKey, KeyLongerThanLargestIsCut) {
    const TBytes key = PatternBytes(60, 9);
    TEnc_Blowfish cut, full;
    // 56 bytes is the largest Blowfish key (448 bits). The last 4 of the 60 bytes must have no
    // effect, so both objects end up with the same key schedule.
    cut.Init(key.data(), 60, nullptr);
    full.Init(key.data(), 56, nullptr);
    // EncryptBlock overwrites its argument, so each cipher gets its own copy of the same block.
    std::uint8_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    cut.EncryptBlock(a);
    full.EncryptBlock(b);
    EXPECT_EQ(ToHex(a, 8), ToHex(b, 8));
}

}  // namespace
