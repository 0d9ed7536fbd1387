/*
 * Runs byte vectors through the zlib compression module and checks both the stored bytes and the
 * way back. A stored value is a four-byte signed size followed by data: a positive size precedes a
 * zlib stream, a negative one marks bytes kept raw, and empty data is stored as nothing. The
 * fixture's Encode and Decode wrap vectors in memory streams around one module per test, so level
 * and coding state carry over between calls inside a test. Several tests then damage the size or
 * the stream and expect a particular error type.
 */
#include "storage/algo/comp_algo_zlib.h"
#include "storage/algo/compression_errors.h"
#include "storage/algo/memory_stream.h"
#include "storage/algo/stream_errors.h"

#include "test_bytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

using namespace storage;
using namespace algotest;

namespace {

// Repeats a 14-character text, so deflate finds long matches and the output stays far below the
// input size. The modulus has to equal the text length, or the terminating zero would be mixed in.
TBytes Compressible(std::size_t Size) {
    TBytes data(Size);
    for (std::size_t i = 0; i < Size; ++i) data[i] = static_cast<std::uint8_t>("KeelDB record "[i % 14]);
    return data;
}

// The stream is returned positioned at its end, after the last byte written, so coding it depends
// on the module starting at the beginning of the source.
TMemoryStream StreamOf(const TBytes &Data) {
    TMemoryStream stream;
    stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    return stream;
}

TBytes BytesOf(const TMemoryStream &Stream) {
    auto &s = const_cast<TMemoryStream &>(Stream);
    return TBytes(s.Memory(), s.Memory() + s.GetSize());
}

// Copies the size in host byte order, with memcpy because the bytes need not be aligned. The
// caller must pass at least four bytes, which the stored form of empty data does not have.
std::int32_t PrefixOf(const TBytes &Encoded) {
    std::int32_t n;
    std::memcpy(&n, Encoded.data(), 4);
    return n;
}

class ZlibModule : public testing::Test {
protected:
    TBytes Encode(const TBytes &Data) {
        TMemoryStream source = StreamOf(Data), dest;
        module.EncodeData(&source, &dest, 0);
        return BytesOf(dest);
    }

    TBytes Decode(const TBytes &Stored) {
        TMemoryStream source = StreamOf(Stored), dest;
        module.DecodeData(&source, &dest, 0);
        lastPosition = dest.GetPosition();
        return BytesOf(dest);
    }

