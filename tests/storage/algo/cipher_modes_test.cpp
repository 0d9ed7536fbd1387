/*
 * Checks the chaining modes and the key set-up that the block ciphers share through TEncrypt.
 * Round trips run over each cipher, while the exact output of a mode is rebuilt by hand from
 * single Blowfish block encryptions and compared with what EncryptData gives. A cipher object
 * carries its chain from one call to the next, so a test either takes a fresh object, calls
 * RestartChain, or counts on the chain running on. The last tests cover use without a key, the
 * derivation of key and vector from a password, and wiping.
 */
#include "storage/algo/enc_blowfish.h"
#include "storage/algo/enc_gost.h"
#include "storage/algo/enc_twofish.h"
#include "storage/algo/encrypt_exception.h"
#include "storage/algo/hash_sha.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace storage;
using namespace algotest;

namespace {

using TCipherFactory = std::function<std::unique_ptr<TEncrypt>()>;

// Pairs a name for failure messages with a factory, so that a test can take as many fresh, unkeyed
// objects of one cipher as it needs.
struct TCipherKind {
    const char *Name;
    TCipherFactory Create;
};

template <class T>
TCipherKind Kind(const char *Name) {
    // The lambda captures nothing and builds a new T at each call. The result converts to a
    // pointer to the base class.
    return {Name, [] { return std::make_unique<T>(); }};
}

// The order matters: later tests address the first entry and compare the outputs of entries 0 to
// 2.
const TCipherKind kinds[] = {Kind<TEnc_Blowfish>("Blowfish"), Kind<TEnc_Twofish>("Twofish"),
                             Kind<TEnc_Gost>("Gost")};

// Returns a new cipher keyed by password with its chain at the start. The null vector makes
// InitKey derive one. Two calls with the same arguments therefore give objects that code alike.
std::unique_ptr<TEncrypt> Keyed(const TCipherKind &K, std::uint8_t Mode, const char *Password = "secret") {
    auto cipher = K.Create();
    cipher->InitKey(Password, nullptr);
    cipher->Mode = Mode;
    return cipher;
}

// Every mode of every cipher gives back what it coded, for every length from
// 0 to 40 bytes, both into another buffer and in place.
TEST(CipherModes, EveryModeRoundTripsEveryLengthUpTo40) {
    for (const TCipherKind &kind : kinds) {
        for (std::uint8_t mode = 0; mode <= 4; ++mode) {
            // The range takes in empty data, data shorter than a block, whole blocks and blocks
            // with a tail, for block sizes of both 8 and 16 bytes.
            for (std::int32_t length = 0; length <= 40; ++length) {
                const TBytes plain = PatternBytes(static_cast<std::size_t>(length), static_cast<std::uint32_t>(length + 1));
                // Coding moves the chain on, so the decoder is a separate object that starts from
                // the same state as the encoder did.
                auto encoder = Keyed(kind, mode);
                auto decoder = Keyed(kind, mode);
                TBytes coded(plain.size());
                encoder->EncryptData(plain.data(), coded.data(), length);
                TBytes back = coded;
                // Source and target are the same buffer here, which covers decoding in place. The
                // encoding above used two buffers.
                decoder->DecryptData(back.data(), back.data(), length);
                ASSERT_EQ(back, plain) << kind.Name << " mode " << int(mode) << " length " << length;
                // Code book mode leaves a short tail as it is, so data below one block comes out
                // unchanged there. Empty data is equal in any mode.
                if (mode != cmECB && length > 0) {
                    ASSERT_NE(coded, plain) << kind.Name << " mode " << int(mode) << " length " << length;
                }
            }
        }
    }
}

// A cipher keyed with a known key and initial vector, and a twin whose block
// function builds the expected output step by step.
class ModeFixture : public testing::Test {
protected:
    void SetUp() override {
        key = PatternBytes(16, 4);
        iv = PatternBytes(8, 5);
        // Both objects get the same key and vector, but only cipher runs the modes. reference
        // serves single block encryptions, so the expected values do not depend on the chaining
        // under test.
        cipher.Init(key.data(), 16, iv.data());
        reference.Init(key.data(), 16, iv.data());
    }

    // Encrypts one 8-byte block. EncryptBlock works in place, so the block is taken by value and
    // the caller's bytes stay as they were.
    TBytes E(TBytes Block) {
        reference.EncryptBlock(Block.data());
        return Block;
    }

    // The result has the length of A, and B must be at least as long.
    static TBytes Xor(TBytes A, const TBytes &B) {
        for (std::size_t i = 0; i < A.size(); ++i) A[i] ^= B[i];
        return A;
    }

    static TBytes Slice(const TBytes &Data, std::size_t From, std::size_t Count) {
        return TBytes(Data.begin() + static_cast<std::ptrdiff_t>(From),
                      Data.begin() + static_cast<std::ptrdiff_t>(From + Count));
    }

