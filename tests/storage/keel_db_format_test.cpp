// Golden tests on the exact bytes of database files: an empty database, a
// first table, a first record with a blob, the record that starts the second
// record-tab block and blob allocation sizes.
#include "storage_test_support.h"

#include "storage/algo/algo_helpers.h"
#include "storage/algo/hash_sha.h"
#include "storage/keel_db_format.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace storage;
using namespace storagetest;

namespace {

// Builds every byte of the expected file except the 256 filler bytes at 2388, which are copied
// from the file under test because they have no fixed value. The caller must pass at least 256 of
// them and check their range itself, since comparing them with their own copy proves nothing.
std::vector<std::uint8_t> ExpectedEmptyDatabase(const std::vector<std::uint8_t> &actualFiller)
{
    // Starting from zeros makes the comparison strict: a nonzero byte at any position not set
    // below fails the test.
    std::vector<std::uint8_t> bytes(3821, 0);
    std::memcpy(bytes.data(), "KeelDB", 6);
    std::memcpy(bytes.data() + 7, "2.0", 3);
    bytes[2317] = 1;  // compressed
    bytes[2318] = 0;  // level
    std::memcpy(bytes.data() + 2319, "ZLIB", 4);
    std::memcpy(bytes.data() + 2354, "Gost", 4);
    std::memcpy(bytes.data() + 2388, actualFiller.data(), 256);
    const std::string verifier = HashText(NewHash<THash_SHA>, "");
    // 2644 is 2388 + 256, so the hash follows the filler directly; its length comes from the hash
    // itself.
    std::memcpy(bytes.data() + 2644, verifier.data(), verifier.size());
    return bytes;
}

// Member order matters: file is built from folder, and io receives the address of owner.
// Destruction runs in reverse, so io goes before the owner it points to and before the folder that
// holds its file.
struct TTableFixture {
    TScratchFolder folder;
    std::string file = folder.File("golden.kdb");
    TTestOwner owner;
    TKeelDBFileIO io{&owner};

    // ASSERT_TRUE needs a function returning void; on failure it leaves here before the open is
    // tried.
    void Create(bool compress)
    {
        ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, compress, 0, "ZLIB", false, "Gost", "", false));
        io.OpenDatabaseFile(file, mtDisk, false);
    }
};

}  // namespace

TEST(KeelDBFormat, EmptyDatabaseIsTheFixedHeaderAlone)
{
    TScratchFolder folder;
    const std::string file = folder.File("empty.kdb");
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, true, 0, "ZLIB", false, "Gost", "", false));
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    ASSERT_EQ(bytes.size(), 3821u);
    // Cut out only after the size assertion, which guarantees that both iterators lie inside the
    // file.
    const std::vector<std::uint8_t> filler(bytes.begin() + 2388, bytes.begin() + 2644);
    for (std::uint8_t b : filler) {
        EXPECT_GE(b, 20);
        EXPECT_LE(b, 122);
    }
    EXPECT_EQ(bytes, ExpectedEmptyDatabase(filler));
}

