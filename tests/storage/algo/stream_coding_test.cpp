/*
 * Tests the stream loop that TEncryptAlgo supplies on top of a module's byte coding: chunk sizes,
 * progress values, start positions, in-place work and short or null sources. A small recording
 * cipher stands in for a real one, and Expected computes the same result in one pass, so a lost,
 * repeated or reordered byte shows as a mismatch. The last tests check the memory stream's
 * behaviour at and beyond its end.
 */
#include "storage/algo/encrypt_algo.h"
#include "storage/algo/memory_stream.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace storage;
using namespace algotest;

namespace {

// A cipher module that xors every byte with its running position, so a
// chunk boundary in the wrong place shows, and records its chunk sizes.
class TRecordingAlgo : public TEncryptAlgo {
public:
    using TEncryptAlgo::TEncryptAlgo;

    void SetPassword(const std::string &) override {}
    void Reset() override { counter = 0; }
    void EncodeBytes(const void *Source, void *Dest, std::int32_t Size) override { Code(Source, Dest, Size); }
    void DecodeBytes(const void *Source, void *Dest, std::int32_t Size) override { Code(Source, Dest, Size); }

    std::vector<std::int32_t> chunks;
    // Wraps from 255 to 0, as the counter in Expected does, so the two agree on data longer than
    // 256 bytes.
    std::uint8_t counter = 0;

private:
    // Xor undoes itself, so one routine serves both directions. Each byte is read before its place
    // is written, which allows Source and Dest to be the same buffer.
    void Code(const void *Source, void *Dest, std::int32_t Size) {
        chunks.push_back(Size);
        auto in = static_cast<const std::uint8_t *>(Source);
        auto out = static_cast<std::uint8_t *>(Dest);
        for (std::int32_t i = 0; i < Size; ++i) out[i] = in[i] ^ counter++;
    }
};

TBytes Expected(const TBytes &Data) {
    TBytes out = Data;
    std::uint8_t counter = 0;
    for (auto &b : out) b ^= counter++;
    return out;
}

TMemoryStream StreamOf(const TBytes &Data) {
    TMemoryStream stream;
    stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    return stream;
}

TBytes BytesOf(TMemoryStream &Stream) { return TBytes(Stream.Memory(), Stream.Memory() + Stream.GetSize()); }

TEST(StreamCoding, CodesInChunksOf4096AndReportsProgress) {
    TRecordingAlgo algo(nullptr);
    std::vector<std::int32_t> progress;
    algo.OnEncodeProgress = [&](void *, std::int32_t p) { progress.push_back(p); };
    const TBytes data = PatternBytes(10000, 1);
    TMemoryStream source = StreamOf(data), dest;
    source.SetPosition(0);
    algo.EncodeData(&source, &dest, 10000);
    // Two full chunks cover 8192 of the 10000 bytes and leave 1808.
    EXPECT_EQ(algo.chunks, (std::vector<std::int32_t>{4096, 4096, 1808}));
    // Progress opens with 0, gives the rounded percentage after each chunk and closes with another
    // 0. 4096 of 10000 is 40.96 and becomes 41, and 8192 becomes 82.
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 41, 82, 100, 0}));
    EXPECT_EQ(BytesOf(dest), Expected(data));
}

TEST(StreamCoding, NegativeSizeCodesTheWholeSourceFromItsStart) {
    TRecordingAlgo algo(nullptr);
    const TBytes data = PatternBytes(5000, 2);
    TMemoryStream source = StreamOf(data), dest;
    // StreamOf leaves the source at its end, so without going back to the start nothing would be
    // read.
    algo.DecodeData(&source, &dest, -1);
    EXPECT_EQ(BytesOf(dest), Expected(data));
}

TEST(StreamCoding, CountedSizeStartsAtBothStreamsPositions) {
    TRecordingAlgo algo(nullptr);
    const TBytes data = PatternBytes(100, 3);
    TMemoryStream source = StreamOf(data), dest = StreamOf(TBytes(20, 0xAA));
    source.SetPosition(10);
    dest.SetPosition(5);
    algo.EncodeData(&source, &dest, 30);
    const TBytes out = BytesOf(dest);
    // Writing 30 bytes from position 5 ends at 35, past the old 20, so the destination grows; the
    // byte at index 4 must keep its old value.
    ASSERT_EQ(out.size(), 35u);
    EXPECT_EQ(out[4], 0xAA);
    EXPECT_EQ(TBytes(out.begin() + 5, out.end()), Expected(TBytes(data.begin() + 10, data.begin() + 40)));
}

TEST(StreamCoding, NullDestCodesInPlace) {
    TRecordingAlgo algo(nullptr);
    const TBytes data = PatternBytes(9000, 4);
    TMemoryStream stream = StreamOf(data);
    // 9000 bytes take three chunks, so each must be written back over the place it was read from
    // before the next is read.
    algo.EncodeData(&stream, nullptr, -1);
    EXPECT_EQ(BytesOf(stream), Expected(data));
}

TEST(StreamCoding, StopsAtTheEndOfAShortSource) {
    TRecordingAlgo algo(nullptr);
    std::vector<std::int32_t> progress;
    algo.OnDecodeProgress = [&](void *, std::int32_t p) { progress.push_back(p); };
    const TBytes data = PatternBytes(100, 5);
    TMemoryStream source = StreamOf(data), dest;
    source.SetPosition(0);
    // Asks for 5000 bytes when 100 exist; the loop ends with the source instead of failing, and
    // progress still closes with 0.
    algo.DecodeData(&source, &dest, 5000);
    EXPECT_EQ(BytesOf(dest), Expected(data));
    EXPECT_EQ(progress.back(), 0);
}

TEST(StreamCoding, NullSourceDoesNothing) {
    TRecordingAlgo algo(nullptr);
    int calls = 0;
    algo.OnEncodeProgress = [&](void *, std::int32_t) { ++calls; };
    algo.EncodeData(nullptr, nullptr, 10);
    // Not even the opening 0 is reported.
    EXPECT_EQ(calls, 0);
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
    TMemoryStream stream;
    stream.SetPosition(3);
    const std::uint8_t byte = 7;
    stream.WriteBuffer(&byte, 1);
    EXPECT_EQ(BytesOf(stream), (TBytes{0, 0, 0, 7}));
    std::uint8_t buffer[4];
    // The write left the position at the end, so nothing can be read; from position 2 only the two
    // remaining bytes of the four asked for come back.
    EXPECT_EQ(stream.Read(buffer, 4), 0);
    stream.SetPosition(2);
    EXPECT_EQ(stream.Read(buffer, 4), 2);
}

TEST(MemoryStream, CopyFromZeroCopiesTheWholeSource) {
    TMemoryStream source = StreamOf({1, 2, 3}), dest;
    source.SetPosition(2);
    // A count of 0 means the whole source, so its position of 2 is disregarded and all three bytes
    // are copied.
    EXPECT_EQ(dest.CopyFrom(source, 0), 3);
    EXPECT_EQ(BytesOf(dest), (TBytes{1, 2, 3}));
}

}  // namespace
