/*
 * Compares the hash classes with published digests, with zlib's CRC-32 and with hand-worked XOR
 * checksums. A hash object is driven in a fixed order: Start, one or more Update calls, Finish,
 * and then the digest is read as hex or bytes. Factories held in THashClass let one test body run
 * over several classes. Beyond fixed vectors, the tests split input at many offsets, because a
 * digest may depend only on the bytes and not on how they were divided among updates.
 */
#include "storage/algo/hash_crc32.h"
#include "storage/algo/hash_md4.h"
#include "storage/algo/hash_ripemd160.h"
#include "storage/algo/hash_sha.h"
#include "storage/algo/hash_xor32.h"

#include "test_bytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

using namespace storage;
using namespace algotest;

namespace {

struct THashCase {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *Name;
    THashClass Class;
    std::string Input;
    const char *Hex;
};

// Makes a new hash object for each call, so no state passes from one vector to the next. Empty
// input still goes through Update, with a size of 0.
std::string HexDigestOf(THashClass Class, const std::string &Input) {
    auto hash = Class();
    hash->Start();
    hash->Update(Input.data(), static_cast<std::int32_t>(Input.size()));
    hash->Finish();
    return hash->DigestAsText(DigestFormatHex);
}

const std::string alnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Eight rounds of ten digits give 80 bytes, one full 64-byte block and 16 bytes of a second.
const std::string digits80 = [] {
    std::string s;
    for (int i = 0; i < 8; ++i) s += "1234567890";
    return s;
}();
// These 56 bytes fit into one 64-byte block, but the padding byte and the 8-byte length bring the
// total to 65, so finishing has to process a second block.
const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// 1000000 is exactly 15625 blocks of 64 bytes, so the buffer is empty at the end and the padding
// fills a block of its own.
const std::string millionA(1000000, 'a');

class HashVectors : public testing::TestWithParam<THashCase> {};

TEST_P(HashVectors, MatchesPublishedDigest) {
    const THashCase &c = GetParam();
    EXPECT_EQ(HexDigestOf(c.Class, c.Input), c.Hex);
}

// MD4: RFC 1320 appendix A.5. RIPEMD-160: the reference vectors of its
// authors. SHA: FIPS 180 (1993) examples of SHA-0. CRC-32: the check value of
// CRC-32/ISO-HDLC, digest bytes least significant first.
INSTANTIATE_TEST_SUITE_P(
    Standard, HashVectors,
    testing::Values(
        THashCase{"Md4Empty", &NewHash<THash_MD4>, "", "31D6CFE0D16AE931B73C59D7E0C089C0"},
        THashCase{"Md4A", &NewHash<THash_MD4>, "a", "BDE52CB31DE33E46245E05FBDBD6FB24"},
        THashCase{"Md4Abc", &NewHash<THash_MD4>, "abc", "A448017AAF21D8525FC10AE87AA6729D"},
        THashCase{"Md4MessageDigest", &NewHash<THash_MD4>, "message digest", "D9130A8164549FE818874806E1C7014B"},
        THashCase{"Md4Alphabet", &NewHash<THash_MD4>, "abcdefghijklmnopqrstuvwxyz", "D79E1C308AA5BBCDEEA8ED63DF412DA9"},
        THashCase{"Md4Alnum", &NewHash<THash_MD4>, alnum, "043F8582F241DB351CE627E153E7F0E4"},
        THashCase{"Md4Digits", &NewHash<THash_MD4>, digits80, "E33B4DDC9C38F2199C3E7B164FCC0536"},
        THashCase{"RmdEmpty", &NewHash<THash_RipeMD160>, "", "9C1185A5C5E9FC54612808977EE8F548B2258D31"},
        THashCase{"RmdA", &NewHash<THash_RipeMD160>, "a", "0BDC9D2D256B3EE9DAAE347BE6F4DC835A467FFE"},
        THashCase{"RmdAbc", &NewHash<THash_RipeMD160>, "abc", "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"},
        THashCase{"RmdMessageDigest", &NewHash<THash_RipeMD160>, "message digest", "5D0689EF49D2FAE572B881B123A85FFA21595F36"},
        THashCase{"RmdAlphabet", &NewHash<THash_RipeMD160>, "abcdefghijklmnopqrstuvwxyz", "F71C27109C692C1B56BBDCEB5B9D2865B3708DBC"},
        THashCase{"RmdTwoBlocks", &NewHash<THash_RipeMD160>, twoBlocks, "12A053384A9C0C88E405A06C27DCF49ADA62EB2B"},
        THashCase{"RmdAlnum", &NewHash<THash_RipeMD160>, alnum, "B0E20B6E3116640286ED3A87A5713079B21F5189"},
        THashCase{"RmdDigits", &NewHash<THash_RipeMD160>, digits80, "9B752E45573D4B39F4DBD3323CAB82BF63326BFB"},
        THashCase{"RmdMillionA", &NewHash<THash_RipeMD160>, millionA, "52783243C1697BDBE16D37F97F68F08325DC1528"},
        THashCase{"ShaAbc", &NewHash<THash_SHA>, "abc", "0164B8A914CD2A5E74C4F7FF082C4D97F1EDF880"},
        THashCase{"ShaTwoBlocks", &NewHash<THash_SHA>, twoBlocks, "D2516EE1ACFA5BAF33DFC1C471E438449EF134C8"},
        THashCase{"ShaMillionA", &NewHash<THash_SHA>, millionA, "3232AFFA48628A26653B5AAA44541FD90D690603"},
        THashCase{"ShaEmpty", &NewHash<THash_SHA>, "", "F96CEA198AD1DD5617AC084A3D92C6107708C0EF"},
        THashCase{"Crc32Abc", &NewHash<THash_CRC32>, "abc", "C2412435"},
        THashCase{"Crc32Check", &NewHash<THash_CRC32>, "123456789", "2639F4CB"},
        THashCase{"Crc32Empty", &NewHash<THash_CRC32>, "", "00000000"}),
    [](const testing::TestParamInfo<THashCase> &info) { return std::string(info.param.Name); });

// Feeding the input in pieces of every size crosses the block buffer at every
// offset and must give the digest of the whole.
TEST(HashUpdate, PiecewiseUpdatesGiveTheDigestOfTheWhole) {
    // 300 bytes are four 64-byte blocks and 44 bytes more, so a partly filled block is left for
    // Finish.
    const TBytes data = PatternBytes(300, 7);
    for (THashClass cls : {&NewHash<THash_MD4>, &NewHash<THash_RipeMD160>, &NewHash<THash_SHA>,
                           &NewHash<THash_CRC32>}) {
        auto whole = cls();
        whole->Start();
        whole->Update(data.data(), static_cast<std::int32_t>(data.size()));
        whole->Finish();
        // Going up to 70 passes the 64-byte block of MD4, RIPEMD-160 and SHA, so a single update
        // may fill part of a block, complete one or reach beyond it.
        for (std::size_t piece = 1; piece <= 70; ++piece) {
            auto hash = cls();
            hash->Start();
            for (std::size_t at = 0; at < data.size(); at += piece) {
                // The last piece is cut to what is left: with pieces of 70, four cover 280 bytes
                // and the fifth has 20.
                const std::size_t n = std::min(piece, data.size() - at);
                hash->Update(data.data() + at, static_cast<std::int32_t>(n));
            }
            hash->Finish();
            ASSERT_EQ(hash->DigestAsText(DigestFormatHex), whole->DigestAsText(DigestFormatHex)) << piece;
        }
    }
}

TEST(HashCrc32, LongBufferMatchesZlib) {
    const TBytes data = PatternBytes(65536, 3);
    THash_CRC32 crc;
    crc.Start();
    crc.Update(data.data(), static_cast<std::int32_t>(data.size()));
    crc.Finish();
    // zlib's crc32 takes the running value as its first argument, and 0 is the value to begin
    // with.
    const auto expected = static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
    const std::uint8_t *d = crc.DigestData();
    // Puts the value together from digest bytes stored least significant first. The top byte is
    // widened to unsigned before the shift, since 0x80 or more shifted by 24 would not fit a
    // signed int.
    const std::uint32_t value = d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
    EXPECT_EQ(value, expected);
}

// Every length up to a few lane blocks, so each way through the interleaved
// loop and the byte tail is compared with zlib.
TEST(HashCrc32, EveryShortLengthMatchesZlib) {
    const TBytes data = PatternBytes(300, 11);
    // Length 0 is included: with no bytes fed, both sides must give 0.
    for (std::size_t length = 0; length <= data.size(); ++length) {
        THash_CRC32 crc;
        crc.Start();
        crc.Update(data.data(), static_cast<std::int32_t>(length));
        crc.Finish();
        const auto expected = static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(length)));
        // Takes the expected value's bytes as they lie in memory, which matches the digest's order
        // on a little-endian host.
        ASSERT_EQ(crc.DigestAsText(DigestFormatHex), ToHex(reinterpret_cast<const std::uint8_t *>(&expected), 4))
            << length;
    }
}

