// The table component: the editor's pattern of use (empty, append, read in a
// loop), default values of new records, cursor positions, deletes, blob
// streams, edit and cancel, index order, property rules and read-only files.
#include "storage_test_support.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/keel_blob_stream.h"
#include "storage/keel_table.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>

using namespace storage;
using namespace storagetest;

namespace {

struct TTableFixture {
    // The folder must come before the file path, which is initialised from it; on destruction the
    // folder goes last.
    TScratchFolder folder;
    std::string file = folder.File("component.kdb");

    // Uses EXPECT because googletest's ASSERT macros return from the function, which a constructor
    // does not allow.
    TTableFixture()
    {
        TKeelDatabase database;
        database.SetDatabaseName(file);
        EXPECT_TRUE(database.CreateDatabase(file, true, 0, "ZLIB", false, "Gost", "", false));
        EXPECT_TRUE(database.CreateTable(
            "Items", {FillFieldDefRecord("ID", ftAutoInc, 0, 0), FillFieldDefRecord("Name", ftString, 20, 0),
                      FillFieldDefRecord("Count", ftInteger, 0, 0), FillFieldDefRecord("Notes", ftMemo, 0, 0),
                      FillFieldDefRecord("Day", ftDate, 0, 0), FillFieldDefRecord("At", ftTime, 0, 0),
                      FillFieldDefRecord("Stamp", ftDateTime, 0, 0), FillFieldDefRecord("Done", ftBoolean, 0, 0)}));
        // Ignoring case makes "Delta" sort between beta and gamma.
        EXPECT_TRUE(database.CreateIndex("Items", "ByName", {"Name"}, tiCaseInsensitive));
    }

    // Each call makes a new component with no index name set, so records come in ID order.
    // Reopening through it checks what was stored, not what an earlier component remembers.
    std::unique_ptr<TKeelTable> OpenTable()
    {
        auto table = std::make_unique<TKeelTable>();
        table->SetDatabaseName(file);
        table->SetTableName("Items");
        table->Open();
        return table;
    }

    // Leaves ID to the table and stores the length of the name in Count. The cursor ends on the
    // last record added.
    void AppendNames(TKeelTable &table, const std::vector<std::string> &names)
    {
        for (const std::string &name : names) {
            table.Append();
            table.FieldByName("Name").SetAsString(name);
            table.FieldByName("Count").SetAsInteger(static_cast<std::int32_t>(name.size()));
            table.Post();
        }
    }

    std::vector<std::string> Names(TKeelTable &table)
    {
        std::vector<std::string> names;
        for (table.First(); !table.Eof(); table.Next())
            names.push_back(table.FieldByName("Name").AsString());
        return names;
    }
};

}  // namespace

TEST(KeelTable, EditorPatternWritesAndReadsBackInPrimaryOrder)
{
    TTableFixture fx;
    {
        auto table = fx.OpenTable();
        // Emptying a table that is already empty is allowed.
        table->EmptyTable();
        fx.AppendNames(*table, {"gamma", "alpha", "beta"});
        table->Close();
    }
    auto table = fx.OpenTable();
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(fx.Names(*table), (std::vector<std::string>{"gamma", "alpha", "beta"}));
    table->First();
    EXPECT_EQ(table->RecNo(), 1);
    EXPECT_EQ(table->FieldByName("ID").AsInteger(), 1);
    // Field names are found whatever their case, and 5 is the length of "gamma".
    EXPECT_EQ(table->FieldByName("count").AsInteger(), 5);

    table->SetIndexName("ByName");
    EXPECT_EQ(fx.Names(*table), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    fx.AppendNames(*table, {"Delta"});
    EXPECT_EQ(table->FieldByName("Name").AsString(), "Delta");
    // Alpha, beta, Delta, gamma: the new record is third. Comparing bytes would put the capital D
    // first and give 1.
    EXPECT_EQ(table->RecNo(), 3);
}

TEST(KeelTable, NewRecordGetsTodayNowAndTheZeroDateTime)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    // Taken before the record is added, so the stored time can be equal or later but not earlier,
    // apart from the turn of midnight.
    const std::time_t before = std::time(nullptr);
    fx.AppendNames(*table, {"x"});
    table->Close();
    // A fresh component opens on its first record, the one just written, and shows the defaults as
    // they were stored.
    table = fx.OpenTable();
    std::tm local{};
    localtime_r(&before, &local);
    const double today = std::floor(table->FieldByName("Day").AsDateTime());
    // Unlike the Day and At fields, the date-time field is not filled with the current moment.
    EXPECT_EQ(table->FieldByName("Stamp").AsDateTime(), 0.0);
    // A time is a fraction of a day, so multiplying by 86400 gives seconds since midnight.
    const double atSeconds = table->FieldByName("At").AsDateTime() * 86400;
    // The tolerance is five seconds, plus a whole day in the last hour: started at 23:59:58
    // (86398) and stored at 00:00:01 (1), the two values lie 86397 apart.
    EXPECT_NEAR(atSeconds, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 5 + 86400 * (local.tm_hour == 23));
    // 1899-12-30 is day 0; the difference to a known date checks the day number.
    std::tm epoch{};
    // Years count from 1900 and the month is left at 0, which makes this 1 January 1970.
    epoch.tm_year = 70;
    epoch.tm_mday = 1;
    // The default is a local date, so the UTC offset is added before dividing. At 23:30 UTC with
    // an offset of 3600 seconds, the local day is already the next one.
    const double daysSince1970 = std::floor(static_cast<double>(before - timegm(&epoch) + local.tm_gmtoff) / 86400);
    // 25569 is the number of days from 1899-12-30 to 1970-01-01.
    EXPECT_EQ(today, daysSince1970 + 25569);
    EXPECT_EQ(table->FieldByName("Stamp").AsString(), "1899-12-30 00:00:00");
}