TEST(KeelDBFormat, FirstTableWithAutoIncGetsHeaderAndPrimaryIndex)
{
    TTableFixture fx;
    fx.Create(false);
    ASSERT_TRUE(fx.io.CreateTable("Items", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                            FillFieldDefRecord("Name", ftString, 10, 0),
                                            FillFieldDefRecord("Note", ftMemo, 0, 1)}));
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    // The new table adds exactly one 4821-byte header, with no record or index blocks yet.
    ASSERT_EQ(bytes.size(), 3821u + 4821u);
    EXPECT_EQ(Int32At(bytes, 2789), 1);
    EXPECT_EQ(Int32At(bytes, 2797), 3821);

    std::vector<std::uint8_t> header(4821, 0);
    std::memcpy(header.data(), "Items", 5);
    // The field count is followed by entries of 43 bytes, at 49, 92 and 135. Within an entry the
    // type is at 33, the size at 34 and the required flag at 38. The index count at 4177 leaves
    // room for 96 entries: 49 + 96 * 43 = 4177.
    PutInt32At(header, 45, 3);
    std::memcpy(header.data() + 49, "ID", 2);
    header[49 + 33] = 14;
    std::memcpy(header.data() + 92, "Name", 4);
    header[92 + 33] = 1;
    PutInt32At(header, 92 + 34, 10);
    std::memcpy(header.data() + 135, "Note", 4);
    header[135 + 33] = 16;
    header[135 + 38] = 1;
    PutInt32At(header, 4177, 1);
    std::memcpy(header.data() + 4181, "ID", 2);
    header[4181 + 33] = 1;  // tiPrimary
    // Slot 0 names field 0, the ID column; the seven unused slots hold -1, because 0 is a valid
    // field number.
    PutInt32At(header, 4181 + 34, 0);
    for (int slot = 1; slot < 8; ++slot)
        PutInt32At(header, 4181 + 34 + 4 * slot, -1);
    PutInt32At(header, 4181 + 66, 3821 + 4821);  // file length when the index was made
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 3821, bytes.end()), header);
}

TEST(KeelDBFormat, FirstRecordWithBlobFollowsItsRecordTabBlock)
{
    TTableFixture fx;
    fx.Create(false);
    ASSERT_TRUE(fx.io.CreateTable("Items", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                            FillFieldDefRecord("Name", ftString, 10, 0),
                                            FillFieldDefRecord("Note", ftMemo, 0, 0)}));
    // The table was created as "Items", so opening it as "items" also relies on the lookup
    // ignoring case.
    TKeelTableIO table(fx.io, "items");
    table.Open();
    TTestRecord record(table);
    record.SetText(1, "abc");
    record.SetBlob(2, "hello");
    table.AppendRecordData(record.Buffers, nullptr);
    // The append writes the number it assigned back into the caller's buffers.
    EXPECT_EQ(record.Int32(0), 1);

    const std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    // Worked positions: tab 8642, data 13766, blob 13801, index block 13865, end of file 22061. A
    // record-tab block takes 4 + 1024 * 5 = 5124 bytes, a link and then five bytes per record. The
    // record takes 4 for ID, 11 for Name and 20 for the blob field, 35 in all.
    const std::size_t tab = 8642, data = tab + 5124, blob = data + 35, indexTab = blob + 64;
    ASSERT_EQ(bytes.size(), indexTab + 8196);
    EXPECT_EQ(Int32At(bytes, 3821 + 33), static_cast<std::int32_t>(tab));
    EXPECT_EQ(Int32At(bytes, 3821 + 37), 1);
    EXPECT_EQ(Int32At(bytes, 3821 + 41), 1);
    // Until the first record this held the file length at creation, 8642; now it points at the
    // index block that was really written.
    EXPECT_EQ(Int32At(bytes, 3821 + 4181 + 66), static_cast<std::int32_t>(indexTab));
    EXPECT_EQ(Int32At(bytes, 3821 + 4181 + 70), 0);

    // Covers everything from the record-tab block to the end of the file, so offsets below are
    // taken relative to tab.
    std::vector<std::uint8_t> expected(indexTab + 8196 - tab, 0);
    PutInt32At(expected, 4, static_cast<std::int32_t>(data));  // entry 0: data position, live
    PutInt32At(expected, data - tab, 1);                        // ID
    std::memcpy(expected.data() + (data - tab) + 4, "abc", 3);  // Name, 11 bytes
    // The blob field keeps position, stored length and allocated length; its remaining 8 bytes are
    // expected to be zero, as is the blob's padding after "hello".
    PutInt32At(expected, data - tab + 15, static_cast<std::int32_t>(blob));
    PutInt32At(expected, data - tab + 19, 5);
    PutInt32At(expected, data - tab + 23, 64);
    std::memcpy(expected.data() + (blob - tab), "hello", 5);
    PutInt32At(expected, indexTab - tab + 4, 0);   // record 0
    PutInt32At(expected, indexTab - tab + 8, -1);  // last in key order
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(tab), bytes.end()), expected);
}

