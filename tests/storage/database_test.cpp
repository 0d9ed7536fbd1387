/*
 * These tests run TKeelDatabase against files in a scratch folder, from creation through
 * connecting, password checks, flushing and sharing to compaction. Many start with CreateFile,
 * whose own database object is gone when it returns, and then connect a new object by using the
 * path as its database name. Data sets reach a database through the session, which counts its
 * users and frees a temporary one after the last of them closes. Sessions, the login prompt and
 * the timer factory are process-wide, so a test that changes one has to put it back.
 */
#include "storage/database.h"

#include "storage/algo/database_error.h"
#include "storage/database_client.h"
#include "storage/database_login.h"
#include "storage/field.h"
#include "storage/keel_table.h"
#include "storage/keel_table_io.h"
#include "storage/session.h"
#include "storage/session_list.h"
#include "storage/storage_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace storage;
using storagetest::ErrorOf;

namespace {

// The automatic ID lets tests append records by setting Name alone.
std::vector<TFieldDefRecord> PeopleFields()
{
    return {FillFieldDefRecord("ID", ftAutoInc, 0, 0), FillFieldDefRecord("Name", ftString, 40, 0)};
}

// Restores the process-wide login prompt after each test.
class DatabaseTest : public ::testing::Test {
protected:
    void TearDown() override { SetDatabaseLoginPrompt({}); }

    // A database file of the given kind with one table "People".
    std::string CreateFile(const std::string &name, bool encrypt = false)
    {
        const std::string fileName = Scratch.File(name);
        TKeelDatabase creator;
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(creator.CreateDatabase(fileName, true, 0, "ZLIB", encrypt, "Blowfish", "secret", false));
        // CreateDatabase leaves the name empty, so it must be set before CreateTable can connect.
        creator.SetDatabaseName(fileName);
        if (encrypt)
            creator.SetPassword("secret");
        EXPECT_TRUE(creator.CreateTable("People", PeopleFields()));
        return fileName;
    }