    // Does not restart the chain: a second call goes on where the first one stopped, unless the
    // test calls RestartChain in between.
    TBytes Encrypt(const TBytes &Plain, std::uint8_t Mode) {
        cipher.Mode = Mode;
        TBytes out(Plain.size());
        cipher.EncryptData(Plain.data(), out.data(), static_cast<std::int32_t>(Plain.size()));
        return out;
    }

    TBytes key, iv;
    TEnc_Blowfish cipher, reference;
};

TEST_F(ModeFixture, Mode1ChainsBlocksAndCodesTheTailWithTheLastCipherBlock) {
    // 20 bytes are two blocks of 8 and a tail of 4.
    const TBytes plain = PatternBytes(20, 6);
    const TBytes c0 = E(Xor(Slice(plain, 0, 8), iv));
    const TBytes c1 = E(Xor(Slice(plain, 8, 8), c0));
    TBytes expected = c0;
    expected.insert(expected.end(), c1.begin(), c1.end());
    // The tail is not padded. It is xored with the first 4 bytes of the encrypted last cipher
    // block, so the output stays 20 bytes long.
    const TBytes tail = Xor(Slice(plain, 16, 4), Slice(E(c1), 0, 4));
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ToHex(Encrypt(plain, cmCBC)), ToHex(expected));
}

TEST_F(ModeFixture, Mode0AccumulatesFeedbackAndFoldsTheTailIn) {
    const TBytes plain = PatternBytes(20, 7);
    TBytes f = iv;
    const TBytes c0 = E(Xor(Slice(plain, 0, 8), f));
    // The feedback is not replaced by the cipher block but xored with it, so after two blocks it
    // is iv ^ c0 ^ c1.
    f = Xor(f, c0);
    const TBytes c1 = E(Xor(Slice(plain, 8, 8), f));
    f = Xor(f, c1);
    TBytes expected = c0;
    expected.insert(expected.end(), c1.begin(), c1.end());
    // The whole encrypted feedback is kept, because only 4 of its bytes code the tail while all 8
    // go into the next feedback.
    const TBytes s = E(f);
    const TBytes tail = Xor(Slice(plain, 16, 4), Slice(s, 0, 4));
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ToHex(Encrypt(plain, cmAccumulatedFeedback)), ToHex(expected));

    // The tail also changed the feedback: F xor S.
    const TBytes next = PatternBytes(8, 8);
    EXPECT_EQ(ToHex(Encrypt(next, cmAccumulatedFeedback)), ToHex(E(Xor(next, Xor(f, s)))));
}

TEST_F(ModeFixture, OneByteInModes0And1IsATailOfTheInitialFeedback) {
    const TBytes plain = {0x5A};
    // With no whole block before it, the byte is xored with the first byte of the encrypted
    // vector. Both modes start from that vector and so agree.
    const std::uint8_t expected = static_cast<std::uint8_t>(0x5A ^ E(iv)[0]);
    EXPECT_EQ(Encrypt(plain, cmAccumulatedFeedback)[0], expected);
    // The first call has changed the feedback, so the chain must go back to the vector before the
    // second mode is tried.
    cipher.RestartChain();
    EXPECT_EQ(Encrypt(plain, cmCBC)[0], expected);
}

TEST_F(ModeFixture, Mode2FeedsBackCipherBytesAndMode3KeyStreamBytes) {
    const TBytes plain = {0x11, 0x22, 0x33};
    TBytes f = iv;
    TBytes cfb, ofb;
    for (std::uint8_t p : plain) {
        const std::uint8_t c = p ^ E(f)[0];
        cfb.push_back(c);
        // The feedback is a shift register: its first byte drops out and the new cipher byte joins
        // at the end, one block encryption per byte.
        f.erase(f.begin());
        f.push_back(c);
    }
    f = iv;
    for (std::uint8_t p : plain) {
        const std::uint8_t k = E(f)[0];
        ofb.push_back(p ^ k);
        f.erase(f.begin());
        // Here the key stream byte is shifted in instead of the cipher byte, so the stream does
        // not depend on the data.
        f.push_back(k);
    }
    EXPECT_EQ(ToHex(Encrypt(plain, cmCFB8)), ToHex(cfb));
    cipher.RestartChain();
    EXPECT_EQ(ToHex(Encrypt(plain, cmOFB8)), ToHex(ofb));
}

TEST_F(ModeFixture, Mode4LeavesTheShortTailPlain) {
    // 13 bytes are one block of 8, which is encrypted, and 5 bytes that are copied through.
    const TBytes plain = PatternBytes(13, 9);
    const TBytes out = Encrypt(plain, cmECB);
    EXPECT_EQ(ToHex(Slice(out, 0, 8)), ToHex(E(Slice(plain, 0, 8))));
    EXPECT_EQ(ToHex(Slice(out, 8, 5)), ToHex(Slice(plain, 8, 5)));
}