TEST(KeelTable, ClearingADataFieldKeepsItsValue)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    fx.AppendNames(*table, {"kept"});
    table->Edit();
    // Clear raises no error on this string field, but it has no effect either: the post stores the
    // old value.
    table->FieldByName("Name").Clear();
    table->Post();
    EXPECT_EQ(table->FieldByName("Name").AsString(), "kept");
}

TEST(KeelTable, DeletingTheLastRecordLeavesTheCursorOnTheNewLast)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    fx.AppendNames(*table, {"a", "b", "c"});
    table->Last();
    // No record follows the deleted one, so the cursor falls back to the one before it.
    table->Delete();
    EXPECT_EQ(table->FieldByName("Name").AsString(), "b");
    EXPECT_EQ(table->RecordCount(), 2);
    table->Close();
    // Reads the table anew to check that the delete reached the file and not just the list in
    // memory.
    table = fx.OpenTable();
    EXPECT_EQ(fx.Names(*table), (std::vector<std::string>{"a", "b"}));
}

TEST(KeelTable, MemoGoesThroughBlobStreams)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    table->Append();
    table->FieldByName("Name").SetAsString("memo");
    {
        auto stream = table->CreateBlobStream(table->FieldByName("Notes"), bmWrite);
        stream->Write("12345", 5);
    }
    table->Post();
    table->Edit();
    {
        auto stream = table->CreateBlobStream(table->FieldByName("Notes"), bmReadWrite);
        // The stream opens on the stored text, and moving to its end makes the new bytes follow
        // the old ones: 12345 and then 67890.
        stream->Seek(0, TSeekOrigin::soEnd);
        stream->Write("67890", 5);
    }
    table->Post();
    {
        // Writing to a stream opened for reading is dropped without an error, even outside the
        // edit state, as the final text shows.
        auto stream = table->CreateBlobStream(table->FieldByName("Notes"), bmRead);
        stream->Write("ignored", 7);
    }
    table->Close();
    table = fx.OpenTable();
    EXPECT_EQ(table->FieldByName("Notes").AsString(), "1234567890");
    char raw[4];
    // A memo cannot be fetched into a raw buffer like a plain field. The call throws, so the size
    // of the buffer plays no part.
    EXPECT_EQ(ErrorOf([&] { table->GetFieldData(table->FieldByName("Notes"), raw); }), "General error");
}

TEST(KeelTable, CancelRestoresTheRecordAndEditRequiresEditState)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    fx.AppendNames(*table, {"one"});
    // After Post the table is back in the browse state, where setting a field is refused.
    EXPECT_EQ(ErrorOf([&] { table->FieldByName("Name").SetAsString("x"); }), "Dataset not in edit or insert mode");
    table->Edit();
    table->FieldByName("Name").SetAsString("changed");
    // Cancel drops the changed buffer and ends the edit, so the stored name is shown again.
    table->Cancel();
    EXPECT_EQ(table->FieldByName("Name").AsString(), "one");
    EXPECT_EQ(table->State(), dsBrowse);
}