    storagetest::TScratchFolder Scratch;
};

TEST_F(DatabaseTest, CreateDatabaseWritesAnEmptyFileAndStaysUnconnected)
{
    TKeelDatabase database;
    const std::string fileName = Scratch.File("empty.db");
    ASSERT_TRUE(database.CreateDatabase(fileName, true, 0, "ZLIB", false, "Gost", "", false));
    // The size is checked to the byte, so a change in the layout of an empty file fails here.
    EXPECT_EQ(std::filesystem::file_size(fileName), 3821u);
    EXPECT_FALSE(database.Connected());
    EXPECT_EQ(database.DatabaseName(), "");
}

TEST_F(DatabaseTest, CreateTableConnectsAndRegistersTheTableObject)
{
    const std::string fileName = Scratch.File("people.db");
    TKeelDatabase database;
    ASSERT_TRUE(database.CreateDatabase(fileName, true, 0, "ZLIB", false, "Gost", "", false));
    database.SetDatabaseName(fileName);
    ASSERT_TRUE(database.CreateTable("People", PeopleFields()));
    EXPECT_TRUE(database.Connected());
    // The table was created as "People"; the other spelling shows that lookup ignores case.
    TKeelTableIO *table = database.FindTableIO("PEOPLE");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(database.CreateTable("Things", {FillFieldDefRecord("Label", ftString, 10, 0)}));
    EXPECT_EQ(database.FindTableIO("people"), table) << "existing table objects are kept";
    std::vector<std::string> names;
    database.GetTableNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"People", "Things"}));
    EXPECT_EQ(database.TableDefs().Count(), 2);
    // Table numbers start at 0, so the second table has number 1.
    EXPECT_EQ(database.TableDefs()[1].TableNumber, 1);

    database.Close();
    EXPECT_EQ(database.FindTableIO("People"), nullptr);
    // The vector still holds two names from the call above. It must come back empty, so the method
    // replaces the contents instead of adding to them.
    database.GetTableNames(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(DatabaseTest, CreateIndexReachesTheOpenTableObject)
{
    const std::string fileName = CreateFile("index.db");
    TKeelDatabase database;
    database.SetDatabaseName(fileName);
    database.Open();
    TKeelTableIO *table = database.FindTableIO("People");
    table->Open();
    // CreateFile asks for no index, yet the table already has one, so the count goes from 1 to 2
    // below.
    ASSERT_EQ(table->IndexDefs().Count(), 1);
    // The index is made through the database while the table object is open. The same object must
    // show it without being closed and reopened.
    ASSERT_TRUE(database.CreateIndex("People", "ByName", {"Name"}, {}));
    EXPECT_EQ(table->IndexDefs().Count(), 2);
    table->Close();
}

TEST_F(DatabaseTest, PropertiesChangeOnlyWhileUnconnected)
{
    const std::string fileName = CreateFile("props.db");
    TKeelDatabase database;
    database.SetDatabaseName(fileName);
    database.Open();
    const std::string message = "Cannot perform this operation on an open database";
    // ErrorOf runs the call and returns the text of its exception, which lets a refused change be
    // checked in one line.
    EXPECT_EQ(ErrorOf([&] { database.SetDatabaseName("other"); }), message);
    EXPECT_EQ(ErrorOf([&] { database.SetFileName("other"); }), message);
    EXPECT_EQ(ErrorOf([&] { database.SetMediumType(mtMemory); }), message);
    EXPECT_EQ(ErrorOf([&] { database.SetExclusive(true); }), message);
    EXPECT_EQ(ErrorOf([&] { database.SetSessionName("other"); }), message);
}

TEST_F(DatabaseTest, ConnectFailures)
{
    TKeelDatabase unnamed;
    EXPECT_EQ(ErrorOf([&] { unnamed.Open(); }), "Database name missing");

    TKeelDatabase missing;
    missing.SetDatabaseName(Scratch.File("missing.db"));
    // Only the presence of a message matters here, not its wording.
    EXPECT_NE(ErrorOf([&] { missing.Open(); }), "");
    EXPECT_FALSE(missing.Connected());

    TKeelDatabase wrongSession;
    wrongSession.SetDatabaseName(CreateFile("session.db"));
    wrongSession.SetSessionName("Nowhere");
    // The unknown session was accepted by SetSessionName; it is looked up, and refused, only on
    // opening.
    EXPECT_EQ(ErrorOf([&] { wrongSession.Open(); }), "Invalid session name Nowhere");
    EXPECT_FALSE(wrongSession.Connected());
}

TEST_F(DatabaseTest, FileNameWinsOverDatabaseName)
{
    const std::string fileName = CreateFile("alias.db");
    TKeelDatabase database;
    // "Alias" is no path to the file, so the table can be found only if connecting uses the file
    // name.
    database.SetDatabaseName("Alias");
    database.SetFileName(fileName);
    database.Open();
    EXPECT_NE(database.FindTableIO("People"), nullptr);
}

TEST_F(DatabaseTest, ClosedDatabaseHasNoSettings)
{
    TKeelDatabase database;
    EXPECT_EQ(ErrorOf([&] { database.IsCompressed(); }), "Cannot perform this operation on a closed database");
    EXPECT_EQ(ErrorOf([&] { database.IsEncrypted(); }), "Cannot perform this operation on a closed database");
    EXPECT_EQ(ErrorOf([&] { database.IsCRCVerify(); }), "Cannot perform this operation on a closed database");
    // CreateFile makes a compressed, unencrypted file by default, which is what the two answers
    // below reflect.
    database.SetDatabaseName(CreateFile("settings.db"));
    database.Open();
    EXPECT_TRUE(database.IsCompressed());
    EXPECT_FALSE(database.IsEncrypted());
}

TEST_F(DatabaseTest, CommentsKeepTheirFirst256Characters)
{
    TKeelDatabase database;
    database.SetDatabaseName(CreateFile("comments.db"));
    // No Open comes first: the call connects by itself. Of the 300 characters the first 256 are
    // kept.
    ASSERT_TRUE(database.SetComments(std::string(300, 'c')));
    std::string text;
    ASSERT_TRUE(database.GetComments(text));
    EXPECT_EQ(text, std::string(256, 'c'));
    // A short text after a long one must leave nothing of the old: 6 characters come back, not
    // 256.
    ASSERT_TRUE(database.SetComments("160711"));
    ASSERT_TRUE(database.GetComments(text));
    EXPECT_EQ(text, "160711");
}

TEST_F(DatabaseTest, ExtraDataIsStoredUnenciphered)
{
    const std::string fileName = CreateFile("extra.db", true);
    {
        // The block ends the writing database before the raw bytes of the file are read.
        TKeelDatabase database;
        database.SetDatabaseName(fileName);
        database.SetPassword("secret");
        ASSERT_TRUE(database.SetExtData("payload", 7));
        ASSERT_TRUE(database.SetComments("hidden"));
    }
    const std::vector<std::uint8_t> bytes = storagetest::ReadFileBytes(fileName);
    // The extra data stands in the file as given, while the comment does not appear in plain form
    // at its place. The reader below gets "hidden" back with the password, so the comment was
    // enciphered and not lost.
    EXPECT_EQ(std::memcmp(bytes.data() + 269, "payload", 7), 0);
    EXPECT_NE(std::memcmp(bytes.data() + 12, "hidden", 6), 0);
    TKeelDatabase reader;
    reader.SetDatabaseName(fileName);
    reader.SetPassword("secret");
    std::string text;
    ASSERT_TRUE(reader.GetComments(text));
    EXPECT_EQ(text, "hidden");
}

TEST_F(DatabaseTest, UnencryptedDatabaseNeverAsksForAPassword)
{
    int prompts = 0;
    SetDatabaseLoginPrompt([&](const std::string &, std::string &) {
        ++prompts;
        // Returning false means Cancel. Were the prompt called, CheckCanAccess would throw, so
        // both checks below would fail.
        return false;
    });
    TKeelDatabase database;
    database.SetDatabaseName(CreateFile("open.db"));
    // A password set on an unencrypted database does no harm and is not compared with anything.
    database.SetPassword("whatever");
    database.Open();
    EXPECT_NO_THROW(database.CheckCanAccess());
    EXPECT_EQ(prompts, 0);
}

TEST_F(DatabaseTest, EncryptedDatabaseAsksForThePassword)
{
    const std::string fileName = CreateFile("locked.db", true);
    std::string answer;
    bool accept = false;
    std::string shownName;
    // The variables are captured by reference, so the test changes the user's next answer simply
    // by assigning to them.
    SetDatabaseLoginPrompt([&](const std::string &name, std::string &password) {
        shownName = name;
        password = answer;
        return accept;
    });
    TKeelDatabase database;
    database.SetDatabaseName(fileName);
    // Connecting needs no password. The database is open but not accessible until CheckCanAccess
    // succeeds.
    database.Open();
    EXPECT_FALSE(database.AccessGranted());

    EXPECT_THROW(database.CheckCanAccess(), EAbort);  // Cancel aborts silently
    EXPECT_EQ(shownName, fileName);
    accept = true;
    answer = "wrong";
    EXPECT_EQ(ErrorOf([&] { database.CheckCanAccess(); }), "Access denied");
    answer = "secret";
    EXPECT_NO_THROW(database.CheckCanAccess());
    EXPECT_TRUE(database.AccessGranted());

    // After Close the password must be given again.
    database.Close();
    database.Open();
    EXPECT_FALSE(database.AccessGranted());
    // The prompt now cancels, so EAbort proves that it was asked again; a remembered password
    // would have let the call pass.
    accept = false;
    EXPECT_THROW(database.CheckCanAccess(), EAbort);
}

TEST_F(DatabaseTest, GivenPasswordIsCheckedWithoutPrompt)
{
    const std::string fileName = CreateFile("given.db", true);
    TKeelDatabase database;
    database.SetDatabaseName(fileName);
    database.SetPassword("wrong");
    database.Open();
    EXPECT_FALSE(database.AccessGranted());
    EXPECT_EQ(ErrorOf([&] { database.CheckCanAccess(); }), "Access denied");
    // Unlike the properties tested above, the password may be changed while connected, and access
    // follows at once without another call to CheckCanAccess.
    database.SetPassword("secret");
    EXPECT_TRUE(database.AccessGranted());
}

TEST_F(DatabaseTest, WithoutPromptAnUnknownPasswordIsRefused)
{
    TKeelDatabase database;
    database.SetDatabaseName(CreateFile("noprompt.db", true));
    // No prompt is installed at this point, since TearDown clears it after each test. A missing
    // password then counts as a wrong one instead of as a cancelled login.
    database.Open();
    EXPECT_EQ(ErrorOf([&] { database.CheckCanAccess(); }), "Access denied");
    // Creating a table passes the same access check, so nothing can be added to a locked database.
    EXPECT_EQ(ErrorOf([&] { static_cast<void>(database.CreateTable("More", PeopleFields())); }), "Access denied");
}

TEST_F(DatabaseTest, FlushTimerFlushesWrittenFilesOnly)
{
    TKeelDatabase database;
    database.SetDatabaseName(CreateFile("flush.db"));
    // The default timer is one that fires only when Tick is called, so the test needs no waiting.
    // Had a factory installed another kind, the cast would throw.
    auto &timer = dynamic_cast<TKeelManualFlushTimer &>(database.FlushTimer());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    database.Open();
    ASSERT_TRUE(database.CreateTable("Later", PeopleFields()));
    // Creating the table has written to the file, which leaves something for the timer to flush.
    EXPECT_FALSE(database.FileIO()->IsFlushed());
    timer.Tick();
    EXPECT_TRUE(database.FileIO()->IsFlushed());

    database.SetAutoFlush(true);
    // Turning automatic flushing on changes the interval from 1000 to 60000 milliseconds, until
    // another is set.
    EXPECT_EQ(timer.Interval(), 60000);
    database.SetAutoFlushInterval(5000);
    EXPECT_EQ(timer.Interval(), 5000);
    database.SetAutoFlush(false);
    EXPECT_FALSE(timer.Enabled());
    database.SetAutoFlushInterval(7000);
    // With automatic flushing off, the new interval does not reach the timer, which keeps its
    // 5000.
    EXPECT_EQ(timer.Interval(), 5000);
}

TEST_F(DatabaseTest, InstalledTimerFactoryMakesTheTimer)
{
    // The type adds nothing; it exists so that the dynamic_cast below can tell this timer from the
    // default one.
    struct CountingTimer : TKeelManualFlushTimer {
        using TKeelManualFlushTimer::TKeelManualFlushTimer;
    };
    int made = 0;
    SetFlushTimerFactory([&](std::function<void()> onTick) {
        ++made;
        return std::make_unique<CountingTimer>(std::move(onTick));
    });
    TKeelDatabase database;
    // The timer is made in the constructor of the database, so the factory can be removed right
    // away. It must not outlive the test, because it refers to the local counter.
    SetFlushTimerFactory({});
    EXPECT_EQ(made, 1);
    EXPECT_NE(dynamic_cast<CountingTimer *>(&database.FlushTimer()), nullptr);
}

// A data set that closes when its database disconnects.
class FakeDataSet : public TKeelDatabaseClient {
public:
    // The reference binds to a pointer of the test, which can thereby see which database the
    // session handed out.
    explicit FakeDataSet(TKeelDatabase *&database) : Database(database) {}
    void Open(const std::string &name)
    {
        // Opening takes two steps that Close must undo: the session counts a user of the database,
        // and the database records this client for its notifications.
        Database = Sessions().GetDefaultSession()->OpenDatabase(name, true, this);
        Database->RegisterClient(this);
        // If access is refused the exception leaves Active false, so a later Close does nothing.
        Database->CheckCanAccess();
        Active = true;
    }
    void Close()
    {
        // Disconnect ends up here as well. The guard keeps the database from being released twice
        // when Close is called again after it.
        if (!Active)
            return;
        Active = false;
        TKeelDatabase *database = Database;
        database->UnregisterClient(this);
        // This comes last because the session may free a temporary database here, and
        // unregistering needs it alive.
        database->Session()->CloseDatabase(database);
    }
    void Disconnect() override
    {
        ++Disconnects;
        Close();
    }
    void SetMediumType(TKeelDBMediumType mediumType) override { Medium = mediumType; }
    TKeelDBMediumType GetMediumType() const override { return Medium; }
    void RefreshAfterCompact() override {}
    void SetSessionName(const std::string &name) override { SessionName = name; }

    TKeelDatabase *&Database;
    bool Active = false;
    int Disconnects = 0;
    TKeelDBMediumType Medium = mtDisk;
    std::string SessionName;
};

TEST_F(DatabaseTest, TwoDataSetsShareOneTemporaryDatabase)
{
    const std::string fileName = CreateFile("shared.db");
    TKeelDatabase *first = nullptr, *second = nullptr;
    // Separate pointers let the test compare what each data set received.
    FakeDataSet a(first), b(second);
    a.Open(fileName);
    b.Open(fileName);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->Temporary());
    // Each open counts once, so the first Close brings the count from 2 to 1 and the database
    // stays.
    EXPECT_EQ(first->RefCount(), 2);
    TKeelSession *session = Sessions().GetDefaultSession();
    EXPECT_EQ(session->FindDatabase(fileName), first);
    a.Close();
    EXPECT_EQ(session->FindDatabase(fileName), first);
    b.Close();
    EXPECT_EQ(session->FindDatabase(fileName), nullptr) << "freed when the second closes";
}

