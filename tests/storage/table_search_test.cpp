// Locate and range searches over the table layer: the index a Locate picks,
// runs of duplicate keys, partial and case-insensitive keys, and range bounds.
#include "storage/table_search.h"

#include "storage/keel_field_types.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

using namespace storage;
using namespace storagetest;

namespace {

// A table ID (AutoInc), Code (integer), Name (string) with indexes on Code
// (duplicates allowed), Name case-insensitive and Name case-sensitive.
class TableSearchTest : public ::testing::Test {
protected:
    // Each step needs the one before: the file, the open database, the table, its indexes, then
    // the table layer. The AutoInc field brings index 0, so ByCode is 1, ByNameCI is 2 and ByName
    // is 3, the numbers used throughout the tests.
    void SetUp() override
    {
        ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(File, mtDisk, false, 0, "ZLIB", false, "Gost", "", false));
        IO.OpenDatabaseFile(File, mtDisk, false);
        ASSERT_TRUE(IO.CreateTable("T", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                         FillFieldDefRecord("Code", ftInteger, 0, 0),
                                         FillFieldDefRecord("Name", ftString, 20, 0)}));
        ASSERT_TRUE(IO.CreateIndex("T", "ByCode", {"Code"}, {}));
        ASSERT_TRUE(IO.CreateIndex("T", "ByNameCI", {"Name"}, tiCaseInsensitive));
        ASSERT_TRUE(IO.CreateIndex("T", "ByName", {"Name"}, {}));
        Table = std::make_unique<TKeelTableIO>(IO, "T");
        Table->Open();
    }

    void Append(std::int32_t code, const std::string &name)
    {
        // Fields 1 and 2 are Code and Name; field 0, the AutoInc ID, keeps its zeroed slot.
        // Records are numbered from 0 in the order of these calls.
        TTestRecord record(*Table);
        record.SetInt32(1, code);
        record.SetText(2, name);
        Table->AppendRecordData(record.Buffers, nullptr);
    }

    // Turns a list position into a record number, so a test can name the record it expects in
    // whatever order the list is. A failed search stays -1 and never indexes the list.
    std::int32_t RecordNumberAt(const TRecordList &list, std::int32_t position)
    {
        return position < 0 ? -1 : list[static_cast<std::size_t>(position)].RecordNumber;
    }

    // The order of these members matters. File is built from Folder and IO takes the address of
    // Owner; on destruction the table goes first, then IO, and the folder is removed last.
    TScratchFolder Folder;
    std::string File = Folder.File("search.kdb");
    TTestOwner Owner;
    TKeelDBFileIO IO{&Owner};
    std::unique_ptr<TKeelTableIO> Table;
};

TEST_F(TableSearchTest, LocatePicksTheIndexOfTheKeyFieldsAndCase)
{
    const TKeelIndexDefs &indexes = Table->IndexDefs();
    const TKeelFieldDefs &fields = Table->FieldDefs();
    EXPECT_EQ(FindLocateIndex(indexes, fields, {0}, false), 0);  // the AutoInc index
    // Code is numeric, so an index without the case option serves a search that ignores case. For
    // Name the option decides between index 2 and index 3.
    EXPECT_EQ(FindLocateIndex(indexes, fields, {1}, true), 1) << "case does not matter for numbers";
    EXPECT_EQ(FindLocateIndex(indexes, fields, {2}, true), 2);
    EXPECT_EQ(FindLocateIndex(indexes, fields, {2}, false), 3);
    // No index covers both fields, in either order. The answer is -1, not an index that covers
    // only one of them.
    EXPECT_EQ(FindLocateIndex(indexes, fields, {1, 2}, false), -1);
    EXPECT_EQ(FindLocateIndex(indexes, fields, {2, 1}, false), -1);
}

// The appended codes are 5, 11, 12, 5, 14, 15, 5, 17 and 18, so the index holds a run of three
// equal keys. The search must go through that run until it meets a record that the given list
// contains.
TEST_F(TableSearchTest, LocateWalksTheRunOfEqualKeysToAShownRecord)
{
    for (int i = 0; i < 9; ++i)
        Append(i % 3 == 0 ? 5 : i + 10, "n" + std::to_string(i));  // records 0, 3, 6 share code 5
    TTestRecord key(*Table);
    key.SetInt32(1, 5);

    const TRecordList &all = Table->List(0);
    // The last argument tells whether the list is in record number order. It is true for this list
    // and for filtered copies that keep its order.
    EXPECT_EQ(RecordNumberAt(all, LocateInIndex(*Table, 1, key.Buffers, false, all, true)), 0);

    // A filter that shows only record 6 of the three.
    TRecordList shown;
    for (const TRecordListItem &item : all)
        if (item.RecordNumber != 0 && item.RecordNumber != 3)
            shown.push_back(item);
    // The index run starts with records 0 and 3, which are not in the list, so the search has to
    // go on to 6. The result is a position in the given list: 4 here, among records 1, 2, 4, 5, 6,
    // 7 and 8.
    EXPECT_EQ(RecordNumberAt(shown, LocateInIndex(*Table, 1, key.Buffers, false, shown, true)), 6);

    // The same in a list that is in another order.
    TRecordList reversed(shown.rbegin(), shown.rend());
    // In the reversed list record 6 stands at position 2. The flag is false because record numbers
    // now fall.
    EXPECT_EQ(RecordNumberAt(reversed, LocateInIndex(*Table, 1, key.Buffers, false, reversed, false)), 6);

    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const auto &item) { return item.RecordNumber == 6; }),
                shown.end());
    // The index still holds three entries for code 5, but none of their records is in the list, so
    // this counts as not found, just like the absent code 42 below.
    EXPECT_EQ(LocateInIndex(*Table, 1, key.Buffers, false, shown, true), -1);

    key.SetInt32(1, 42);
    EXPECT_EQ(LocateInIndex(*Table, 1, key.Buffers, false, all, true), -1);
}

