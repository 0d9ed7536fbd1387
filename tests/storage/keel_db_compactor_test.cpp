// Compaction: dead space goes, records, settings, comments, extra data,
// indexes and data-process modes stay; a failure leaves the original as it was.
#include "storage_test_support.h"

#include "storage/database.h"
#include "storage/keel_db_compactor.h"
#include "storage/keel_table.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using namespace storage;
using namespace storagetest;

namespace {

// Declaration order matters: file is built from folder, and the database is destroyed before the
// folder that holds its file.
struct TCompactFixture {
    TScratchFolder folder;
    std::string file = folder.File("compact.kdb");
    TKeelDatabase database;

    TCompactFixture()
    {
        database.SetDatabaseName(file);
        EXPECT_TRUE(database.CreateDatabase(file, true, 9, "ZLIB", true, "Twofish", "secret", true));
        database.SetPassword("secret");
        EXPECT_TRUE(database.CreateTable("Items", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                   FillFieldDefRecord("Name", ftString, 30, 0),
                                                   FillFieldDefRecord("Notes", ftMemo, 0, 1)}));
        EXPECT_TRUE(database.CreateIndex("Items", "ByName", {"Name"}, tiUnique | tiCaseInsensitive));
        EXPECT_TRUE(database.SetComments("170909"));
        EXPECT_TRUE(database.SetExtData("xyz", 3));
        TKeelTable table;
        table.SetDatabaseName(file);
        table.SetTableName("Items");
        table.Open();
        for (const char *name : {"one", "two", "three"}) {
            table.Append();
            table.FieldByName("Name").SetAsString(name);
            table.FieldByName("Notes").SetAsString(std::string(300, name[0]));
            table.Post();
        }
        // Removes "three", the record with ID 3, whose row and 300-character memo become the dead
        // space that compaction has to drop. Records 1 and 2 stay.
        table.Last();
        table.Delete();
    }
};

}  // namespace

TEST(KeelDBCompactor, DropsDeadSpaceAndKeepsEverythingElse)
{
    TCompactFixture fx;
    const auto before = std::filesystem::file_size(fx.file);
    ASSERT_TRUE(CompactDatabaseFile(fx.database));
    EXPECT_LT(std::filesystem::file_size(fx.file), before);
    // The database must be the only file left in the folder, so no working copy may remain beside
    // it.
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(fx.file).parent_path()))
        EXPECT_EQ(entry.path().string(), fx.file);

    // Reopening makes the checks below read the compacted file afresh, with the password given
    // again before Open.
    fx.database.Close();
    fx.database.SetPassword("secret");
    fx.database.Open();
    std::string comments;
    ASSERT_TRUE(fx.database.GetComments(comments));
    EXPECT_EQ(comments, "170909");
    EXPECT_TRUE(fx.database.IsCRCVerify());
    std::uint8_t ext[2048];
    ASSERT_TRUE(fx.database.FileIO()->GetExtData(ext));
    EXPECT_EQ(std::memcmp(ext, "xyz", 3), 0);

    TKeelTable table;
    table.SetDatabaseName(fx.file);
    table.SetTableName("Items");
    table.Open();
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.FieldByName("Notes").AsString(), std::string(300, 'o'));
    const TKeelTableIO &io = *table.TableIO();
    // Two indexes are expected although the fixture creates one: the AutoInc field brings its own,
    // which takes place 0.
    ASSERT_EQ(io.IndexDefs().Count(), 2);
    EXPECT_EQ(io.IndexDefs().Items(1).Name, "ByName");
    EXPECT_EQ(io.IndexDefs().Items(1).Options, tiUnique | tiCaseInsensitive);
    EXPECT_EQ(io.FieldDefs().Items(2).DataProcessMode, 1);
    table.Append();
    table.FieldByName("Name").SetAsString("four");
    table.Post();
    // The kept records have IDs 1 and 2, so the next number is 3, the one the deleted record had.
    EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);
}

TEST(KeelDBCompactor, FailureLeavesTheOriginalUntouched)
{
    TCompactFixture fx;
    fx.database.Close();
    std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    // The first record's blob descriptor: its stored length no longer fits its allocation.
    const std::size_t data = static_cast<std::size_t>(Int32At(bytes, 3821 + 4821 + 4));
    // Skips the 4 bytes of ID and the 31 of Name to reach the descriptor of Notes, then 8 more to
    // its allocation word. Zero there can hold no stored length.
    PutInt32At(bytes, data + 4 + 31 + 8, 0);
    WriteFileBytes(fx.file, bytes);
    fx.database.SetPassword("secret");
    fx.database.Open();
    EXPECT_FALSE(CompactDatabaseFile(fx.database));
    // The comparison is with the patched bytes, so even a damaged database must survive a failed
    // compaction bit for bit, and the count below shows that no partial copy stays behind.
    EXPECT_EQ(ReadFileBytes(fx.file), bytes);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &entry :
         std::filesystem::directory_iterator(std::filesystem::path(fx.file).parent_path()))
        ++files;
    EXPECT_EQ(files, 1u);
}
