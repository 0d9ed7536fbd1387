// Opening a table in a named session: a database of the same name in the
// default session moves to that session first, unless the session holds one.
#include "storage/keel_table.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/session.h"
#include "storage/session_list.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

using namespace storage;

namespace {

// Table looks for "Projects" in session "Work", while no database of that name exists yet; the
// tests decide where one is. Members are destroyed in reverse order, so Table goes before the
// session it names.
class DataSetSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This object is local, so it is gone before a test opens the same file through another
        // database.
        TKeelDatabase database;
        ASSERT_TRUE(database.CreateDatabase(File, false, 0, "ZLIB", false, "Gost", "", false));
        database.SetDatabaseName(File);
        ASSERT_TRUE(database.CreateTable("Notes", {FillFieldDefRecord("Text", ftString, 20, 0)}));
        Work.SetSessionName("Work");
        Table.SetDatabaseName("Projects");
        Table.SetSessionName("Work");
        Table.SetTableName("Notes");
    }

    storagetest::TScratchFolder Folder;
    std::string File = Folder.File("projects.kdb");
    TKeelSession Work;
    TKeelTable Table;
};

TEST_F(DataSetSessionTest, DatabaseOfTheDefaultSessionMovesToTheNamedSession)
{
    TKeelDatabase database;
    database.SetDatabaseName("Projects");
    database.SetFileName(File);
    Table.Open();
    EXPECT_EQ(Table.Database(), &database);
    EXPECT_EQ(database.Session(), &Work);
    EXPECT_EQ(database.SessionName(), "Work");
    // The lower-case name finds the database too, so names are looked up without regard to case.
    EXPECT_EQ(Work.FindDatabase("projects"), &database);
    EXPECT_EQ(Sessions().GetDefaultSession()->FindDatabase("Projects"), nullptr);
}

TEST_F(DataSetSessionTest, DatabaseOfTheNamedSessionIsKept)
{
    TKeelDatabase own;
    own.SetSessionName("Work");
    own.SetDatabaseName("Projects");
    own.SetFileName(File);
    // The session already holds a database called "Projects" when the table opens, so the one in
    // the default session has no reason to move.
    own.Open();
    TKeelDatabase other;
    other.SetDatabaseName("Projects");
    other.SetFileName(File);
    Table.Open();
    EXPECT_EQ(Table.Database(), &own);
    EXPECT_EQ(other.Session(), Sessions().GetDefaultSession());
}

TEST_F(DataSetSessionTest, ConnectedDatabaseOfTheDefaultSessionCannotMove)
{
    TKeelDatabase database;
    database.SetDatabaseName("Projects");
    database.SetFileName(File);
    database.Open();
    try {
        // Opening would have to change the session of a connected database, which is refused; the
        // table must then stay inactive and the database where it was.
        Table.Open();
        ADD_FAILURE() << "opened";
    } catch (const EDatabaseError &error) {
        EXPECT_STREQ(error.what(), "Cannot perform this operation on an open database");
    }
    EXPECT_FALSE(Table.Active());
    EXPECT_EQ(database.Session(), Sessions().GetDefaultSession());
}

TEST_F(DataSetSessionTest, MovedTemporaryDatabaseIsFreedByTheNamedSession)
{
    TKeelSession *defaultSession = Sessions().GetDefaultSession();
    // Without this the temporary database would be freed as soon as the first table closes at the
    // end of its block.
    defaultSession->SetKeepConnections(true);
    {
        TKeelTable first;
        first.SetDatabaseName(File);
        first.SetTableName("Notes");
        first.Open();
    }
    defaultSession->SetKeepConnections(false);
    TKeelDatabase *temporary = defaultSession->FindDatabase(File);
    ASSERT_NE(temporary, nullptr);
    ASSERT_TRUE(temporary->Temporary());
    // The database has to be disconnected here, because a connected one cannot change its session.
    temporary->SetKeepConnection(false);
    ASSERT_FALSE(temporary->Connected());

    Table.SetDatabaseName(File);
    Table.SetTableName("Notes");
    Table.Open();
    EXPECT_EQ(Table.Database(), temporary);
    EXPECT_EQ(Work.DatabaseCount(), 1);
    Table.Close();
    // Closing the only user frees the database in its new session. The pointer held in temporary
    // is dead from here on, so the last check searches by name.
    EXPECT_EQ(Work.DatabaseCount(), 0);
    EXPECT_EQ(defaultSession->FindDatabase(File), nullptr);
}

}  // namespace
