/*
 * Checks how sessions are named, activated and torn down, and what that does to the databases
 * attached to them. A database refers to its session by name, and the shared list behind
 * Sessions() resolves that name, with the default session answering the empty one. Since that list
 * is shared by all the tests here, each session is a local that leaves it when its test ends.
 * Tests that open a database first create its file in a scratch folder. Refused operations are
 * checked by the text of their exception.
 */
#include "storage/session.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/database_client.h"
#include "storage/session_list.h"
#include "storage/session_owner.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

using namespace storage;
using storagetest::ErrorOf;

namespace {

TEST(SessionListTest, DefaultSessionAnswersTheEmptyName)
{
    TKeelSession *defaultSession = Sessions().GetDefaultSession();
    ASSERT_NE(defaultSession, nullptr);
    EXPECT_EQ(defaultSession->SessionName(), "Default");
    EXPECT_EQ(Sessions().GetSession(""), defaultSession);
    EXPECT_EQ(Sessions().GetSession("default"), defaultSession);
    // The two lookups differ on an unknown name: GetSession raises an error, while FindSession
    // answers null. The match above ignores case, as "default" finds "Default".
    EXPECT_EQ(ErrorOf([] { Sessions().GetSession("Elsewhere"); }), "Invalid session name Elsewhere");
    EXPECT_EQ(Sessions().FindSession("Elsewhere"), nullptr);
}

TEST(SessionTest, DefaultsAndLockSettings)
{
    TKeelSession session;
    EXPECT_FALSE(session.KeepConnections());
    EXPECT_TRUE(session.SQLHourGlass());
    EXPECT_EQ(session.LockRetryCount(), 20);
    EXPECT_EQ(session.LockWaitTime(), 100);
    // Negative settings are stored as 0 instead of being refused.
    session.SetLockRetryCount(-5);
    session.SetLockWaitTime(-1);
    EXPECT_EQ(session.LockRetryCount(), 0);
    EXPECT_EQ(session.LockWaitTime(), 0);
}

TEST(SessionTest, DatabaseTakesTheLockSettingsOfItsSession)
{
    TKeelSession session;
    session.SetSessionName("Locks");
    session.SetLockRetryCount(3);
    session.SetLockWaitTime(7);
    storagetest::TScratchFolder scratch;
    const std::string fileName = scratch.File("locks.db");
    storagetest::CreatePlainDatabase(fileName);
    // Declared after the session and the folder, so it is destroyed first: the database is gone
    // before its file is removed and before its session ends.
    TKeelDatabase database;
    database.SetSessionName("Locks");
    database.SetDatabaseName(fileName);
    // Opening is what ties the database to the session of its name. It also activates that
    // session, which nothing here does directly, and the default session is active afterwards as
    // well.
    database.Open();
    EXPECT_EQ(database.Session(), &session);
    EXPECT_TRUE(session.Active());
    EXPECT_TRUE(Sessions().GetDefaultSession()->Active());
    EXPECT_EQ(database.GetLockRetryCount(), 3);
    EXPECT_EQ(database.GetLockWaitTime(), 7);
}

TEST(SessionTest, NamesAreCheckedAndActivationNeedsOne)
{
    TKeelSession first, second;
    EXPECT_EQ(ErrorOf([&] { first.SetActive(true); }), "Session name missing");
    first.SetSessionName("Reports");
    // Names are unique without regard to case, so "REPORTS" collides with "Reports". The message
    // quotes the name as it was asked for.
    EXPECT_EQ(ErrorOf([&] { second.SetSessionName("REPORTS"); }), "Duplicate session name 'REPORTS'");
    int startups = 0;
    first.OnStartup = [&](TKeelSession &) { ++startups; };
    first.SetActive(true);
    EXPECT_EQ(startups, 1);
    // An active session keeps its name; it has to be deactivated before the same call succeeds.
    EXPECT_EQ(ErrorOf([&] { first.SetSessionName("Other"); }), "Cannot perform this operation on an active session");
    first.SetActive(false);
    EXPECT_NO_THROW(first.SetSessionName("Other"));
}

TEST(SessionTest, AutoSessionNameNumbersTheSession)
{
    TKeelComponentOwner owner;
    TKeelDatabase database(&owner);
    TKeelSession session(&owner, "Session1");
    // The session name becomes the component name, an underscore and a number, here "Session1_1".
    // The database of the same owner receives it too, although it was created before the session.
    session.SetAutoSessionName(true);
    EXPECT_EQ(session.SessionName(), "Session1_1");
    EXPECT_EQ(database.SessionName(), "Session1_1");
    EXPECT_EQ(ErrorOf([&] { session.SetSessionName("Manual"); }),
              "Cannot modify SessionName while AutoSessionName is enabled");
    // A new component name rebuilds the session name but keeps the number, so "Session1_1" turns
    // into "Renamed_1".
    session.SetName("Renamed");
    EXPECT_EQ(session.SessionName(), "Renamed_1");
    // Here the constructor itself raises the error: while one session of an owner has automatic
    // naming on, the owner takes no second one.
    EXPECT_EQ(ErrorOf([&] { TKeelSession another(&owner, "Session2"); }),
              "Cannot add a session to the form or data-module while session 'Renamed_1' has AutoSessionName enabled");

    TKeelComponentOwner otherOwner;
    TKeelSession other(&otherOwner, "Session9");
    other.SetAutoSessionName(true);
    // Numbers are shared across owners: 1 is in use, so this session gets 2 even though its
    // component name differs.
    EXPECT_EQ(other.SessionName(), "Session9_2");
    // Switching automatic naming off gives number 1 back while 2 stays in use, so the next session
    // takes the lowest free number rather than 3.
    session.SetAutoSessionName(false);
    TKeelComponentOwner thirdOwner;
    TKeelSession third(&thirdOwner, "S");
    third.SetAutoSessionName(true);
    EXPECT_EQ(third.SessionName(), "S_1") << "the freed number is taken again";
}

// A data set of an owner, as far as session names go.
class NamedDataSet : public TKeelDatabaseClient {
public:
    // The overrides up to SetSessionName do only what the base class demands; the test looks at
    // nothing but the stored name.
    void Disconnect() override {}
    void SetMediumType(TKeelDBMediumType) override {}
    TKeelDBMediumType GetMediumType() const override { return mtDisk; }
    void RefreshAfterCompact() override {}
    void SetSessionName(const std::string &name) override { SessionName = name; }
    std::string SessionName;
};

TEST(SessionTest, AutoSessionNameNamesTheDataSetsOfItsOwner)
{
    TKeelComponentOwner owner;
    NamedDataSet dataSet;
    // The data set is already listed with the owner when automatic naming is switched on below,
    // which is the moment the name is handed out.
    owner.DataSetComponents.push_back(&dataSet);
    TKeelSession session(&owner, "Reports");
    session.SetAutoSessionName(true);
    EXPECT_EQ(dataSet.SessionName, session.SessionName());
}

TEST(SessionTest, AutoSessionNameNeedsTheOnlySessionOfItsOwner)
{
    TKeelComponentOwner owner;
    // Two sessions may share an owner as long as neither names itself automatically. The refusal
    // comes only when the switch is turned on.
    TKeelSession first(&owner, "A"), second(&owner, "B");
    EXPECT_EQ(ErrorOf([&] { first.SetAutoSessionName(true); }),
              "Cannot enable AutoSessionName property with more than one session on a form or data-module");
}

TEST(SessionTest, RemovedSessionHandsItsDatabasesToTheDefaultSession)
{
    storagetest::TScratchFolder scratch;
    const std::string fileName = scratch.File("orphan.db");
    storagetest::CreatePlainDatabase(fileName);
    // Declared outside the inner block so that it outlives its session and can be examined
    // afterwards.
    TKeelDatabase database;
    {
        TKeelSession session;
        session.SetSessionName("Short");
        database.SetSessionName("Short");
        database.SetDatabaseName(fileName);
        database.Open();
        EXPECT_EQ(session.FindDatabase(fileName), &database);
    }
    // The end of the session closes the database and clears its session name. The empty name then
    // resolves to the default session, which from now on finds the database by its file name.
    EXPECT_FALSE(database.Connected());
    EXPECT_EQ(database.SessionName(), "");
    EXPECT_EQ(database.Session(), Sessions().GetDefaultSession());
    EXPECT_EQ(Sessions().GetDefaultSession()->FindDatabase(fileName), &database);
}

TEST(SessionTest, OpenDatabaseFreesATemporaryThatFailsToConnect)
{
    TKeelSession session;
    session.SetSessionName("Failing");
    storagetest::TScratchFolder scratch;
    // The file is never created, so connecting fails. The exception reaches the caller, and the
    // count of 0 shows that the database object made for the attempt does not stay with the
    // session.
    EXPECT_THROW(session.OpenDatabase(scratch.File("absent.db"), true, nullptr), std::exception);
    EXPECT_EQ(session.DatabaseCount(), 0);
}

TEST(SessionTest, DeactivatingFreesTemporariesAndDisconnectsTheRest)
{
    storagetest::TScratchFolder scratch;
    const std::string named = scratch.File("named.db"), temporary = scratch.File("temp.db");
    storagetest::CreatePlainDatabase(named);
    storagetest::CreatePlainDatabase(temporary);
    TKeelSession session;
    session.SetSessionName("Closing");
    TKeelDatabase database;
    database.SetSessionName("Closing");
    database.SetDatabaseName(named);
    database.Open();
    session.SetKeepConnections(true);
    // No component exists for this file, so the session makes a temporary database for it, which
    // counts beside the named one.
    session.OpenDatabase(temporary, false, nullptr);
    EXPECT_EQ(session.DatabaseCount(), 2);
    // Deactivation treats the two differently: the temporary leaves the session, while the
    // component created by the test stays attached and is only disconnected.
    session.SetActive(false);
    EXPECT_EQ(session.DatabaseCount(), 1);
    EXPECT_FALSE(database.Connected());
}

}  // namespace