TEST_F(ModeFixture, ZeroBytesChangeNothing) {
    for (std::uint8_t mode = 0; mode <= 4; ++mode) {
        cipher.Mode = mode;
        // Null pointers are accepted with a length of 0. The check below shows that none of the
        // five calls moved the chain away from the vector.
        cipher.EncryptData(nullptr, nullptr, 0);
    }
    const TBytes plain = PatternBytes(8, 10);
    EXPECT_EQ(ToHex(Encrypt(plain, cmCBC)), ToHex(E(Xor(plain, iv))));
}

TEST_F(ModeFixture, ChainRunsOnAcrossCallsUntilRestarted) {
    const TBytes plain = PatternBytes(16, 11);
    const TBytes whole = Encrypt(plain, cmCBC);
    cipher.RestartChain();
    TBytes first = Encrypt(Slice(plain, 0, 8), cmCBC);
    // No restart before this call: the second block must be chained to the first one's cipher
    // block for the halves to equal the whole.
    const TBytes second = Encrypt(Slice(plain, 8, 8), cmCBC);
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(first, whole);
    cipher.RestartChain();
    EXPECT_EQ(Encrypt(plain, cmCBC), whole);
}

TEST_F(ModeFixture, UnknownModeWritesNothing) {
    const TBytes plain = PatternBytes(16, 12);
    // The buffer is filled with a marker value, so that any write would show. An unknown mode is
    // passed over without an exception.
    TBytes out(16, 0xEE);
    cipher.Mode = 5;
    cipher.EncryptData(plain.data(), out.data(), 16);
    EXPECT_EQ(out, TBytes(16, 0xEE));
}

TEST(CipherKey, UseBeforeKeyFailsWithCode3NamingTheClass) {
    TEnc_Gost cipher;
    std::uint8_t data[8] = {};
    try {
        cipher.EncryptData(data, data, 8);
        FAIL() << "no exception";
    } catch (const EEncryptException &e) {
        EXPECT_EQ(e.Code(), 3);
        EXPECT_STREQ(e.what(), "TEnc_Gost is not initialized call Init() or InitKey() before.");
    }
    // The data must still be zero, so the failure has to come before anything is written.
    EXPECT_EQ(ToHex(data, 8), "0000000000000000");
}

// InitKey: key = SHA-0 digest of the password cut to 20 bytes, initial
// vector = the encryption of an all-FF block.
TEST(CipherKey, PasswordKeyIsTheShaDigestAndTheVectorIsEOfAllFF) {
    for (const TCipherKind &kind : kinds) {
        for (const char *password : {"", "secret"}) {
            THash_SHA sha;
            sha.Start();
            sha.Update(password, static_cast<std::int32_t>(std::strlen(password)));
            sha.Finish();
            auto byPassword = Keyed(kind, cmCBC, password);
            auto byKey = kind.Create();
            // The digest is used as the key directly. The null vector leaves the derivation of the
            // vector to Init, which must match what InitKey does.
            byKey->Init(sha.DigestData(), 20, nullptr);
            byKey->Mode = cmCBC;
            TBytes allFF(static_cast<std::size_t>(byKey->BlockSize), 0xFF);
            // Turns the block of FF bytes into the vector in place. It is then passed explicitly
            // to a third object, which must code like the other two.
            byKey->EncryptBlock(allFF.data());
            auto byVector = kind.Create();
            byVector->Init(sha.DigestData(), 20, allFF.data());
            byVector->Mode = cmCBC;

            // 37 bytes give whole blocks plus a tail of 5 with block sizes of 8 and of 16 alike.
            const TBytes plain = PatternBytes(37, 13);
            TBytes a(37), b(37), c(37);
            byPassword->EncryptData(plain.data(), a.data(), 37);
            byKey->EncryptData(plain.data(), b.data(), 37);
            byVector->EncryptData(plain.data(), c.data(), 37);
            EXPECT_EQ(a, b) << kind.Name;
            EXPECT_EQ(a, c) << kind.Name;
        }
    }
}

TEST(CipherKey, SamePasswordRepeatsAndCiphersDiffer) {
    const TBytes plain = PatternBytes(16, 14);
    std::vector<TBytes> outputs;
    for (const TCipherKind &kind : kinds) {
        TBytes a(16), b(16);
        // Each call keys a new object, so both runs start from the same chain and must give the
        // same bytes.
        Keyed(kind, cmAccumulatedFeedback)->EncryptData(plain.data(), a.data(), 16);
        Keyed(kind, cmAccumulatedFeedback)->EncryptData(plain.data(), b.data(), 16);
        EXPECT_EQ(a, b) << kind.Name;
        outputs.push_back(a);
    }
    EXPECT_NE(outputs[0], outputs[1]);
    EXPECT_NE(outputs[1], outputs[2]);
    EXPECT_NE(outputs[0], outputs[2]);
}

TEST(CipherKey, WipeForgetsTheKey) {
    auto cipher = Keyed(kinds[0], cmCBC);
    cipher->Wipe();
    // Wiping puts the object back into the unkeyed state, in which EncryptData throws.
    EXPECT_FALSE(cipher->Initialized());
    std::uint8_t data[8] = {};
    EXPECT_THROW(cipher->EncryptData(data, data, 8), EEncryptException);
}

}  // namespace
