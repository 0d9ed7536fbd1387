/*
 * Checks how digest bytes become text: upper-case hex, a base64-like form that leaves out some
 * zero values, and the raw bytes held in a string. The conversions are tried directly on fixed
 * bytes, then through a hash object's DigestAsText, and last through helpers that hash a text or
 * buffer in one call.
 */
#include "storage/algo/algo_helpers.h"
#include "storage/algo/digest_text.h"
#include "storage/algo/hash_crc32.h"
#include "storage/algo/hash_sha.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

using namespace storage;
using namespace algotest;

namespace {

struct TTextCase {
    const char *Hex;
    const char *Base64Like;
};

class Base64LikeText : public testing::TestWithParam<TTextCase> {};

// Each three-byte group gives four 6-bit values, and zeros at the end of a group are dropped while
// padding stays. 4D0000 splits into 19, 16, 0, 0 and gives TQ; in 00000041 the first group
// vanishes and the lone 41 gives QQ==.
TEST_P(Base64LikeText, DropsTrailingZeroValuesOfEachGroup) {
    const TBytes bytes = FromHex(GetParam().Hex);
    EXPECT_EQ(DigestToBase64Like(bytes.data(), bytes.size()), GetParam().Base64Like);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Base64LikeText,
    testing::Values(TTextCase{"0164B8A914CD2A5E74C4F7FF082C4D97F1EDF880", "AWS4qRTNKl50xPf/CCxNl/Ht+I="},
                    TTextCase{"00000041", "QQ=="}, TTextCase{"4D0000", "TQ"},
                    TTextCase{"000000000000", ""}, TTextCase{"4D61", "TWE="},
                    TTextCase{"4D616E", "TWFu"}, TTextCase{"", ""}));

TEST(DigestText, HexIsUpperCaseInDigestOrder) {
    const TBytes bytes = FromHex("00ff1a");
    EXPECT_EQ(DigestToHex(bytes.data(), bytes.size()), "00FF1A");
}

TEST(DigestText, FormatsSelectTheTextForm) {
    THash_SHA sha;
    sha.Start();
    sha.Update("abc", 3);
    sha.Finish();
    EXPECT_EQ(sha.DigestAsText(DigestFormatDefault), "AWS4qRTNKl50xPf/CCxNl/Ht+I=");
    EXPECT_EQ(sha.DigestAsText(DigestFormatBase64), sha.DigestAsText(DigestFormatDefault));
    EXPECT_EQ(sha.DigestAsText(DigestFormatHex), "0164B8A914CD2A5E74C4F7FF082C4D97F1EDF880");
    // Format 1 puts the 20 digest bytes themselves into the string, so they are turned into hex to
    // be compared.
    const std::string raw = sha.DigestAsText(1);
    ASSERT_EQ(raw.size(), 20u);
    EXPECT_EQ(ToHex(reinterpret_cast<const std::uint8_t *>(raw.data()), raw.size()),
              "0164B8A914CD2A5E74C4F7FF082C4D97F1EDF880");
}

TEST(AlgoHelpers, HashTextGivesTheVerifierAndTheRawDigest) {
    std::uint8_t digest[20] = {};
    EXPECT_EQ(HashText(&NewHash<THash_SHA>, "abc", digest), "AWS4qRTNKl50xPf/CCxNl/Ht+I=");
    EXPECT_EQ(ToHex(digest, 20), "0164B8A914CD2A5E74C4F7FF082C4D97F1EDF880");
}

TEST(AlgoHelpers, EmptyPasswordStillHasAVerifier) {
    std::uint8_t digest[20] = {};
    // An empty password is hashed like other text, so the digest is that of empty input and not
    // the zeros it was filled with.
    const std::string text = HashText(&NewHash<THash_SHA>, "", digest);
    EXPECT_EQ(ToHex(digest, 20), "F96CEA198AD1DD5617AC084A3D92C6107708C0EF");
    EXPECT_EQ(text, DigestToBase64Like(digest, 20));
}

TEST(AlgoHelpers, CalcCrc32AnswersTheValue) {
    EXPECT_EQ(CalcCRC32("abc", 3), 0x352441C2u);
    EXPECT_EQ(CalcCRC32("", 0), 0u);
}

TEST(AlgoHelpers, Crc32HexTextReadsTheValueBytesBackwards) {
    // The value 352441C2 is held least significant byte first, as C2 41 24 35. The FromHex
    // temporary lives until the full expression ends, so its pointer is valid during the call.
    EXPECT_EQ(HashBufferToText(&NewHash<THash_CRC32>, nullptr, "abc", 3), DigestToBase64Like(FromHex("C2412435").data(), 4));
    THash_CRC32 crc;
    crc.Start();
    crc.Update("abc", 3);
    crc.Finish();
    EXPECT_EQ(crc.DigestAsText(DigestFormatHex), "C2412435");
}

}  // namespace
