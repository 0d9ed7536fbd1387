// Filters, FindFirst-style searches, Locate and Lookup on the table component.
#include "storage/keel_table.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/field.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

using namespace storage;

namespace {

// People: ID (AutoInc), Name, Age, with the indexes ByName
// (case-insensitive) and ByAge (duplicates allowed).
class TableSearchComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            TKeelDatabase database;
            ASSERT_TRUE(database.CreateDatabase(File, true, 0, "ZLIB", false, "Gost", "", false));
            database.SetDatabaseName(File);
            // An ASSERT inside the helper leaves just the helper; this wrapper makes its failure
            // end SetUp as well.
            ASSERT_NO_FATAL_FAILURE(storagetest::CreatePeopleTable(database));
            ASSERT_TRUE(database.CreateIndex("People", "ByAge", {"Age"}, {}));
        }
        Table.SetDatabaseName(File);
        Table.SetTableName("People");
        Table.Open();
        storagetest::AddPeople(Table);
        // Adding records moves the cursor, so it is put back on Smith, the first record in ID
        // order.
        Table.First();
    }

    // Reads what the table shows in its current order and leaves the cursor at the end, so a test
    // that needs a position has to set it again afterwards.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (Table.First(); !Table.Eof(); Table.Next())
            names.push_back(Table.FieldByName("Name").AsString());
        return names;
    }

    std::string Current() { return Table.FieldByName("Name").AsString(); }

    storagetest::TScratchFolder Folder;
    std::string File = Folder.File("people.kdb");
    TKeelTable Table;
};