TEST(KeelTable, UniqueViolationLeavesTheEditState)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    fx.AppendNames(*table, {"one"});
    table->Append();
    // An automatic ID can be set by hand; 1 belongs to the first record, so the clash appears when
    // the record is posted, not here.
    table->FieldByName("ID").SetAsInteger(1);
    EXPECT_EQ(ErrorOf([&] { table->Post(); }), "Invalid unique field value '1'");
    // The failed post keeps the new record open for a correction or, as here, for Cancel, which
    // removes it without a trace in the count.
    EXPECT_EQ(table->State(), dsInsert);
    table->Cancel();
    EXPECT_EQ(table->RecordCount(), 1);
}

TEST(KeelTable, BookmarksAreRecordNumbers)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    fx.AppendNames(*table, {"a", "b", "c"});
    table->First();
    table->Next();
    const TBookmark mark = table->GetBookmark();
    // Bookmarks count from 0, so the second record has 1 where RecNo would say 2.
    EXPECT_EQ(mark, 1);
    table->Last();
    table->GotoBookmark(mark);
    EXPECT_EQ(table->FieldByName("Name").AsString(), "b");
    table->Delete();
    // The number dies with its record: c does not move up to take 1, although it is now the second
    // record.
    EXPECT_FALSE(table->BookmarkValid(mark));
    EXPECT_EQ(ErrorOf([&] { table->GotoBookmark(mark); }), "Bookmark not found");
}

TEST(KeelTable, PropertyRules)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    EXPECT_EQ(ErrorOf([&] { table->SetTableName("Other"); }), "Cannot perform this operation on an open dataset");
    table->Close();
    // Changing the database clears the table name, so the database has to be set first and the
    // table after it, as done below.
    table->SetDatabaseName(fx.folder.File("other.kdb"));
    EXPECT_EQ(table->TableName(), "");
    table->SetDatabaseName(fx.file);
    // The name is accepted without a check; a missing table shows up at Open.
    table->SetTableName("Missing");
    EXPECT_EQ(ErrorOf([&] { table->Open(); }), "Table 'Missing' not found");
    // The failed open leaves the component closed, which is what allows the table name to be
    // changed next.
    EXPECT_FALSE(table->Active());
    table->SetTableName("Items");
    table->Open();
    EXPECT_EQ(ErrorOf([&] { table->FieldByName("Nope"); }), "Field 'Nope' not found");
}

TEST(KeelTable, ReadOnlyFileCannotBeModified)
{
    TTableFixture fx;
    // Replaces all permissions with reading by the owner. Opening still succeeds, and the refusal
    // comes with the first attempt to change something.
    std::filesystem::permissions(fx.file, std::filesystem::perms::owner_read);
    auto table = fx.OpenTable();
    EXPECT_FALSE(table->CanModify());
    EXPECT_EQ(ErrorOf([&] { table->Append(); }), "Cannot modify a read-only dataset");
}

TEST(KeelTable, EmptyTableOnAClosedComponentEmptiesTheTableItLastOpened)
{
    TTableFixture fx;
    auto table = fx.OpenTable();
    fx.AppendNames(*table, {"a", "b"});
    table->Close();
    // The component still knows its table after Close, so it can empty it without being opened
    // first.
    table->EmptyTable();
    table->SetDatabaseName(fx.file);
    table->SetTableName("Items");
    table->Open();
    EXPECT_EQ(table->RecordCount(), 0);
    // An open table without records is at its end at once, so a reading loop does not run.
    EXPECT_TRUE(table->Eof());
    fx.AppendNames(*table, {"c"});
    // Emptying also restarts the automatic IDs: a and b had 1 and 2, and c gets 1 again.
    EXPECT_EQ(table->FieldByName("ID").AsInteger(), 1);
}