TEST_F(DatabaseTest, KeepConnectionsKeepsTheTemporaryDatabase)
{
    const std::string fileName = CreateFile("kept.db");
    TKeelSession *session = Sessions().GetDefaultSession();
    // This is set before opening, so the database the data set leaves behind stays connected.
    session->SetKeepConnections(true);
    TKeelDatabase *database = nullptr;
    FakeDataSet a(database);
    a.Open(fileName);
    a.Close();
    // Turning the session's setting off does not touch the database that was already kept; its own
    // setting, changed below, does.
    session->SetKeepConnections(false);
    ASSERT_EQ(session->FindDatabase(fileName), database);
    EXPECT_TRUE(database->Connected());
    database->SetKeepConnection(false);  // unused: disconnects
    EXPECT_FALSE(database->Connected());
    // A named database that wants the name frees the unused temporary one.
    TKeelDatabase named;
    named.SetDatabaseName(fileName);
    EXPECT_EQ(session->FindDatabase(fileName), &named);
}

TEST_F(DatabaseTest, DuplicateDatabaseNameInOneSession)
{
    TKeelDatabase first, second;
    first.SetDatabaseName("Projects");
    // Names clash regardless of case, and the message shows the spelling that was just refused.
    EXPECT_EQ(ErrorOf([&] { second.SetDatabaseName("PROJECTS"); }), "Duplicate database name 'PROJECTS'");
}

