// Reading ahead while a handle holds the file alone: a scan under the byte
// lock or with the file opened exclusively reads the file's current bytes,
// the handle's own writes included, and after the hold ends it sees what
// another handle wrote; the kept stretches answer only the reads they hold.
#include "storage_test_support.h"

#include "storage/keel_read_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storage;
using namespace storagetest;

namespace {

constexpr std::int32_t kRecords = 600;

// Table T: ID (AutoInc), Name, and a memo of about a kilobyte, so that the
// records spread over several stretches of the file.
struct TScanFixture {
    TScratchFolder folder;
    std::string file = folder.File("scan.kdb");

    TScanFixture()
    {
        CreatePlainDatabase(file);
        TKeelDBFileIO io;
        io.OpenDatabaseFile(file, mtDisk, false);
        EXPECT_TRUE(io.CreateTable("T", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                         FillFieldDefRecord("Name", ftString, 20, 0),
                                         FillFieldDefRecord("Memo", ftMemo, 0, 0)}));
        TKeelTableIO table(io, "T");
        table.Open();
        const TKeelDBFileLock hold(io);
        for (std::int32_t i = 0; i < kRecords; ++i)
            Write(table, -1, "n" + std::to_string(i), Memo(i));
    }

    static std::string Memo(std::int32_t i)
    {
        return std::string(1000 + static_cast<std::size_t>(i % 50), static_cast<char>('a' + i % 26));
    }

    // Appends (natural position -1) or updates a record.
    static void Write(TKeelTableIO &table, std::int32_t natural, const std::string &name, const std::string &memo)
    {
        TTestRecord record(table);
        record.SetInt32(0, 0);
        record.SetText(1, name);
        record.SetBlob(2, memo);
        if (natural < 0)
            table.AppendRecordData(record.Buffers, nullptr);
        else
            table.UpdateRecordData(record.Buffers, natural, nullptr);
    }

    static std::vector<std::string> Expected()
    {
        std::vector<std::string> rows;
        for (std::int32_t i = 0; i < kRecords; ++i)
            rows.push_back("n" + std::to_string(i) + "|" + Memo(i));
        return rows;
    }

    // Every record in natural order, name and memo.
    static std::vector<std::string> ReadAll(TKeelTableIO &table)
    {
        std::vector<std::string> rows;
        TTestRecord record(table);
        const TRecordList &list = table.List(0);
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.size()); ++i) {
            table.ReadRecordData(record.Buffers, list, i);
            rows.push_back(record.Text(1) + "|" + record.Blob(2));
        }
        return rows;
    }
};

}  // namespace

TEST(ReadAhead, AScanUnderTheLockReadsTheFileAsItIsAndFollowsOtherHandlesAfterwards)
{
    TScanFixture fx;
    TKeelDBFileIO mine;
    mine.OpenDatabaseFile(fx.file, mtDisk, false);
    TKeelTableIO table(mine, "T");
    table.Open();
    std::vector<std::string> expected = TScanFixture::Expected();
    {
        const TKeelDBFileLock hold(mine);
        EXPECT_EQ(TScanFixture::ReadAll(table), expected);
        // This handle's own write, read again within the same hold.
        TScanFixture::Write(table, 300, "mine", "m");
        expected[300] = "mine|m";
        EXPECT_EQ(TScanFixture::ReadAll(table), expected);
    }
    {
        TKeelDBFileIO other;
        other.OpenDatabaseFile(fx.file, mtDisk, false);
        TKeelTableIO theirs(other, "T");
        theirs.Open();
        TScanFixture::Write(theirs, 450, "theirs", std::string(3000, 't'));
        expected[450] = "theirs|" + std::string(3000, 't');
    }
    const TKeelDBFileLock hold(mine);
    EXPECT_EQ(TScanFixture::ReadAll(table), expected);
}

TEST(ReadAhead, AnExclusiveOpenerReadsItsOwnWritesInAScan)
{
    TScanFixture fx;
    TKeelDBFileIO mine;
    mine.OpenDatabaseFile(fx.file, mtDisk, true);
    TKeelTableIO table(mine, "T");
    table.Open();
    std::vector<std::string> expected = TScanFixture::Expected();
    EXPECT_EQ(TScanFixture::ReadAll(table), expected);
    TScanFixture::Write(table, 5, "five", "5");
    TScanFixture::Write(table, 599, "last", std::string(5000, 'z'));
    expected[5] = "five|5";
    expected[599] = "last|" + std::string(5000, 'z');
    EXPECT_EQ(TScanFixture::ReadAll(table), expected);
}

TEST(ReadAhead, KeptStretchesAnswerOnlyWhatTheyHoldAndFollowWrites)
{
    TKeelReadAhead ahead;
    ahead.Add(100, std::vector<std::uint8_t>(50, 1));
    ahead.Add(140, std::vector<std::uint8_t>(50, 2));
    std::uint8_t bytes[20] = {};
    EXPECT_TRUE(ahead.Read(100, bytes, 20));
    EXPECT_EQ(bytes[0], 1);
    EXPECT_TRUE(ahead.Read(145, bytes, 20)) << "the later stretch holds it";
    EXPECT_EQ(bytes[0], 2);
    EXPECT_FALSE(ahead.Read(90, bytes, 20)) << "starts before any stretch";
    EXPECT_FALSE(ahead.Read(180, bytes, 20)) << "runs past every stretch";
    const std::uint8_t written[30] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    ahead.Patch(135, written, 30);
    EXPECT_TRUE(ahead.Read(130, bytes, 20));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 20),
              (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_TRUE(ahead.Read(160, bytes, 10));
    EXPECT_EQ(bytes[4], 9);
    EXPECT_EQ(bytes[5], 2);
    // Past the budget the oldest stretches go.
    ahead.Add(1000, std::vector<std::uint8_t>(static_cast<std::size_t>(TKeelReadAhead::kBudget), 3));
    EXPECT_FALSE(ahead.Holds(100, 10));
    EXPECT_TRUE(ahead.Holds(1000, 10));
    ahead.Clear();
    EXPECT_TRUE(ahead.Empty());
}