TEST(KeelTable, TwoComponentsSeeEachOthersRecordsAfterRefresh)
{
    TTableFixture fx;
    auto first = fx.OpenTable();
    auto second = fx.OpenTable();
    fx.AppendNames(*first, {"from first"});
    // The second component opened while the table was empty and has to refresh to see the other's
    // record.
    second->Refresh();
    EXPECT_EQ(second->RecordCount(), 1);
    fx.AppendNames(*second, {"from second"});
    EXPECT_EQ(fx.Names(*second), (std::vector<std::string>{"from first", "from second"}));
}

TEST(KeelTable, AppendThroughASecondHandleShowsTheOtherHandlesRecords)
{
    TTableFixture fx;
    TKeelDatabase first;
    first.SetDatabaseName("first");
    first.SetFileName(fx.file);
    TKeelDatabase second;
    second.SetDatabaseName("second");
    second.SetFileName(fx.file);
    // Opens the table by the name of a component, which decides the handle it goes through.
    auto open = [](const std::string &database) {
        auto table = std::make_unique<TKeelTable>();
        table->SetDatabaseName(database);
        table->SetTableName("Items");
        table->Open();
        return table;
    };
    // Both open before the first write, so each starts from an empty table.
    auto a = open("first");
    auto b = open("second");
    fx.AppendNames(*a, {"from a"});
    fx.AppendNames(*b, {"from b"});
    EXPECT_EQ(b->FieldByName("Name").AsString(), "from b");
    // The next ID comes from the file: b has not refreshed, yet it gets 2 and not the 1 that a's
    // record already holds.
    EXPECT_EQ(b->FieldByName("ID").AsInteger(), 2);
    // With no filter or range set, b's own write is enough to bring in the record from a.
    EXPECT_EQ(fx.Names(*b), (std::vector<std::string>{"from a", "from b"}));
}

TEST(KeelTable, AfterPostTheRecordShowsWhatTheFileHolds)
{
    // No blob field: the posted values stay in the buffer instead of being
    // read back, and must be what another component reads from the file.
    TScratchFolder folder;
    const std::string file = folder.File("plain.kdb");
    {
        TKeelDatabase database;
        database.SetDatabaseName(file);
        ASSERT_TRUE(database.CreateDatabase(file, true, 0, "ZLIB", false, "Gost", "", false));
        ASSERT_TRUE(database.CreateTable("Plain", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                   FillFieldDefRecord("Name", ftString, 6, 0),
                                                   FillFieldDefRecord("Price", ftFloat, 0, 0)}));
        ASSERT_TRUE(database.CreateIndex("Plain", "ByName", {"Name"}, {}));
    }
    const auto open = [&file] {
        auto table = std::make_unique<TKeelTable>();
        table->SetDatabaseName(file);
        table->SetTableName("Plain");
        // The names are set in the order database, table, index, all before opening; records then
        // come by name.
        table->SetIndexName("ByName");
        table->Open();
        return table;
    };
    auto writer = open();
    // The field holds six characters, so the second name is cut to "a name", which sorts first.
    for (const char *name : {"zulu", "a name longer than six", "mike"}) {
        writer->Append();
        writer->FieldByName("Name").SetAsString(name);
        writer->FieldByName("Price").SetAsFloat(2.5);
        writer->Post();
    }
    // The first record by name is "a name", the second one added, hence the ID of 2 checked below.
    writer->First();
    writer->Edit();
    // Cut to "yankee" on posting, and its place in the index moves from first to between mike and
    // zulu.
    writer->FieldByName("Name").SetAsString("yankee and more");
    writer->Post();
    auto reader = open();
    // Finds the same record by its ID rather than its name, so the names can then be compared.
    // Without a match the comparisons below would look at another record.
    ASSERT_TRUE(reader->Locate("ID", {std::int64_t{writer->FieldByName("ID").AsInteger()}}, 0));
    EXPECT_EQ(writer->FieldByName("Name").AsString(), reader->FieldByName("Name").AsString());
    EXPECT_EQ(writer->FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(writer->FieldByName("Price").AsFloat(), 2.5);
    // Both should give 2: the writer's position, kept up to date through its own edit, has to
    // agree with a list built afresh.
    EXPECT_EQ(writer->RecNo(), reader->RecNo());
    std::vector<std::string> names;
    for (writer->First(); !writer->Eof(); writer->Next())
        names.push_back(writer->FieldByName("Name").AsString());
    EXPECT_EQ(names, (std::vector<std::string>{"mike", "yankee", "zulu"}));
}
