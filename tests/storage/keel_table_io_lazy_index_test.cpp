// A secondary index's list is read when first used: a damaged chain of it is
// reported then, by the same message, and by every write; a list read late
// still matches the file when another handle changed the table meanwhile.
#include "storage/keel_table_io.h"

#include "storage/keel_db_format.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

using namespace storage;
using namespace storagetest;

namespace {

constexpr std::size_t kHeader = 3821;

// Table T: ID (AutoInc, the primary index) and Name with the index ByName.
struct TLazyFixture {
    TScratchFolder folder;
    std::string file = folder.File("lazy.kdb");

    TLazyFixture()
    {
        CreatePlainDatabase(file);
        TKeelDBFileIO io;
        io.OpenDatabaseFile(file, mtDisk, false);
        EXPECT_TRUE(io.CreateTable("T", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                         FillFieldDefRecord("Name", ftString, 10, 0)}));
        EXPECT_TRUE(io.CreateIndex("T", "ByName", {"Name"}, {}));
        TKeelTableIO table(io, "T");
        table.Open();
        for (const char *name : {"c", "a", "b"})
            Append(table, name);
    }

    static void Append(TKeelTableIO &table, const std::string &name)
    {
        TTestRecord record(table);
        record.SetInt32(0, 0);
        record.SetText(1, name);
        table.AppendRecordData(record.Buffers, nullptr);
    }

    // Record 2 of ByName links back to its head, record 1.
    void BreakByNameChain()
    {
        std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        const std::size_t entry = kHeader + keelformat::kThIndexEntries + keelformat::kIndexEntrySize;
        const auto tab = static_cast<std::size_t>(Int32At(bytes, entry + keelformat::kIeTabPos));
        ASSERT_EQ(Int32At(bytes, entry + keelformat::kIeHead), 1);
        PutInt32At(bytes, tab + 4 + 8 * 2 + 4, 1);
        WriteFileBytes(file, bytes);
    }

    static std::vector<std::int32_t> Numbers(const TRecordList &list)
    {
        std::vector<std::int32_t> numbers;
        for (const TRecordListItem &item : list)
            numbers.push_back(item.RecordNumber);
        return numbers;
    }
};

}  // namespace

TEST(LazyIndexList, ADamagedSecondaryChainIsReportedWhenTheIndexIsFirstUsed)
{
    TLazyFixture fx;
    fx.BreakByNameChain();
    TKeelDBFileIO io;
    io.OpenDatabaseFile(fx.file, mtDisk, false);
    TKeelTableIO table(io, "T");
    table.Open();
    EXPECT_EQ(table.List(0).size(), 3u);
    EXPECT_EQ(TLazyFixture::Numbers(table.List(1)), (std::vector<std::int32_t>{0, 1, 2}));
    const std::string message = "Database file '" + fx.file + "' is damaged: the chain of index 'ByName' forms a cycle";
    EXPECT_EQ(ErrorOf([&] { table.List(2); }), message);
    EXPECT_EQ(ErrorOf([&] { TLazyFixture::Append(table, "d"); }), message) << "a write reads every chain";
}

TEST(LazyIndexList, AListReadLateFollowsAnotherHandlesAppend)
{
    TLazyFixture fx;
    TKeelDBFileIO reader;
    reader.OpenDatabaseFile(fx.file, mtDisk, false);
    TKeelTableIO late(reader, "T");
    late.Open();
    const std::int32_t stamp = late.ChangeStamp();
    {
        TKeelDBFileIO writer;
        writer.OpenDatabaseFile(fx.file, mtDisk, false);
        TKeelTableIO table(writer, "T");
        table.Open();
        TLazyFixture::Append(table, "0");
    }
    // ByName of a b c 0 by record number: 1 2 0 with the new record 3 first.
    EXPECT_EQ(TLazyFixture::Numbers(late.List(2)), (std::vector<std::int32_t>{3, 1, 2, 0}));
    EXPECT_EQ(late.List(0).size(), 4u);
    EXPECT_NE(late.ChangeStamp(), stamp) << "the other lists were read again with it";
}