TEST_F(DatabaseTest, DisconnectClosesTheAttachedDataSets)
{
    const std::string fileName = CreateFile("attached.db");
    TKeelDatabase database;
    database.SetDatabaseName(fileName);
    database.Open();
    TKeelDatabase *seen = nullptr;
    FakeDataSet a(seen), b(seen);
    // The session finds the named, already open database under this path and hands it out, so no
    // temporary one is made.
    a.Open(fileName);
    b.Open(fileName);
    EXPECT_EQ(seen, &database);
    EXPECT_EQ(database.GetDataSetCount(), 2);
    // Each client unregisters itself from within Disconnect, so the list shrinks while the
    // database is going through it. One call for each client shows that none was skipped or called
    // twice.
    database.Close();
    EXPECT_EQ(a.Disconnects, 1);
    EXPECT_EQ(b.Disconnects, 1);
    EXPECT_EQ(database.GetDataSetCount(), 0);
    EXPECT_EQ(database.RefCount(), 0);
}

TEST_F(DatabaseTest, MediumTypeReachesTheAttachedDataSets)
{
    TKeelDatabase database;
    TKeelDatabase *seen = nullptr;
    FakeDataSet a(seen);
    // Registering directly, without opening, is enough to be notified, and it leaves the database
    // unconnected so that its medium may change.
    database.RegisterClient(&a);
    database.SetMediumType(mtMemory);
    EXPECT_EQ(a.Medium, mtMemory);
    // The data set is destroyed before the database, being declared later, so its pointer must be
    // taken out of the list first.
    database.UnregisterClient(&a);
}