TEST_F(TableSearchComponentTest, FilterShowsTheAcceptedRecordsOnly)
{
    Table.SetFilter("[Age] >= 30");
    EXPECT_EQ(Table.RecordCount(), 5) << "not filtered yet";
    Table.SetFiltered(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Smith", "Brown", "smith"}));
    // While Filtered is on, a new text takes effect at once, with no reopening or refresh.
    Table.SetFilter("[Age] < 30");
    EXPECT_EQ(Names(), (std::vector<std::string>{"jones", "Abc"}));
    Table.SetFiltered(false);
    EXPECT_EQ(Table.RecordCount(), 5);
}

TEST_F(TableSearchComponentTest, FilterSetOnAClosedTableAppliesAtOpen)
{
    Table.Close();
    // LIKE respects case when no filter option is set, so smith is left out.
    Table.SetFilter("[Name] LIKE 'S%'");
    Table.SetFiltered(true);
    Table.Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Smith"}));
}

TEST_F(TableSearchComponentTest, BadFilterTextLeavesTheOldFilterInForce)
{
    Table.SetFilter("[Age] = 30");
    Table.SetFiltered(true);
    // The text is parsed before it replaces the old one. A syntax error, or a field the table
    // lacks as below, throws and leaves both the property and the shown records as they were.
    EXPECT_THROW(Table.SetFilter("[Age] = = 30"), EDatabaseError);
    EXPECT_EQ(Table.Filter(), "[Age] = 30");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Smith", "Brown"}));
    EXPECT_THROW(Table.SetFilter("[Missing] = 1"), EDatabaseError);
    EXPECT_EQ(Table.RecordCount(), 2);
}

TEST_F(TableSearchComponentTest, FilterOptionsDecideCaseAndPrefixes)
{
    Table.SetFilter("[Name] = 'smith'");
    Table.SetFiltered(true);
    EXPECT_EQ(Table.RecordCount(), 1);
    // Changing the options filters again with the same text: 'smith' matched one record exactly
    // and now matches Smith too.
    Table.SetFilterOptions(foCaseInsensitive);
    EXPECT_EQ(Table.RecordCount(), 2);
    // A trailing star in an equality makes it a prefix test, so 'Sm*' accepts Smith. With
    // foNoPartialCompare the star is an ordinary character, and no name equals it.
    Table.SetFilter("[Name] = 'Sm*'");
    Table.SetFilterOptions(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Smith"}));
    Table.SetFilterOptions(foNoPartialCompare);
    EXPECT_EQ(Table.RecordCount(), 0);
}

TEST_F(TableSearchComponentTest, FilterEventAndExpressionBothDecide)
{
    // The handler alone refuses Brown and leaves four of five. With the expression added a record
    // has to pass both: age 30 admits Smith and Brown, and the handler takes Brown out again.
    Table.OnFilterRecord = [](TDataSet &dataSet, bool &accept) {
        accept = dataSet.FieldByName("Name").AsString() != "Brown";
    };
    Table.SetFiltered(true);
    EXPECT_EQ(Table.RecordCount(), 4);
    Table.SetFilter("[Age] = 30");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Smith"}));
}

TEST_F(TableSearchComponentTest, FilterReportsItsProgress)
{
    std::vector<std::int32_t> percents;
    // The percentage is the share of records done before the current one: for five records 0/5,
    // 1/5 up to 4/5, so 100 is not reported. The exact list also shows that setting the text alone
    // runs no pass.
    Table.OnFilterProgress = [&](TDataSet &, std::int32_t percent) { percents.push_back(percent); };
    Table.SetFilter("[Age] > 0");
    Table.SetFiltered(true);
    EXPECT_EQ(percents, (std::vector<std::int32_t>{0, 20, 40, 60, 80}));
}

TEST_F(TableSearchComponentTest, FilterStaysAfterRefreshAndIndexChange)
{
    Table.SetFilter("[Age] = 30 OR [Age] = 20");
    Table.SetFiltered(true);
    // A change of index reorders the shown records without dropping the filter: Smith, Brown, Abc
    // by ID become Abc, Brown, Smith by name.
    Table.SetIndexName("ByName");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Abc", "Brown", "Smith"}));
    Table.Refresh();
    EXPECT_EQ(Table.RecordCount(), 3);
    // An unknown index name is not an error on an open table.
    Table.SetIndexName("NoSuchIndex");  // the primary index: ID order
    EXPECT_EQ(Names(), (std::vector<std::string>{"Smith", "Brown", "Abc"}));
}

TEST_F(TableSearchComponentTest, FindWalksTheRecordsThatPassTheFilterText)
{
    // Filtered stays off throughout: the Find methods test the filter text themselves and step
    // over records that fail it, while the table still shows all five.
    Table.SetFilter("[Age] = 30");
    EXPECT_TRUE(Table.FindFirst());
    EXPECT_EQ(Current(), "Smith");
    EXPECT_TRUE(Table.FindNext());
    EXPECT_EQ(Current(), "Brown");
    EXPECT_FALSE(Table.FindNext());
    EXPECT_EQ(Current(), "Brown") << "the cursor stays when nothing is found";
    EXPECT_TRUE(Table.FindLast());
    EXPECT_EQ(Current(), "Brown");
    EXPECT_TRUE(Table.FindPrior());
    EXPECT_EQ(Current(), "Smith");
    EXPECT_FALSE(Table.FindPrior());
    EXPECT_EQ(Table.RecordCount(), 5) << "searching filters nothing";
}

TEST_F(TableSearchComponentTest, LocateUsesTheIndexOfTheSameCaseOption)
{
    // Both Smith and smith equal the key when case is ignored; the search stops at Smith.
    EXPECT_TRUE(Table.Locate("Name", {std::string("SMITH")}, loCaseInsensitive));
    EXPECT_EQ(Current(), "Smith");
    // Without loCaseInsensitive the case-insensitive index does not qualify:
    // the scan compares exactly.
    EXPECT_TRUE(Table.Locate("Name", {std::string("smith")}, 0));
    EXPECT_EQ(Current(), "smith");
    // A failed Locate leaves the cursor where the previous one put it.
    EXPECT_FALSE(Table.Locate("Name", {std::string("SMITH")}, 0));
    EXPECT_EQ(Current(), "smith");
}

TEST_F(TableSearchComponentTest, LocatePartialKeyFindsThePrefix)
{
    // The two options work independently: 'ab' needs both to reach Abc, 'jo' has the right case
    // and needs the prefix option alone, and the last call fails because 'ab' is not the whole
    // name.
    EXPECT_TRUE(Table.Locate("Name", {std::string("ab")}, loCaseInsensitive | loPartialKey));
    EXPECT_EQ(Current(), "Abc");
    EXPECT_TRUE(Table.Locate("Name", {std::string("jo")}, loPartialKey));
    EXPECT_EQ(Current(), "jones");
    EXPECT_FALSE(Table.Locate("Name", {std::string("ab")}, loCaseInsensitive));
}

TEST_F(TableSearchComponentTest, LocateFindsAVisibleRecordAmongDuplicateKeys)
{
    // Smith and Brown share the age 30. With Smith filtered out, the search has to go on through
    // the equal keys to Brown instead of giving up at the first hit.
    Table.SetFilter("[Name] <> 'Smith'");
    Table.SetFiltered(true);
    EXPECT_TRUE(Table.Locate("Age", {std::int64_t{30}}, 0));
    EXPECT_EQ(Current(), "Brown");
    EXPECT_FALSE(Table.Locate("Age", {std::int64_t{31}}, 0));
}

TEST_F(TableSearchComponentTest, LocateOnSeveralFieldsScans)
{
    // Field names are separated by semicolons and paired with the values by position. All pairs
    // must match in one record: smith is 40, and the Smith who is 30 differs in case.
    EXPECT_TRUE(Table.Locate("Name;Age", {std::string("smith"), std::int64_t{40}}, 0));
    EXPECT_EQ(Current(), "smith");
    EXPECT_FALSE(Table.Locate("Name;Age", {std::string("smith"), std::int64_t{30}}, 0));
    // Two fields with one value is an error, as is an unknown field; neither is treated as a plain
    // miss.
    EXPECT_THROW(Table.Locate("Name;Age", {std::string("smith")}, 0), EDatabaseError);
    EXPECT_THROW(Table.Locate("Nope", {std::string("x")}, 0), EDatabaseError);
}

TEST_F(TableSearchComponentTest, LookupAnswersValuesWithoutMovingTheCursor)
{
    Table.First();
    // The results come in the order the fields are asked for, here Age at 0 and Name at 1,
    // whatever their order in the table.
    const auto found = Table.Lookup("Name", {std::string("Brown")}, "Age;Name");
    // This has to be an ASSERT: the next lines dereference the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(std::get<std::int64_t>((*found)[0]), 30);
    EXPECT_EQ(std::get<std::string>((*found)[1]), "Brown");
    EXPECT_EQ(Current(), "Smith");
    // A miss gives an empty optional, not an empty list of values.
    EXPECT_FALSE(Table.Lookup("Name", {std::string("Nobody")}, "Age").has_value());
}

}  // namespace
