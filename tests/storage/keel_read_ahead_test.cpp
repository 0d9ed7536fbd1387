// Reading ahead while a handle holds the file alone: a scan under the byte
// lock or with the file opened exclusively reads the file's current bytes,
// the handle's own writes included, and after the hold ends it sees what
// another handle wrote; the kept stretches answer only the reads they hold.
#include "storage_test_support.h"

#include "storage/database.h"
#include "storage/field.h"
#include "storage/keel_read_ahead.h"
#include "storage/keel_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

    static constexpr std::int32_t kLast = kRecords - 1;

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

namespace {

// The read system calls this process has made so far.
long ReadCalls()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:")
            return value;
    return -1;
}

}  // namespace

namespace {

constexpr std::int32_t kWideCount = 2300;

std::string WideMemo(std::int32_t i) { return std::string(4000, static_cast<char>('a' + i % 26)); }

// Records of 4 KiB over 9 MiB: the stretches that a scan's next records lie
// in take more than half of what may be kept, and still fit.
void MakeWideFile(const std::string &file)
{
    CreatePlainDatabase(file);
    TKeelDBFileIO io;
    io.OpenDatabaseFile(file, mtDisk, true);
    ASSERT_TRUE(io.CreateTable("T", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                     FillFieldDefRecord("Name", ftString, 20, 0),
                                     FillFieldDefRecord("Memo", ftMemo, 0, 0)}));
    TKeelTableIO table(io, "T");
    table.Open();
    for (std::int32_t i = 0; i < kWideCount; ++i)
        TScanFixture::Write(table, -1, "n" + std::to_string(i), WideMemo(i));
    ASSERT_GT(io.FileLength(), TKeelReadAhead::kBudget / 2);
    ASSERT_LT(io.FileLength(), TKeelReadAhead::kBudget * 3 / 4);
}

}  // namespace

// The scan reads its stretches in a few dozen reads, not one per record.
TEST(ReadAhead, AScanOverMoreThanHalfOfTheKeptBytesReadsItsStretchesAhead)
{
    TScratchFolder folder;
    const std::string file = folder.File("wide.kdb");
    MakeWideFile(file);
    TKeelDBFileIO io;
    io.OpenDatabaseFile(file, mtDisk, true);
    TKeelTableIO table(io, "T");
    table.Open();

    const long before = ReadCalls();
    ASSERT_GE(before, 0);
    const std::vector<std::string> rows = TScanFixture::ReadAll(table);
    const long reads = ReadCalls() - before;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kWideCount));
    for (std::int32_t i = 0; i < kWideCount; i += 250)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)], "n" + std::to_string(i) + "|" + WideMemo(i));
    EXPECT_LT(reads, kWideCount / 10);
}

namespace {

// The name and memo of every record a filtered table shows, in its order.
std::vector<std::string> Shown(TKeelTable &table)
{
    std::vector<std::string> rows;
    for (table.First(); !table.Eof(); table.Next())
        rows.push_back(table.FieldByName("Name").AsString() + "|" + table.FieldByName("Memo").AsString());
    return rows;
}

void Rename(TKeelTable &table, const std::string &name)
{
    table.Edit();
    table.FieldByName("Name").SetAsString(name);
    table.Post();
}

}  // namespace

// After a held scan, a filter pass and its matches find their blocks in the
// stretches the scan kept; only a blob that runs past the end of its
// stretch is read on its own.
TEST(ReadAhead, AFilterPassAfterAHeldScanReadsNothingAgain)
{
    TScratchFolder folder;
    const std::string file = folder.File("wide.kdb");
    MakeWideFile(file);
    TKeelDatabase database;
    database.SetDatabaseName(file);
    database.SetExclusive(true);
    database.Open();
    TKeelTable table;
    table.SetDatabaseName(file);
    table.SetTableName("T");
    table.Open();
    std::int32_t scanned = 0;
    for (table.First(); !table.Eof(); table.Next())
        ++scanned;
    ASSERT_EQ(scanned, kWideCount);

    const long before = ReadCalls();
    table.SetFilter("[ID] > 2000");
    table.SetFiltered(true);
    std::vector<std::string> expected;
    for (std::int32_t i = 2000; i < kWideCount; ++i)
        expected.push_back("n" + std::to_string(i) + "|" + WideMemo(i));
    EXPECT_EQ(Shown(table), expected);
    EXPECT_LT(ReadCalls() - before, 5);
}

// The filter pass reads the records' blocks once; held alone, the blocks
// serve the reads of the matches, which must still hold the file's bytes.
TEST(ReadAhead, TheMatchesOfAFilterPassHoldWhatTheFileHolds)
{
    TScanFixture fx;
    std::vector<std::string> expected = TScanFixture::Expected();
    expected.erase(expected.begin(), expected.begin() + 100);
    {
        // Opened exclusively, the file stays held after the pass: the
        // handle's own write afterwards is read back.
        TKeelDatabase database;
        database.SetDatabaseName(fx.file);
        database.SetExclusive(true);
        database.Open();
        TKeelTable table;
        table.SetDatabaseName(fx.file);
        table.SetTableName("T");
        table.Open();
        table.SetFilter("[ID] > 100");
        table.SetFiltered(true);
        table.First();
        Rename(table, "mine");
        expected[0] = "mine|" + TScanFixture::Memo(100);
        EXPECT_EQ(Shown(table), expected);
    }
    // Opened shared, the hold ends with the pass: another handle's write
    // afterwards is read.
    TKeelTable table;
    table.SetDatabaseName(fx.file);
    table.SetTableName("T");
    table.Open();
    table.SetFilter("[ID] > 100");
    table.SetFiltered(true);
    {
        TKeelTable other;
        other.SetDatabaseName(fx.file);
        other.SetTableName("T");
        other.Open();
        other.Last();
        Rename(other, "theirs");
    }
    expected.back() = "theirs|" + TScanFixture::Memo(TScanFixture::kLast);
    EXPECT_EQ(Shown(table), expected);
}

namespace {

TKeelReadAhead::TBytes Filled(std::size_t size, std::uint8_t value)
{
    TKeelReadAhead::TBytes bytes(size);
    std::fill(bytes.Data(), bytes.Data() + size, value);
    return bytes;
}

}  // namespace

TEST(ReadAhead, KeptStretchesAnswerOnlyWhatTheyHoldAndFollowWrites)
{
    TKeelReadAhead ahead;
    ahead.Add(100, Filled(50, 1));
    ahead.Add(140, Filled(50, 2));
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
    EXPECT_TRUE(ahead.Covers(100, 90)) << "the two stretches together";
    EXPECT_FALSE(ahead.Covers(100, 91));
    EXPECT_FALSE(ahead.Covers(95, 10));
    EXPECT_EQ(ahead.Bytes(130, 30), nullptr) << "no single stretch holds it";
    ASSERT_NE(ahead.Bytes(150, 20), nullptr);
    EXPECT_EQ(ahead.Bytes(150, 20)[0], 9);
    // Past the budget the oldest stretches go.
    ahead.Add(1000, Filled(static_cast<std::size_t>(TKeelReadAhead::kBudget), 3));
    EXPECT_FALSE(ahead.Holds(100, 10));
    EXPECT_TRUE(ahead.Holds(1000, 10));
    ahead.Clear();
    EXPECT_TRUE(ahead.Empty());
}
