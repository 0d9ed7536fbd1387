// The memory stream: growing fills new bytes with zeros (a write after a seek
// past the end leaves a zero gap), shrinking keeps the first bytes, and the
// content survives growth across many writes and a move.
#include "storage/algo/memory_stream.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

#include <utility>

using namespace storage;
using namespace algotest;

namespace {

TBytes BytesOf(TMemoryStream &stream)
{
    return TBytes(stream.Memory(), stream.Memory() + stream.GetSize());
}

TEST(MemoryStream, GrowsWithZerosAndShrinksToItsFirstBytes)
{
    TMemoryStream stream;
    stream.WriteBuffer("ab", 2);
    stream.SetPosition(5);
    stream.WriteBuffer("c", 1);
    EXPECT_EQ(ToHex(BytesOf(stream)), "616200000063");
    stream.SetSize(8);
    EXPECT_EQ(ToHex(BytesOf(stream)), "6162000000630000");
    stream.SetSize(1);
    EXPECT_EQ(ToHex(BytesOf(stream)), "61");
    EXPECT_EQ(stream.GetPosition(), 1);
    stream.SetSize(3);
    EXPECT_EQ(ToHex(BytesOf(stream)), "610000") << "bytes given up come back as zeros";
    stream.Clear();
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(MemoryStream, KeepsItsContentThroughGrowthAndAMove)
{
    const TBytes pattern = PatternBytes(3 * 1024 * 1024 + 17, 5);
    TMemoryStream stream;
    for (std::size_t done = 0; done < pattern.size(); done += 1000)
        stream.WriteBuffer(pattern.data() + done, static_cast<std::int64_t>(std::min<std::size_t>(1000, pattern.size() - done)));
    stream.SetPosition(10);
    std::uint8_t middle[4];
    stream.ReadBuffer(middle, 4);
    EXPECT_EQ(TBytes(middle, middle + 4), TBytes(pattern.begin() + 10, pattern.begin() + 14));
    TMemoryStream moved(std::move(stream));
    EXPECT_EQ(BytesOf(moved), pattern);
    EXPECT_EQ(moved.GetPosition(), 14);
    EXPECT_EQ(stream.GetSize(), 0);
}

}  // namespace