TEST_F(TableSearchTest, LocateInTheIndexListAnswersItsOwnPosition)
{
    Append(3, "c");
    Append(1, "a");
    Append(2, "b");
    TTestRecord key(*Table);
    key.SetInt32(1, 2);
    // List 2 holds the order of index 1. The codes run 1, 2, 3 there, so code 2 is at position 1,
    // whereas its record, appended last, has number 2.
    const TRecordList &byCode = Table->List(2);
    EXPECT_EQ(LocateInIndex(*Table, 1, key.Buffers, false, byCode, false), 1);
}

TEST_F(TableSearchTest, PartialKeysMatchAsPrefixes)
{
    Append(1, "abc");
    Append(2, "xyz");
    TTestRecord key(*Table);
    key.SetText(2, "ab");
    const TRecordList &all = Table->List(0);
    // The flag after the key buffers allows partial keys: "ab" finds "abc" with it and nothing
    // without it.
    EXPECT_EQ(RecordNumberAt(all, LocateInIndex(*Table, 3, key.Buffers, true, all, true)), 0);
    EXPECT_EQ(LocateInIndex(*Table, 3, key.Buffers, false, all, true), -1);
    // The scan takes two flags after the key, first the one for ignoring case, then the one for
    // partial keys.
    EXPECT_EQ(RecordNumberAt(all, LocateByScan(*Table, {2}, key.Buffers, false, true, all)), 0);
    EXPECT_EQ(LocateByScan(*Table, {2}, key.Buffers, false, false, all), -1);
}

TEST_F(TableSearchTest, ScanComparesEveryKeyFieldWithTheCaseOption)
{
    Append(1, "Smith");
    Append(2, "SMITH");
    Append(2, "Jones");
    TTestRecord key(*Table);
    key.SetInt32(1, 2);
    key.SetText(2, "smith");
    const TRecordList &all = Table->List(0);
    // Record 0 matches only the name and record 2 only the code, so record 1 is the one that
    // matches both. Without the case option, "smith" equals none of the names.
    EXPECT_EQ(RecordNumberAt(all, LocateByScan(*Table, {1, 2}, key.Buffers, true, false, all)), 1);
    EXPECT_EQ(LocateByScan(*Table, {1, 2}, key.Buffers, false, false, all), -1);
    // With the name alone, records 0 and 1 both match, and the scan answers the first in list
    // order.
    EXPECT_EQ(RecordNumberAt(all, LocateByScan(*Table, {2}, key.Buffers, true, false, all)), 0);
}

TEST_F(TableSearchTest, RangeBoundsCoverTheEqualKeys)
{
    std::int32_t start = 99, end = 99;
    TTestRecord key(*Table);
    key.SetInt32(1, 2);
    // On an empty table the call answers false and leaves both bounds untouched, so the 99 set
    // above survives.
    EXPECT_FALSE(FindRangeBounds(*Table, 1, key.Buffers, 1, start, end));
    EXPECT_EQ(start, 99);

    for (std::int32_t code : {3, 2, 1, 2, 2, 5})
        Append(code, "x");
    // In index order the codes are 1, 2, 2, 2, 3, 5. Both bounds are inclusive positions, so code
    // 2 covers 1 to 3, which is 3 - 1 + 1 = 3 records.
    EXPECT_TRUE(FindRangeBounds(*Table, 1, key.Buffers, 1, start, end));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    key.SetInt32(1, 4);  // between 3 and 5: nothing
    // A key without matches still answers true once the table has records. The empty range shows
    // only in end being less than start, so a caller has to compare the bounds as well as the
    // result.
    EXPECT_TRUE(FindRangeBounds(*Table, 1, key.Buffers, 1, start, end));
    EXPECT_LT(end, start);
    key.SetInt32(1, 0);  // before everything
    EXPECT_TRUE(FindRangeBounds(*Table, 1, key.Buffers, 1, start, end));
    EXPECT_LT(end, start);
    key.SetInt32(1, 9);  // after everything
    EXPECT_TRUE(FindRangeBounds(*Table, 1, key.Buffers, 1, start, end));
    EXPECT_LT(end, start);
}

}  // namespace
