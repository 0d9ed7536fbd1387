// How the table component keeps the list it shows in step with its own
// writes while a filter or a master range limits it, and when another handle
// of the same file changed the table meanwhile.
#include "storage/keel_table.h"

#include "storage/database.h"
#include "storage/field.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace storage;

namespace {

// People (ID, Name, Age) indexed case-insensitively by name; Groups (ID)
// with Members (ID, GroupID, Name) indexed by group and name.
class ShownListTest : public ::testing::Test {
protected:
    // The component that creates the file is local and is gone when SetUp returns, so the tests
    // open the file through their own components.
    void SetUp() override
    {
        TKeelDatabase database;
        ASSERT_TRUE(database.CreateDatabase(File, true, 0, "ZLIB", false, "Gost", "", false));
        database.SetDatabaseName(File);
        ASSERT_NO_FATAL_FAILURE(storagetest::CreatePeopleTable(database));
        ASSERT_TRUE(database.CreateTable("Groups", {FillFieldDefRecord("ID", ftAutoInc, 0, 0)}));
        ASSERT_TRUE(database.CreateTable("Members", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                     FillFieldDefRecord("GroupID", ftInteger, 0, 0),
                                                     FillFieldDefRecord("Name", ftString, 20, 0)}));
        ASSERT_TRUE(database.CreateIndex("Members", "ByGroup", {"GroupID", "Name"}, {}));
    }

    // People in name order: Abc 20, Brown 30, jones 25, Smith 30, smith 40.
    void OpenPeople(TKeelTable &table, const std::string &databaseName)
    {
        table.SetDatabaseName(databaseName);
        table.SetTableName("People");
        // The index is case-insensitive, which puts jones between Brown and Smith instead of
        // behind all capitals.
        table.SetIndexName("ByName");
        table.Open();
        // A second component on the same file finds the people already there and must not add them
        // twice.
        if (table.RecordCount() > 0)
            return;
        storagetest::AddPeople(table);
    }

    // Groups 1 and 2; members of group 1: ink, pad; of group 2: cap, pen.
    void OpenMembersOfGroupTwo() { OpenMembersOfGroupTwo(File); }
    // Takes a file path or the name of a database component, so the same data can be reached
    // through either.
    void OpenMembersOfGroupTwo(const std::string &databaseName)
    {
        Groups.SetDatabaseName(databaseName);
        Groups.SetTableName("Groups");
        Groups.Open();
        // A record posted without setting a field still gets its ID, which gives the groups 1 and
        // 2.
        for (int i = 0; i < 2; ++i) {
            Groups.Append();
            Groups.Post();
        }
        Members.SetDatabaseName(databaseName);
        Members.SetTableName("Members");
        Members.Open();
        for (const auto &[group, name] :
             std::vector<std::pair<int, std::string>>{{2, "pen"}, {1, "ink"}, {1, "pad"}, {2, "cap"}}) {
            Members.Append();
            Members.FieldByName("GroupID").SetAsInteger(group);
            Members.FieldByName("Name").SetAsString(name);
            Members.Post();
        }
        Members.Close();
        Members.SetIndexName("ByGroup");
        // The master's ID fixes just GroupID, the first field of ByGroup; the second field, Name,
        // orders the members within the range.
        Members.SetMasterFields("ID");
        Members.SetMasterSource(&Groups);
        // Group 2 lies at the end of the index, behind ink and pad. Positions in the range
        // therefore differ from positions in the whole index, which a range at the start would
        // hide.
        Groups.Last();
        Members.Open();
    }

    static std::vector<std::string> Names(TKeelTable &table)
    {
        std::vector<std::string> names;
        for (table.First(); !table.Eof(); table.Next())
            names.push_back(table.FieldByName("Name").AsString());
        return names;
    }

    static std::string Current(TKeelTable &table) { return table.FieldByName("Name").AsString(); }

    storagetest::TScratchFolder Folder;
    std::string File = Folder.File("shown.kdb");
    // Declared after Folder, so both tables are destroyed before the folder that holds their file.
    TKeelTable Groups;
    TKeelTable Members;
};

using Names_ = std::vector<std::string>;

TEST_F(ShownListTest, AppendUnderAFilterTakesItsPlaceAmongTheShownRecords)
{
    TKeelTable people;
    OpenPeople(people, File);
    // Field names work here without the square brackets.
    people.SetFilter("Age >= 30");
    people.SetFiltered(true);
    ASSERT_EQ(Names(people), (Names_{"Brown", "Smith", "smith"}));
    storagetest::AddPerson(people, "Carl", 35);
    EXPECT_EQ(Current(people), "Carl");
    // RecNo counts the shown records from 1. Abc is hidden, so Carl is second after Brown; in the
    // whole index he would be third.
    EXPECT_EQ(people.RecNo(), 2);
    EXPECT_EQ(Names(people), (Names_{"Brown", "Carl", "Smith", "smith"}));
}

TEST_F(ShownListTest, EditUnderAFilterMovesTheRecordAmongTheShownRecords)
{
    TKeelTable people;
    OpenPeople(people, File);
    people.SetFilter("Age >= 30");
    people.SetFiltered(true);
    people.First();
    ASSERT_EQ(Current(people), "Brown");
    people.Edit();
    // The new name changes the index key but not the age, so the record still passes and moves
    // from first to last. In the whole index Tom would be fifth, behind Abc, jones, Smith and
    // smith.
    people.FieldByName("Name").SetAsString("Tom");
    people.Post();
    EXPECT_EQ(Current(people), "Tom");
    EXPECT_EQ(people.RecNo(), 3);
    EXPECT_EQ(Names(people), (Names_{"Smith", "smith", "Tom"}));
}