TEST(KeelDBFormat, RecordNumber1024StartsTheSecondRecordTabBlock)
{
    TTableFixture fx;
    fx.Create(false);
    ASSERT_TRUE(fx.io.CreateTable("T", {FillFieldDefRecord("N", ftInteger, 0, 0)}));
    TKeelTableIO table(fx.io, "T");
    table.Open();
    TTestRecord record(table);
    // Records 0 to 1023 fill the first block exactly. With one integer field and no index, each
    // append after the first adds just 4 bytes.
    for (int i = 0; i < 1024; ++i) {
        record.SetInt32(0, i);
        table.AppendRecordData(record.Buffers, nullptr);
    }
    std::vector<std::uint8_t> before = ReadFileBytes(fx.file);
    const std::size_t firstBlock = 3821 + 4821;
    EXPECT_EQ(Int32At(before, firstBlock), 0);
    record.SetInt32(0, 1024);
    table.AppendRecordData(record.Buffers, nullptr);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    // The next block goes at the old end of the file, 8642 + 5124 + 1024 * 4 = 17862, and its
    // record follows at 22986.
    const std::size_t secondBlock = before.size();
    ASSERT_EQ(bytes.size(), secondBlock + 5124 + 4);
    // The first block's link, zero until now, leads to the second, whose own zero link ends the
    // chain.
    EXPECT_EQ(Int32At(bytes, firstBlock), static_cast<std::int32_t>(secondBlock));
    EXPECT_EQ(Int32At(bytes, secondBlock), 0);
    EXPECT_EQ(Int32At(bytes, secondBlock + 4), static_cast<std::int32_t>(secondBlock + 5124));
    EXPECT_EQ(bytes[secondBlock + 8], 0);
    EXPECT_EQ(Int32At(bytes, secondBlock + 5124), 1024);
    EXPECT_EQ(Int32At(bytes, 3821 + 37), 1025);
}

struct TAllocationCase {
    std::int32_t stored;
    std::int32_t allocated;
};

class BlobAllocation : public ::testing::TestWithParam<TAllocationCase> {};

// The allocation is (stored / 64 + 1) * 64 in whole numbers, so an exact multiple still gains a
// full unit: 63 gives 64, but 64 gives 128.
TEST_P(BlobAllocation, IsTheNextMultipleOf64AboveTheStoredLength)
{
    TTableFixture fx;
    fx.Create(false);
    ASSERT_TRUE(fx.io.CreateTable("T", {FillFieldDefRecord("B", ftBlob, 0, 0)}));
    TKeelTableIO table(fx.io, "T");
    table.Open();
    TTestRecord record(table);
    record.SetBlob(0, std::string(static_cast<std::size_t>(GetParam().stored), 'x'));
    table.AppendRecordData(record.Buffers, nullptr);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    // The blob is the only field, so its 20-byte entry starts the record. Without an index nothing
    // follows the blob, and the file length confirms the allocated size as well.
    const std::size_t data = 8642 + 5124;
    EXPECT_EQ(Int32At(bytes, data + 4), GetParam().stored);
    EXPECT_EQ(Int32At(bytes, data + 8), GetParam().allocated);
    EXPECT_EQ(bytes.size(), data + 20 + static_cast<std::size_t>(GetParam().allocated));
}

// The values cover an empty blob, both sides of the 64 boundary and a length needing three units.
INSTANTIATE_TEST_SUITE_P(Sizes, BlobAllocation,
                         ::testing::Values(TAllocationCase{0, 64}, TAllocationCase{1, 64}, TAllocationCase{63, 64},
                                           TAllocationCase{64, 128}, TAllocationCase{130, 192}));