TEST_F(DatabaseTest, EventsAroundConnecting)
{
    std::vector<std::string> events;
    TKeelDatabase database;
    database.SetDatabaseName(CreateFile("events.db"));
    // The sign records whether the database counted as connected at the moment of the event.
    database.BeforeConnect = [&](TKeelDatabase &d) { events.push_back(d.Connected() ? "bc+" : "bc-"); };
    database.AfterConnect = [&](TKeelDatabase &d) { events.push_back(d.Connected() ? "ac+" : "ac-"); };
    database.BeforeDisconnect = [&](TKeelDatabase &d) { events.push_back(d.Connected() ? "bd+" : "bd-"); };
    database.AfterDisconnect = [&](TKeelDatabase &d) { events.push_back(d.Connected() ? "ad+" : "ad-"); };
    database.Open();
    // The second Open finds the database connected and must raise no events.
    database.Open();
    database.Close();
    // Handlers before disconnecting still see a connected database, and those after it no longer
    // do.
    EXPECT_EQ(events, (std::vector<std::string>{"bc-", "ac+", "bd+", "ad-"}));
}

}  // namespace

namespace {

TEST_F(DatabaseTest, CompactDropsDeletedRecordsAndRefreshesOpenTables)
{
    const std::string fileName = CreateFile("compact.db");
    TKeelTable table;
    table.SetDatabaseName(fileName);
    table.SetTableName("People");
    table.Open();
    // The three records get the IDs 1, 2 and 3.
    for (const char *name : {"a", "b", "c"}) {
        table.Append();
        table.FieldByName("Name").SetAsString(name);
        table.Post();
    }
    table.Last();
    // Deleting the last record removes the highest ID, which makes the later check of the counter
    // meaningful.
    table.Delete();
    const auto before = std::filesystem::file_size(fileName);

    TKeelDatabase *database = table.Database();
    // The table stays open during compaction, so it must work on the rewritten file afterwards.
    ASSERT_TRUE(database->Compact());
    EXPECT_LT(std::filesystem::file_size(fileName), before);
    EXPECT_EQ(table.RecordCount(), 2);
    table.Append();
    table.FieldByName("Name").SetAsString("d");
    table.Post();
    // The records copied have the IDs 1 and 2, so the next is 3; a counter carried over from the
    // old file would give 4.
    EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3) << "the counter is the highest value copied";
    table.First();
    EXPECT_EQ(table.FieldByName("Name").AsString(), "a");
}

}  // namespace

