// Master/detail ranges of the table component.
#include "storage/keel_table.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/field.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

using namespace storage;

namespace {

// Orders 1 to 3 and their lines (order 2 has none), the lines indexed by order.
class MasterDetailTest : public ::testing::Test {
protected:
    // A failed ASSERT returns from SetUp, and googletest then skips the test body, so no test runs
    // on a half-built file.
    void SetUp() override
    {
        {
            // The inner block destroys the component that built the file before Orders and Lines
            // open it by path.
            TKeelDatabase database;
            ASSERT_TRUE(database.CreateDatabase(File, true, 0, "ZLIB", false, "Gost", "", false));
            database.SetDatabaseName(File);
            ASSERT_TRUE(database.CreateTable("Orders", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                        FillFieldDefRecord("Customer", ftString, 20, 0)}));
            ASSERT_TRUE(database.CreateTable("Lines", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                       FillFieldDefRecord("OrderID", ftInteger, 0, 0),
                                                       FillFieldDefRecord("Item", ftString, 20, 0)}));
            ASSERT_TRUE(database.CreateIndex("Lines", "ByOrder", {"OrderID"}, {}));
        }
        Orders.SetDatabaseName(File);
        Orders.SetTableName("Orders");
        Orders.Open();
        for (const char *customer : {"Ann", "Bob", "Cid"}) {
            Orders.Append();
            Orders.FieldByName("Customer").SetAsString(customer);
            Orders.Post();
        }
        Lines.SetDatabaseName(File);
        Lines.SetTableName("Lines");
        Lines.Open();
        // The lines go in out of order, so the index sequence (1 ink, 1 pad, 3 pen, 3 cap) differs
        // from the ID sequence pen, ink, pad, cap.
        for (const auto &[order, item] :
             std::vector<std::pair<int, std::string>>{{3, "pen"}, {1, "ink"}, {1, "pad"}, {3, "cap"}}) {
            Lines.Append();
            Lines.FieldByName("OrderID").SetAsInteger(order);
            Lines.FieldByName("Item").SetAsString(item);
            Lines.Post();
        }
        Lines.Close();
        Lines.SetIndexName("ByOrder");
        // Names the field on the master's side: the ID of the current order is matched with
        // OrderID, the field of the index ByOrder.
        Lines.SetMasterFields("ID");
        Lines.SetMasterSource(&Orders);
        // The appends left the master on order 3; going back to order 1 gives each test the same
        // start, with ink and pad in range.
        Orders.First();
        Lines.Open();
    }

    std::vector<std::string> Items()
    {
        std::vector<std::string> items;
        for (Lines.First(); !Lines.Eof(); Lines.Next())
            items.push_back(Lines.FieldByName("Item").AsString());
        return items;
    }

    // Members are built in this order and destroyed in reverse: File needs Folder, and both tables
    // are gone before the folder is.
    storagetest::TScratchFolder Folder;
    std::string File = Folder.File("orders.kdb");
    TKeelTable Orders;
    TKeelTable Lines;
};

TEST_F(MasterDetailTest, DetailShowsTheLinesOfTheMasterRecord)
{
    EXPECT_TRUE(Lines.RangeActive());
    EXPECT_EQ(Items(), (std::vector<std::string>{"ink", "pad"}));
    // Moving the master is enough to move the range; nothing is called on Lines in between.
    Orders.Next();
    EXPECT_TRUE(Items().empty()) << "order 2 has no lines";
    Orders.Next();
    EXPECT_EQ(Items(), (std::vector<std::string>{"pen", "cap"}));
    Orders.First();
    EXPECT_EQ(Lines.RecordCount(), 2);
}

TEST_F(MasterDetailTest, RefreshKeepsTheRange)
{
    Orders.Last();
    Lines.Refresh();
    EXPECT_EQ(Items(), (std::vector<std::string>{"pen", "cap"}));
}

TEST_F(MasterDetailTest, RangeSwitchesAFilterOff)
{
    Lines.SetMasterSource(nullptr);
    // Without a master all four lines are candidates, and pen and pad match the pattern.
    Lines.SetFilter("[Item] LIKE 'p%'");
    Lines.SetFiltered(true);
    EXPECT_EQ(Lines.RecordCount(), 2);
    // Linking a master drops the filter instead of combining with it: ink comes back although it
    // fails LIKE 'p%'.
    Lines.SetMasterSource(&Orders);
    EXPECT_FALSE(Lines.Filtered());
    EXPECT_EQ(Items(), (std::vector<std::string>{"ink", "pad"}));
}

TEST_F(MasterDetailTest, FilterOffOnADetailShowsTheWholeIndexUntilRefresh)
{
    Lines.SetFilter("[Item] = 'pad'");
    Lines.SetFiltered(true);
    EXPECT_EQ(Items(), (std::vector<std::string>{"pad"}));
    // Switching the filter off lifts the range too, so the lines of order 3 appear until Refresh
    // applies the master's ID again.
    Lines.SetFiltered(false);
    EXPECT_EQ(Lines.RecordCount(), 4);
    Lines.Refresh();
    EXPECT_EQ(Items(), (std::vector<std::string>{"ink", "pad"}));
}

TEST_F(MasterDetailTest, RemovingTheMasterShowsEveryRecord)
{
    Lines.SetMasterSource(nullptr);
    EXPECT_FALSE(Lines.RangeActive());
    EXPECT_EQ(Lines.RecordCount(), 4);
}

TEST_F(MasterDetailTest, CircularLinksAreRefused)
{
    // The inner handler checks the text and rethrows, because EXPECT_THROW needs to see the
    // exception leave the block to check its type.
    EXPECT_THROW(
        {
            try {
                Orders.SetMasterSource(&Lines);
            } catch (const EDatabaseError &e) {
                EXPECT_STREQ(e.what(), "Circular datalinks are not allowed");
                throw;
            }
        },
        EDatabaseError);
    // A table that is its own master is the shortest circle.
    EXPECT_THROW(Lines.SetMasterSource(&Lines), EDatabaseError);
}

TEST_F(MasterDetailTest, UnknownMasterFieldKeepsThePreviousNames)
{
    EXPECT_THROW(Lines.SetMasterFields("Nope"), EDatabaseError);
    EXPECT_EQ(Lines.MasterFields(), "ID");
}

TEST_F(MasterDetailTest, EmptyMasterLeavesNoDetails)
{
    // With no current order there is no ID to match, and the detail shows nothing rather than all
    // four lines.
    Orders.EmptyTable();
    EXPECT_EQ(Lines.RecordCount(), 0);
}

}  // namespace