TEST_F(ShownListTest, AppendInARangeTakesItsPlaceInTheRange)
{
    OpenMembersOfGroupTwo();
    ASSERT_EQ(Names(Members), (Names_{"cap", "pen"}));
    Members.Append();
    // The group is set by hand so that the new member falls into the range; its name then puts it
    // between cap and pen.
    Members.FieldByName("GroupID").SetAsInteger(2);
    Members.FieldByName("Name").SetAsString("dot");
    Members.Post();
    EXPECT_EQ(Current(Members), "dot");
    EXPECT_EQ(Names(Members), (Names_{"cap", "dot", "pen"}));
}

TEST_F(ShownListTest, EditInARangeMovesTheRecordWithinTheRange)
{
    OpenMembersOfGroupTwo();
    Members.First();
    ASSERT_EQ(Current(Members), "cap");
    Members.Edit();
    Members.FieldByName("Name").SetAsString("zap");
    Members.Post();
    EXPECT_EQ(Current(Members), "zap");
    // Second of the two members in range; counted over the whole index, zap would be fourth.
    EXPECT_EQ(Members.RecNo(), 2);
    EXPECT_EQ(Names(Members), (Names_{"pen", "zap"}));
}

// Two database components on the same file: each keeps its own table
// layer, which finds the other's writes only in the file.
class OtherHandleTest : public ShownListTest {
protected:
    void SetUp() override
    {
        // The base creates the file and its tables first; the two components below then attach to
        // it.
        ShownListTest::SetUp();
        // Each component gets a name of its own for the one file, and tables choose their handle
        // by that name instead of by path.
        for (auto &[database, name] : {std::pair{&First, "first"}, std::pair{&Second, "second"}}) {
            database->SetDatabaseName(name);
            database->SetFileName(File);
        }
        // A fills the table; B opens afterwards, finds five records and adds none.
        OpenPeople(A, "first");
        OpenPeople(B, "second");
    }

    TKeelDatabase First;
    TKeelDatabase Second;
    // Declared after the databases, so A and B are destroyed before the components they refer to.
    TKeelTable A;
    TKeelTable B;
};

TEST_F(OtherHandleTest, WriteAfterTheOtherHandlesWriteKeepsTheFilter)
{
    B.SetFilter("Age >= 30");
    B.SetFiltered(true);
    // B's list was built before this write, so B has to place its own record in a table that has
    // changed underneath it.
    storagetest::AddPerson(A, "Dora", 50);
    storagetest::AddPerson(B, "Carl", 35);
    EXPECT_EQ(Current(B), "Carl");
    // B's write shows its own record but not Dora, although she passes the filter; it takes the
    // Refresh to bring her in.
    EXPECT_EQ(Names(B), (Names_{"Brown", "Carl", "Smith", "smith"}));
    B.Refresh();
    EXPECT_EQ(Names(B), (Names_{"Brown", "Carl", "Dora", "Smith", "smith"}));
}

TEST_F(OtherHandleTest, EditAfterTheOtherHandlesWriteKeepsTheFilterAndTheRecord)
{
    B.SetFilter("Age >= 30");
    B.SetFiltered(true);
    storagetest::AddPerson(A, "Dora", 50);
    B.Last();
    ASSERT_EQ(Current(B), "smith");
    B.Edit();
    // The record keeps its age of 40 and moves from last to first. The cursor must follow the
    // record, not its old place in the list.
    B.FieldByName("Name").SetAsString("Ann");
    B.Post();
    EXPECT_EQ(Current(B), "Ann");
    EXPECT_EQ(B.RecNo(), 1);
    EXPECT_EQ(Names(B), (Names_{"Ann", "Brown", "Smith"}));
}

TEST_F(OtherHandleTest, DeleteAfterTheOtherHandlesAppendKeepsTheFilter)
{
    B.SetFilter("Age >= 30");
    B.SetFiltered(true);
    storagetest::AddPerson(A, "Dora", 50);
    B.First();
    B.Delete();
    // After a delete the cursor stands on the record that followed the deleted Brown.
    EXPECT_EQ(Current(B), "Smith");
    EXPECT_EQ(Names(B), (Names_{"Smith", "smith"}));
}

TEST_F(OtherHandleTest, WriteAfterTheOtherHandlesWriteKeepsTheRange)
{
    OpenMembersOfGroupTwo("second");
    // This table has no master and goes through the other handle, so it can write to group 1 while
    // Members is limited to group 2.
    TKeelTable members;
    members.SetDatabaseName("first");
    members.SetTableName("Members");
    members.Open();
    members.Append();
    members.FieldByName("GroupID").SetAsInteger(1);
    // ant sorts before every other member and pushes group 2 from places 3 and 4 of the index to 4
    // and 5. A range kept by its old places would now begin with pad.
    members.FieldByName("Name").SetAsString("ant");
    members.Post();
    Members.Append();
    Members.FieldByName("GroupID").SetAsInteger(2);
    Members.FieldByName("Name").SetAsString("dot");
    Members.Post();
    EXPECT_EQ(Current(Members), "dot");
    EXPECT_EQ(Names(Members), (Names_{"cap", "dot", "pen"}));
}

}  // namespace