TEST(HashCrc32, RunsOnAcrossUpdates) {
    const TBytes data = PatternBytes(1000, 5);
    THash_CRC32 crc;
    crc.Start();
    crc.Update(data.data(), 17);
    // 17 and 983 add up to the 1000 bytes given to zlib at once. The odd first length makes the
    // second update begin at an uneven offset with a running value that must be carried on.
    crc.Update(data.data() + 17, 983);
    crc.Finish();
    const auto expected = static_cast<std::uint32_t>(crc32(0, data.data(), 1000));
    EXPECT_EQ(crc.DigestAsText(DigestFormatHex), ToHex(reinterpret_cast<const std::uint8_t *>(&expected), 4));
}

struct TXorCase {
    TBytes Input;
    const char *Hex;
};

class Xor32Checksum : public testing::TestWithParam<TXorCase> {};

// The digest is the 32-bit sum written least significant byte first, so a sum of 4423 reads as
// 23440000 and the single byte 41 as 41000000. With no input the sum stays at zero.
TEST_P(Xor32Checksum, FollowsTheWordRule) {
    THash_XOR32 hash;
    hash.Start();
    hash.Update(GetParam().Input.data(), static_cast<std::int32_t>(GetParam().Input.size()));
    hash.Finish();
    EXPECT_EQ(hash.DigestAsText(DigestFormatHex), GetParam().Hex);
}

// Even: S = rotl(0,5) ^ 0201 = 0201, then rotl(0201,5) ^ 0403 = 4423.
// Odd: S ^= 0201 (bytes 0 and 1), then the word of bytes 1 and 2:
// rotl(0201,5) ^ 0302 = 4322. A single byte is the word with a zero high byte.
INSTANTIATE_TEST_SUITE_P(Cases, Xor32Checksum,
                         testing::Values(TXorCase{{}, "00000000"},
                                         TXorCase{{0x01, 0x02, 0x03, 0x04}, "23440000"},
                                         TXorCase{{0x01, 0x02, 0x03}, "22430000"},
                                         TXorCase{{0x41}, "41000000"}));

}  // namespace