    // Starts at -1 so that a check for position 0 can pass only after Decode has set it.
    std::int64_t lastPosition = -1;
    // Declared before the module, which receives its address, and expected back as the sender of
    // progress calls.
    int owner = 0;
    TCompAlgo_Zlib module{&owner};
};

TEST_F(ZlibModule, EmptyDataIsStoredAsNothing) {
    EXPECT_TRUE(Encode({}).empty());
    EXPECT_TRUE(Decode({}).empty());
}

struct TLevelCase {
    std::uint8_t Code;
    int ZlibLevel;
};

class ZlibLevels : public ZlibModule, public testing::WithParamInterface<TLevelCase> {};

// The stored form is the size prefix and exactly the zlib stream that
// compress2 makes at the level the code stands for.
TEST_P(ZlibLevels, StoresSizeAndTheZlibStreamOfTheMappedLevel) {
    const TBytes data = Compressible(100000);
    module.SetLevel(GetParam().Code);
    const TBytes stored = Encode(data);
    // compressBound gives the worst-case size for the buffer; compress2 then overwrites length
    // with the size really used, and the resize below cuts the reference to it.
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    TBytes reference(length);
    ASSERT_EQ(compress2(reference.data(), &length, data.data(), static_cast<uLong>(data.size()), GetParam().ZlibLevel), Z_OK);
    reference.resize(length);
    ASSERT_EQ(PrefixOf(stored), 100000);
    EXPECT_EQ(TBytes(stored.begin() + 4, stored.end()), reference);
    EXPECT_EQ(Decode(stored), data);
    // Decoding leaves the destination rewound to its start, ready to be read.
    EXPECT_EQ(lastPosition, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ZlibLevels,
                         testing::Values(TLevelCase{0, 9}, TLevelCase{1, Z_DEFAULT_COMPRESSION}, TLevelCase{2, 1},
                                         TLevelCase{3, 1}));

TEST_F(ZlibModule, LevelCodeIsStoredUnchecked) {
    EXPECT_EQ(module.GetLevel(), 1);
    // The setter takes a code outside the mapped ones and the getter returns it unchanged; the
    // mapping to a zlib level is a separate step, where code 7 gives no compression.
    module.SetLevel(200);
    EXPECT_EQ(module.GetLevel(), 200);
    EXPECT_EQ(TCompAlgo_Zlib::ZlibLevel(7), Z_NO_COMPRESSION);
}

TEST_F(ZlibModule, IncompressibleDataIsStoredRawWithNegativeSize) {
    const TBytes data = PatternBytes(5000, 1);
    const TBytes stored = Encode(data);
    ASSERT_EQ(stored.size(), data.size() + 4);
    EXPECT_EQ(PrefixOf(stored), -5000);
    EXPECT_EQ(TBytes(stored.begin() + 4, stored.end()), data);
    EXPECT_EQ(Decode(stored), data);
}

// Code 7 makes zlib emit stored blocks, whose headers and checksum make the stream longer than the
// 3000 plain bytes, so the raw form with size -3000 is kept instead.
TEST_F(ZlibModule, StoredBlocksOfLevelCode7EndUpRaw) {
    module.SetLevel(7);
    const TBytes data = Compressible(3000);
    const TBytes stored = Encode(data);
    EXPECT_EQ(PrefixOf(stored), -3000);
    EXPECT_EQ(Decode(stored), data);
}

TEST_F(ZlibModule, RawStoredDataDecodesWhateverTheClaimedSize) {
    TBytes stored = {0xFB, 0xFF, 0xFF, 0xFF, 1, 2, 3};  // -5, but 3 bytes follow
    EXPECT_EQ(Decode(stored), (TBytes{1, 2, 3}));
}

TEST_F(ZlibModule, EncodingReadsTheSourceFromItsStart) {
    const TBytes data = Compressible(1000);
    TMemoryStream source = StreamOf(data), dest;
    // If encoding began at the current position, the size would come out as 500 instead of 1000.
    source.SetPosition(500);
    module.EncodeData(&source, &dest, 0);
    EXPECT_EQ(PrefixOf(BytesOf(dest)), 1000);
}

TEST_F(ZlibModule, ProgressRisesWhileDeflatingAndInflating) {
    std::vector<std::int32_t> encoded, decoded;
    void *sender = nullptr;
    module.OnEncodeProgress = [&](void *s, std::int32_t p) {
        sender = s;
        encoded.push_back(p);
    };
    module.OnDecodeProgress = [&](void *, std::int32_t p) { decoded.push_back(p); };
    module.SetLevel(2);
    TBytes data = PatternBytes(1 << 20, 3);
    // The zero half shrinks to almost nothing, which keeps the whole below its plain size and so
    // stored as a zlib stream; raw storage would give a negative size and fail the assertion
    // below.
    std::fill(data.begin(), data.begin() + (1 << 19), 0);
    const TBytes stored = Encode(data);
    ASSERT_GT(PrefixOf(stored), 0);
    Decode(stored);
    EXPECT_EQ(sender, &owner);
    for (auto *list : {&encoded, &decoded}) {
        ASSERT_GE(list->size(), 2u);
        for (std::size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1], (*list)[i]);
        EXPECT_LE(list->back(), 100);
        EXPECT_GT(list->back(), 50);
    }
}

// Damaged stored values give an error, never a crash or a huge allocation.
TEST_F(ZlibModule, ClaimedSizeBeyondDeflateRatioIsRefusedBeforeAllocating) {
    TBytes stored = Encode(Compressible(1000));
    // This claims 2147483632 bytes, while deflate expands by at most about 1032 to 1, so a stream
    // of under 1000 bytes could yield roughly a million at most.
    const std::int32_t huge = 0x7FFFFFF0;
    std::memcpy(stored.data(), &huge, 4);
    EXPECT_THROW(Decode(stored), EDecompressionError);
}

TEST_F(ZlibModule, TruncatedStreamFailsWithReadError) {
    TBytes stored = Encode(Compressible(100000));
    stored.resize(stored.size() / 2);
    EXPECT_THROW(Decode(stored), EReadError);
}

TEST_F(ZlibModule, StreamShorterThanClaimedFailsWithReadError) {
    TBytes stored = Encode(Compressible(1000));
    // The stream itself is intact but ends after 1000 bytes, so the 100 missing ones must raise an
    // error rather than give a short result.
    const std::int32_t more = 1100;
    std::memcpy(stored.data(), &more, 4);
    EXPECT_THROW(Decode(stored), EReadError);
}

TEST_F(ZlibModule, GarbageFailsWithDecompressionError) {
    // The size reads as 16 on a little-endian host. The low four bits of 0x12 are 2, where a zlib
    // header needs 8 for deflate, so inflating fails at the header.
    TBytes stored = {0x10, 0, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A};
    EXPECT_THROW(Decode(stored), EDecompressionError);
}

TEST_F(ZlibModule, PrefixCutShortFailsWithReadError) {
    EXPECT_THROW(Decode({0x10, 0}), EReadError);
}

// The module keeps its coding state from one value to the next: each value,
// coded after all the others (a failed decoding and a level change among
// them), gives the bytes a fresh module gives it.
TEST_F(ZlibModule, OneValueAfterAnotherCodesAsAFreshModuleDoes) {
    struct TValue {
        std::uint8_t Level;
        TBytes Data;
    };
    const std::vector<TValue> values = {
        {0, Compressible(300)},        {0, {}},
        {0, {'x'}},                    {0, PatternBytes(70000, 7)},
        {0, Compressible(200000)},     {1, Compressible(5000)},
        {0, Compressible(5000)},       {0, TBytes{'W', 'e', 'l', 'c', 'o', 'm', 'e'}},
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Value 4 is coded right after a decoding that failed midway, so any state left over from
        // the failure would change its bytes.
        if (i == 4) {
            EXPECT_THROW(Decode({0x10, 0, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A}), EDecompressionError);
        }
        module.SetLevel(values[i].Level);
        int freshOwner = 0;
        TCompAlgo_Zlib fresh{&freshOwner};
        fresh.SetLevel(values[i].Level);
        TMemoryStream source = StreamOf(values[i].Data), dest;
        fresh.EncodeData(&source, &dest, 0);
        const TBytes stored = Encode(values[i].Data);
        EXPECT_EQ(ToHex(stored), ToHex(BytesOf(dest))) << "value " << i;
        EXPECT_EQ(Decode(stored), values[i].Data) << "value " << i;
    }
}

}  // namespace
