// A filter without an OnFilterRecord handler reads only the fields its
// expression names, many records per read: it must keep exactly the records,
// in the same order, that the record-by-record pass (taken while a handler is
// set) keeps, on plain and enciphered files, over records whose data lies
// out of index order and across many blocks of the file.
#include "storage/keel_table.h"

#include "storage/database.h"
#include "storage/field.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace storage;

namespace {

constexpr int kRecords = 6000;

class FilterReadTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        const bool encrypt = GetParam();
        {
            TKeelDatabase &database = Database;
            ASSERT_TRUE(database.CreateDatabase(File, true, 0, "ZLIB", encrypt, "Blowfish", "secret", false));
            database.SetDatabaseName(File);
            if (encrypt)
                database.SetPassword("secret");
            ASSERT_TRUE(database.CreateTable(
                "Goods", {FillFieldDefRecord("ID", ftAutoInc, 0, 0), FillFieldDefRecord("Name", ftString, 30, 0),
                          FillFieldDefRecord("Code", ftInteger, 0, 0), FillFieldDefRecord("Notes", ftMemo, 0, 0),
                          FillFieldDefRecord("Price", ftFloat, 0, 0), FillFieldDefRecord("Label", ftString, 60, 0),
                          FillFieldDefRecord("Stamp", ftDateTime, 0, 0), FillFieldDefRecord("Done", ftBoolean, 0, 0)}));
            ASSERT_TRUE(database.CreateIndex("Goods", "ByName", {"Name"}, {}));
        }
        Table.SetDatabaseName(File);
        Table.SetTableName("Goods");
        Table.Open();
        for (int i = 0; i < kRecords; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Item %05d", (i * 7919) % kRecords);
            Table.Append();
            Table.FieldByName("Name").SetAsString(name);
            Table.FieldByName("Code").SetAsInteger(i % 100);
            Table.FieldByName("Price").SetAsFloat(i * 0.5);
            Table.FieldByName("Label").SetAsString("label " + std::to_string(i % 13));
            Table.FieldByName("Stamp").SetAsDateTime(45000.0 + i / 24.0);
            Table.FieldByName("Done").SetAsBoolean(i % 3 == 0);
            Table.Post();
            if (i % 500 == 0) {
                const std::string note = "note " + std::to_string(i);
                Table.Edit();
                auto stream = Table.CreateBlobStream(Table.FieldByName("Notes"), bmWrite);
                stream->Write(note.data(), static_cast<std::int64_t>(note.size()));
                stream.reset();
                Table.Post();
            }
        }
        // Some records move in the index and some leave, so the index order
        // and the order of the data differ and the lists have gaps.
        Table.SetIndexName("");
        int i = 0;
        for (Table.First(); !Table.Eof(); ++i) {
            if (i % 97 == 0) {
                Table.Delete();
                continue;
            }
            if (i % 41 == 0) {
                Table.Edit();
                Table.FieldByName("Name").SetAsString("Moved " + std::to_string(i));
                Table.Post();
            }
            Table.Next();
        }
    }

    // The IDs the filter keeps, read with and without a handler.
    std::vector<std::int32_t> Kept(const std::string &filter, bool withHandler)
    {
        Table.SetFiltered(false);
        Table.OnFilterRecord = nullptr;
        if (withHandler)
            Table.OnFilterRecord = [](TDataSet &, bool &) {};
        Table.SetFilter(filter);
        Table.SetFiltered(true);
        std::vector<std::int32_t> ids;
        for (Table.First(); !Table.Eof(); Table.Next())
            ids.push_back(Table.FieldByName("ID").AsInteger());
        Table.SetFiltered(false);
        Table.OnFilterRecord = nullptr;
        return ids;
    }

    storagetest::TScratchFolder Folder;
    std::string File = Folder.File("goods.kdb");
    // Kept connected: the table reaches an enciphered file through it.
    TKeelDatabase Database;
    TKeelTable Table;
};

TEST_P(FilterReadTest, KeepsWhatTheRecordByRecordPassKeeps)
{
    const char *filters[] = {
        "[Code] < 10",
        "[Name] LIKE 'Item 00%' AND [Price] > 100",
        "[Label] = 'label 7' OR [Done] = TRUE",
        "YEAR([Stamp]) = 2023 AND [Code] >= 50",
        "[Notes] LIKE 'note%'",
        "[ID] > 0",
    };
    for (const char *index : {"ByName", ""}) {
        Table.SetIndexName(index);
        for (const char *filter : filters) {
            const std::vector<std::int32_t> expected = Kept(filter, true);
            EXPECT_FALSE(expected.empty()) << filter;
            EXPECT_EQ(Kept(filter, false), expected) << filter << " in index '" << index << "'";
        }
    }
}

TEST_P(FilterReadTest, RecordsShownAfterTheFilterHoldAllTheirFields)
{
    // The record just posted is the first the filter keeps: it is read again
    // whole, not taken from the buffer the filter pass overwrote.
    Table.SetIndexName("ByName");
    Table.Append();
    Table.FieldByName("Name").SetAsString("AAA first");
    Table.FieldByName("Code").SetAsInteger(5);
    Table.FieldByName("Label").SetAsString("posted");
    Table.Post();
    Table.SetFilter("[Code] = 5");
    Table.SetFiltered(true);
    Table.First();
    EXPECT_EQ(Table.FieldByName("Name").AsString(), "AAA first");
    EXPECT_EQ(Table.FieldByName("Label").AsString(), "posted");
    Table.Next();
    EXPECT_EQ(Table.FieldByName("Code").AsInteger(), 5);
    EXPECT_EQ(Table.FieldByName("Label").AsString().rfind("label ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(PlainAndEnciphered, FilterReadTest, ::testing::Values(false, true));

}  // namespace