namespace {

TEST_F(DatabaseTest, TablesOfAnEncryptedDatabaseAskThroughTheLogin)
{
    const std::string fileName = CreateFile("tables-locked.db", true);
    bool accept = false;
    std::string answer;
    SetDatabaseLoginPrompt([&](const std::string &, std::string &password) {
        password = answer;
        return accept;
    });
    TKeelTable table;
    table.SetDatabaseName(fileName);
    table.SetTableName("People");
    // Opening a table includes the access check of its database. A cancelled login must leave the
    // table inactive and fit to be opened again, as the next attempts do.
    EXPECT_THROW(table.Open(), EAbort);
    EXPECT_FALSE(table.Active());
    accept = true;
    answer = "nope";
    EXPECT_EQ(ErrorOf([&] { table.Open(); }), "Access denied");
    answer = "secret";
    table.Open();
    EXPECT_TRUE(table.Active());
}

TEST_F(DatabaseTest, TwoTablesOfOneFileShareTheTemporaryDatabase)
{
    const std::string fileName = CreateFile("two-tables.db");
    TKeelTable first, second;
    for (TKeelTable *table : {&first, &second}) {
        table->SetDatabaseName(fileName);
        table->SetTableName("People");
        table->Open();
    }
    // Neither table was given a database object; both find the same one by path in the default
    // session.
    ASSERT_EQ(first.Database(), second.Database());
    TKeelSession *session = Sessions().GetDefaultSession();
    EXPECT_TRUE(session->FindDatabase(fileName)->Temporary());
    first.Close();
    EXPECT_NE(session->FindDatabase(fileName), nullptr);
    second.Close();
    // The first Close left the second table as a user, so the database goes only now.
    EXPECT_EQ(session->FindDatabase(fileName), nullptr);
}

TEST_F(DatabaseTest, MemoFieldsFilterByTheirText)
{
    const std::string fileName = Scratch.File("memo.db");
    {
        // The creating database ends with this block, before the table opens the file through a
        // temporary one.
        TKeelDatabase database;
        ASSERT_TRUE(database.CreateDatabase(fileName, true, 0, "ZLIB", false, "Gost", "", false));
        database.SetDatabaseName(fileName);
        ASSERT_TRUE(database.CreateTable("Notes", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                   FillFieldDefRecord("Text", ftMemo, 0, 0)}));
    }
    TKeelTable table;
    table.SetDatabaseName(fileName);
    table.SetTableName("Notes");
    table.Open();
    for (const char *text : {"first long note", "second", "another note"}) {
        table.Append();
        table.FieldByName("Text").SetAsString(text);
        table.Post();
    }
    // The pattern has no percent sign at its end, so the text must end in "note"; "second" does
    // not and is passed over.
    table.SetFilter("[Text] LIKE '%note'");
    table.SetFiltered(true);
    std::vector<std::string> texts;
    // First and Next skip records that the filter rejects, so the loop needs no test of its own.
    for (table.First(); !table.Eof(); table.Next())
        texts.push_back(table.FieldByName("Text").AsString());
    EXPECT_EQ(texts, (std::vector<std::string>{"first long note", "another note"}));
}

}  // namespace
