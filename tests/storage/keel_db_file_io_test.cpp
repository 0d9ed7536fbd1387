// The file layer: opening and version checks, damaged files, the byte lock,
// memory databases, read-only files, schema changes, comments and extra data.
#include "storage_test_support.h"

#include "storage/algo/database_error.h"
#include "storage/algo/memory_stream.h"
#include "storage/keel_db_file_stream.h"
#include "storage/memory_database_names.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace storage;
using namespace storagetest;

namespace {

// The constructor creates the file but leaves io closed, so a test can patch the bytes before
// calling Open. The owner is declared before io because io keeps working with its settings, and
// the folder comes first so that it is destroyed last.
struct TDatabaseFixture {
    TScratchFolder folder;
    std::string file = folder.File("test.kdb");
    TTestOwner owner;
    TKeelDBFileIO io{&owner};

    TDatabaseFixture() { CreatePlainDatabase(file); }
    void Open() { io.OpenDatabaseFile(file, mtDisk, false); }
};

}  // namespace

struct TVersionCase {
    const char *name;
    // Each pair is a byte position and the text to put there: 0 for the identification, 7 for the
    // version.
    std::vector<std::pair<std::size_t, std::string>> patches;
    const char *message;  // empty: accepted
};

class VersionCheck : public ::testing::TestWithParam<TVersionCase> {};

TEST_P(VersionCheck, RefusesWrongIdentificationAndIncompatibleVersions)
{
    TDatabaseFixture fx;
    std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    for (const auto &[position, text] : GetParam().patches) {
        // Clears the whole field before the new text goes in, 7 bytes for the identification and 5
        // for the version, so that no character of the old text is left behind a shorter one.
        std::memset(bytes.data() + position, 0, position == 0 ? 7 : 5);
        std::memcpy(bytes.data() + position, text.data(), text.size());
    }
    WriteFileBytes(fx.file, bytes);
    std::string expected = GetParam().message;
    // The scratch path is not known when the cases are listed, so %s stands for it until the test
    // runs.
    if (expected.find("%s") != std::string::npos)
        expected.replace(expected.find("%s"), 2, fx.file);
    EXPECT_EQ(ErrorOf([&] { fx.Open(); }), expected);
    // A refused file must leave the object closed; an empty message means that the file was
    // accepted and is open.
    EXPECT_EQ(fx.io.IsOpen(), expected.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCheck,
    ::testing::Values(TVersionCase{"Identification", {{0, "KeelXB"}}, "Database file '%s' is a invalid KeelDB"},
                      TVersionCase{"Version100", {{7, "1.00"}}, "Version 1.00 is not compatible"},
                      TVersionCase{"Version21", {{7, "2.1"}}, "Version of database file is too High"},
                      TVersionCase{"Version150", {{7, "1.50"}}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeelDBFileIO, MissingFileRaisesTheFileOpenError)
{
    TScratchFolder folder;
    TKeelDBFileIO io;
    const std::string file = folder.File("missing.kdb");
    EXPECT_EQ(ErrorOf([&] { io.OpenDatabaseFile(file, mtDisk, false); }),
              "Cannot open file \"" + file + "\". No such file or directory");
}

// A damaged file is refused with a database error when the table is read.
struct TDamageCase {
    const char *name;
    // Edits a copy of the whole file in memory, and may also change its length, as the Truncated
    // case does.
    std::function<void(std::vector<std::uint8_t> &)> damage;
    // Only a part of the message is compared, because the full text may carry further details.
    const char *fragment;
};

class DamagedFile : public ::testing::TestWithParam<TDamageCase> {};

// Builds a sound table with three records, damages its bytes and reads everything back through new
// objects. Depending on the case the error may come from opening the file, opening the table or
// reading a record, so all three steps run inside one ErrorOf.
TEST_P(DamagedFile, IsRefusedWithAClearError)
{
    TDatabaseFixture fx;
    fx.Open();
    ASSERT_TRUE(fx.io.CreateTable("T", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                        FillFieldDefRecord("Name", ftString, 10, 0),
                                        FillFieldDefRecord("Memo", ftMemo, 0, 0)}));
    {
        TKeelTableIO table(fx.io, "T");
        table.Open();
        TTestRecord record(table);
        for (int i = 0; i < 3; ++i) {
            record.SetInt32(0, 0);
            record.SetBlob(2, "memo text");
            table.AppendRecordData(record.Buffers, nullptr);
        }
    }
    fx.io.CloseDatabaseFile();
    std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    GetParam().damage(bytes);
    WriteFileBytes(fx.file, bytes);

    const std::string error = ErrorOf([&] {
        TKeelDBFileIO io;
        io.OpenDatabaseFile(fx.file, mtDisk, false);
        TKeelTableIO table(io, "T");
        table.Open();
        TTestRecord record(table);
        // Walks all records in the order of list 0 and fetches each memo as well, since a bad blob
        // descriptor may show only when the blob itself is read.
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(table.List(0).size()); ++i) {
            table.ReadRecordData(record.Buffers, table.List(0), i);
            record.Blob(2);
        }
    });
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
}

namespace {
// Positions in a file whose first table was created right behind the fixed header: the table
// header at 3821, its record-tab block 4821 bytes later at 8642, and the data of record 0 another
// 5124 bytes on at 13766. They do not hold for a second table.
constexpr std::size_t kHeader = 3821;
constexpr std::size_t kTab = 3821 + 4821;
constexpr std::size_t kData = kTab + 5124;
}  // namespace

// Inside the table header, field definitions start at 49 and take 43 bytes each, so 92 is the
// second field, Name; the type code is at 33 and the size at 34 within a definition. The index
// count at 4177 is followed by the first index at 4181. In the record, 4 bytes of ID and 11 of
// Name precede the memo descriptor, whose allocation word is 8 bytes in. The value 1 << 30 is a
// positive position far beyond the end of so small a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        TDamageCase{"Truncated", [](auto &b) { b.resize(3000); }, "the file header is truncated"},
        TDamageCase{"TableCount", [](auto &b) { PutInt32At(b, 2789, 300); }, "the table count is 300"},
        TDamageCase{"TablePastEnd", [](auto &b) { PutInt32At(b, 2797, 1 << 30); }, "lies outside the file"},
        TDamageCase{"FieldCount", [](auto &b) { PutInt32At(b, kHeader + 45, 0); }, "field count of 0"},
        TDamageCase{"TypeCode", [](auto &b) { b[kHeader + 49 + 33] = 8; }, "field type code 8"},
        TDamageCase{"StringSize", [](auto &b) { PutInt32At(b, kHeader + 92 + 34, 0); }, "string size of 0"},
        TDamageCase{"IndexCount", [](auto &b) { PutInt32At(b, kHeader + 4177, 9); }, "index count of 9"},
        TDamageCase{"KeyField", [](auto &b) { PutInt32At(b, kHeader + 4181 + 34, 7); }, "index on field number 7"},
        TDamageCase{"RecordCount", [](auto &b) { PutInt32At(b, kHeader + 37, 0x7fffff00); }, "more records"},
        TDamageCase{"RecordTabPastEnd", [](auto &b) { PutInt32At(b, kHeader + 33, 1 << 30); }, "outside the file"},
        TDamageCase{"DataPastEnd", [](auto &b) { PutInt32At(b, kTab + 4, 1 << 30); }, "lies outside the file"},
        TDamageCase{"CyclicChain",
                    [](auto &b) {
                        const std::size_t indexTab = static_cast<std::size_t>(Int32At(b, kHeader + 4181 + 66));
                        // The block starts with 4 bytes, then has 8 per record, and the link is
                        // the second half of an entry. Record 2 is the last of three, so pointing
                        // it at 0 closes the ring 0, 1, 2, 0.
                        PutInt32At(b, indexTab + 4 + 8 * 2 + 4, 0);  // record 2 links back to record 0
                    },
                    "forms a cycle"},
        TDamageCase{"LinkOutOfRange",
                    [](auto &b) {
                        const std::size_t indexTab = static_cast<std::size_t>(Int32At(b, kHeader + 4181 + 66));
                        // Changes the link of record 0. Only records 0 to 2 exist, so 99 must be
                        // refused before it is used as an index.
                        PutInt32At(b, indexTab + 4 + 4, 99);
                    },
                    "links to record 99"},
        TDamageCase{"BlobAllocation", [](auto &b) { PutInt32At(b, kData + 4 + 11 + 8, 0); },
                    "is not below its allocation"},
        TDamageCase{"BlobPastEnd", [](auto &b) { PutInt32At(b, kData + 4 + 11, 1 << 30); }, "outside the file"}),
    [](const auto &info) { return std::string(info.param.name); });

// Two handles are open on one file, and the guard keeps the first one locked throughout.
// CreateTable runs into the same time-out as the explicit lock, so a schema change takes the file
// lock by itself.
TEST(KeelDBFileIO, LockTimesOutAfterTheRetryCount)
{
    TDatabaseFixture fx;
    fx.Open();
    TTestOwner other;
    other.RetryCount = 3;
    TKeelDBFileIO second(&other);
    second.OpenDatabaseFile(fx.file, mtDisk, false);
    TKeelDBFileLock held(fx.io);
    EXPECT_EQ(ErrorOf([&] { second.LockDatabaseFile(); }), "Wait for unlock time out");
    EXPECT_EQ(ErrorOf([&] { second.CreateTable("T", {FillFieldDefRecord("A", ftInteger, 0, 0)}); }),
              "Wait for unlock time out");
}

// The lock is counted per handle: the inner unlock must not let the second handle in, the outer
// one must. The hold stamp stays the same through nested locks and differs after a release, which
// tells the holder that others may have written in between.
TEST(KeelDBFileIO, NestedLocksHoldTheFileUntilTheOutermostUnlock)
{
    TDatabaseFixture fx;
    fx.Open();
    TTestOwner other;
    other.RetryCount = 2;
    TKeelDBFileIO second(&other);
    second.OpenDatabaseFile(fx.file, mtDisk, false);
    // A shared handle without a lock does not have the file to itself, even if nobody else writes
    // at that moment.
    EXPECT_FALSE(fx.io.HoldsFileAlone());
    fx.io.LockDatabaseFile();
    const std::uint64_t stamp = fx.io.HoldStamp();
    fx.io.LockDatabaseFile();
    fx.io.UnlockDatabaseFile();
    EXPECT_TRUE(fx.io.HoldsFileAlone());
    EXPECT_EQ(fx.io.HoldStamp(), stamp);
    EXPECT_EQ(ErrorOf([&] { second.LockDatabaseFile(); }), "Wait for unlock time out");
    fx.io.UnlockDatabaseFile();
    EXPECT_FALSE(fx.io.HoldsFileAlone());
    // Succeeds only because the outermost unlock has released the file; the second handle has to
    // let go again before the first one can lock below.
    second.LockDatabaseFile();
    second.UnlockDatabaseFile();
    fx.io.LockDatabaseFile();
    EXPECT_NE(fx.io.HoldStamp(), stamp);
    fx.io.UnlockDatabaseFile();
}

// Nobody else can open the file, so locking and unlocking change neither the answer of
// HoldsFileAlone nor the stamp. One stamp covers the whole time from opening on.
TEST(KeelDBFileIO, AnExclusiveOpenerHoldsTheFileWithoutAByteLock)
{
    TDatabaseFixture fx;
    TKeelDBFileIO exclusive;
    exclusive.OpenDatabaseFile(fx.file, mtDisk, true);
    EXPECT_TRUE(exclusive.HoldsFileAlone());
    const std::uint64_t stamp = exclusive.HoldStamp();
    exclusive.LockDatabaseFile();
    EXPECT_EQ(exclusive.HoldStamp(), stamp);
    exclusive.UnlockDatabaseFile();
    EXPECT_TRUE(exclusive.HoldsFileAlone());
}

// A memory stream has no lock: only an exclusive opener counts as its sole
// writer, a shared one re-reads what other handles may have changed.
TEST(KeelDBFileIO, AMemoryDatabaseIsHeldAloneOnlyWhenOpenedExclusively)
{
    for (const bool exclusive : {false, true}) {
        TMemoryStream stream;
        const std::string name = MemoryDatabaseName(&stream);
        ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(name, mtMemory, false, 0, "ZLIB", false, "Gost", "", false));
        TKeelDBFileIO io;
        EXPECT_FALSE(io.HoldsFileAlone());
        io.OpenDatabaseFile(name, mtMemory, exclusive);
        EXPECT_EQ(io.HoldsFileAlone(), exclusive);
        const std::uint64_t stamp = io.HoldStamp();
        {
            // Taking the lock makes no difference for a memory database: a shared opener is still
            // not alone, and the stamp stays the same in both modes.
            TKeelDBFileLock lock(io);
            EXPECT_EQ(io.HoldsFileAlone(), exclusive);
        }
        EXPECT_EQ(io.HoldStamp(), stamp);
        io.CloseDatabaseFile();
        EXPECT_FALSE(io.HoldsFileAlone());
        // The name refers to the stream, so it is released after the handle is closed and before
        // the stream goes out of scope at the end of this pass.
        ReleaseMemoryDatabaseName(&stream);
    }
}

// A retry count of 0 means no limit, where 3 in the time-out test means giving up. A second thread
// waits for the lock while this one holds it well beyond the default waiting time.
TEST(KeelDBFileIO, RetryCountZeroWaitsUntilTheLockIsFree)
{
    TDatabaseFixture fx;
    fx.Open();
    TTestOwner other;
    other.RetryCount = 0;
    TKeelDBFileIO second(&other);
    second.OpenDatabaseFile(fx.file, mtDisk, false);
    fx.io.LockDatabaseFile();
    std::atomic<bool> released{false};
    bool lockedAfterRelease = false;
    std::string failure;
    std::thread waiter([&] {
        try {
            second.LockDatabaseFile();
            // Read while the lock is held: true means that the first handle had already reached
            // its release when the waiter got in.
            lockedAfterRelease = released;
            second.UnlockDatabaseFile();
        } catch (const std::exception &e) {
            // An exception that left the thread function would end the whole process, so its text
            // is kept and checked after the join.
            failure = e.what();
        }
    });
    // Far longer than the default 20 retries of 1 ms would wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Must be set before the unlock. The other way round, the waiter could take the lock and still
    // read false.
    released = true;
    fx.io.UnlockDatabaseFile();
    // Joining first makes it sound to read failure and lockedAfterRelease below, which are plain
    // variables written by the other thread.
    waiter.join();
    EXPECT_EQ(failure, "") << "the waiter gave up";
    EXPECT_TRUE(lockedAfterRelease) << "the waiter had the lock while the file was locked";
}

// A name is a colon followed by hexadecimal digits in either case: the colon alone or digits
// without it do not count. Having the right form is not enough to open a database, the name must
// also be registered at that time.
TEST(KeelDBFileIO, MemoryDatabaseNamesResolveOnlyRegisteredStreams)
{
    EXPECT_FALSE(IsMemoryDatabaseName(":"));
    EXPECT_FALSE(IsMemoryDatabaseName("1A"));
    EXPECT_TRUE(IsMemoryDatabaseName(":1a"));
    TMemoryStream stream;
    const std::string name = MemoryDatabaseName(&stream);
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(name, mtMemory, false, 0, "ZLIB", false, "Gost", "", false));
    TKeelDBFileIO io;
    io.OpenDatabaseFile(name, mtMemory, false);
    EXPECT_TRUE(io.CreateTable("T", {FillFieldDefRecord("A", ftInteger, 0, 0)}));
    // An empty table adds only its 4821-byte header; no record-tab block exists until there are
    // records.
    EXPECT_EQ(stream.GetSize(), 3821 + 4821);
    io.CloseDatabaseFile();
    ReleaseMemoryDatabaseName(&stream);
    // The stream still exists here. Only its registration is gone, and that alone makes the name
    // invalid.
    EXPECT_EQ(ErrorOf([&] { io.OpenDatabaseFile(name, mtMemory, false); }), "Invalid database name '" + name + "'");
    EXPECT_EQ(ErrorOf([&] { io.OpenDatabaseFile(":", mtMemory, false); }), "Invalid database name ':'");
}

TEST(KeelDBFileIO, OpensReadOnlyWhenFileIsReadOnly)
{
    TDatabaseFixture fx;
    // Takes away the write permission, so the normal open cannot get write access and the handle
    // has to fall back to reading.
    std::filesystem::permissions(fx.file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    fx.Open();
    EXPECT_TRUE(fx.io.ReadOnly());
}

TEST(KeelDBFileIO, UnknownCipherModuleFailsOnOpen)
{
    TDatabaseFixture fx;
    std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    bytes[2352] = 1;
    // Clears all 33 bytes of the cipher name first, so that nothing of a longer name remains
    // behind "Nope".
    std::memset(bytes.data() + 2354, 0, 33);
    std::memcpy(bytes.data() + 2354, "Nope", 4);
    WriteFileBytes(fx.file, bytes);
    EXPECT_EQ(ErrorOf([&] { fx.Open(); }), "Encryption algorithm module 'Nope' not found");
    // The failed module lookup must also undo the opening of the file.
    EXPECT_FALSE(fx.io.IsOpen());
}

TEST(KeelDBFileIO, PasswordIsCheckedAgainstTheVerifier)
{
    TScratchFolder folder;
    const std::string file = folder.File("secret.kdb");
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, true, 0, "ZLIB", true, "Blowfish", "pass", false));
    TKeelDBFileIO io;
    // Before a file is open there is no verifier to compare with, so even the right password is
    // refused.
    EXPECT_FALSE(io.CheckPassword("pass"));
    io.OpenDatabaseFile(file, mtDisk, false);
    EXPECT_FALSE(io.CheckPassword("wrong"));
    EXPECT_TRUE(io.CheckPassword("pass"));
}

struct TTableCase {
    const char *name;
    std::vector<TFieldDefRecord> fields;
    const char *message;
};

class CreateTableCheck : public ::testing::TestWithParam<TTableCase> {};

// Checks the message of each refused definition and then the complete file: definitions must be
// validated before anything is written. The existing table "Taken" supplies the conflict for the
// duplicate name.
TEST_P(CreateTableCheck, RefusesInvalidDefinitionsAndLeavesTheFileUnchanged)
{
    TDatabaseFixture fx;
    fx.Open();
    ASSERT_TRUE(fx.io.CreateTable("Taken", {FillFieldDefRecord("A", ftInteger, 0, 0)}));
    const std::vector<std::uint8_t> before = ReadFileBytes(fx.file);
    // Two cases are about the table name instead of the fields and choose it here by their case
    // name. TAKEN against Taken shows that names are compared without regard to case.
    const std::string table = std::string(GetParam().name) == "DuplicateTable" ? "TAKEN"
                              : std::string(GetParam().name) == "TableName"    ? "a\tb"
                                                                               : "New";
    EXPECT_EQ(ErrorOf([&] { fx.io.CreateTable(table, GetParam().fields); }), GetParam().message);
    EXPECT_EQ(ReadFileBytes(fx.file), before);
}

namespace {
// Gives each field a different name, so that a refusal can come only from the number of fields.
// The limit lies between 95, accepted below, and 96, refused.
std::vector<TFieldDefRecord> ManyFields(int count)
{
    std::vector<TFieldDefRecord> fields;
    for (int i = 0; i < count; ++i)
        fields.push_back(FillFieldDefRecord("F" + std::to_string(i), ftInteger, 0, 0));
    return fields;
}
}  // namespace

// A string field needs a size from 1 to 8192, so 0 and 8193 fail, while a memo must have size 0.
// Field names collide without regard to case, and a table may have a single AutoInc field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateTableCheck,
    ::testing::Values(
        TTableCase{"TableName", {FillFieldDefRecord("A", ftInteger, 0, 0)}, "Invalid table name 'a\tb'"},
        TTableCase{"TooManyFields", ManyFields(96), "Too many fields"},
        TTableCase{"NoFields", {}, "Field name expected"},
        TTableCase{"Unsupported", {FillFieldDefRecord("B", ftBCD, 0, 0)}, "Field 'B' is of an unsupported type"},
        TTableCase{"FieldName", {FillFieldDefRecord("", ftInteger, 0, 0)}, "Invalid field name ''"},
        TTableCase{"StringTooLong", {FillFieldDefRecord("S", ftString, 8193, 0)}, "Invalid field size"},
        TTableCase{"StringEmpty", {FillFieldDefRecord("S", ftString, 0, 0)}, "Invalid field size"},
        TTableCase{"MemoWithSize", {FillFieldDefRecord("M", ftMemo, 10, 0)}, "Invalid field size"},
        TTableCase{"DuplicateField",
                   {FillFieldDefRecord("ID", ftInteger, 0, 0), FillFieldDefRecord("id", ftInteger, 0, 0)},
                   "Duplicate field name 'id'"},
        TTableCase{"TwoAutoInc",
                   {FillFieldDefRecord("A", ftAutoInc, 0, 0), FillFieldDefRecord("B", ftAutoInc, 0, 0)},
                   "Duplicate AutoInc field"},
        TTableCase{"DuplicateTable", {FillFieldDefRecord("A", ftInteger, 0, 0)}, "Duplicate table name 'TAKEN'"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeelDBFileIO, AcceptsTheLargestTableAndString)
{
    TDatabaseFixture fx;
    fx.Open();
    EXPECT_TRUE(fx.io.CreateTable("Wide", ManyFields(95)));
    EXPECT_TRUE(fx.io.CreateTable("Long", {FillFieldDefRecord("S", ftString, 8192, 0)}));
    EXPECT_EQ(fx.io.GetTableNames(), (std::vector<std::string>{"Wide", "Long"}));
}

// Each call in the list has one fault. The AutoInc field has already given T a primary index named
// after it, which is why the index name "id" and a second tiPrimary are both refused.
TEST(KeelDBFileIO, CreateIndexRefusesInOrder)
{
    TDatabaseFixture fx;
    fx.Open();
    ASSERT_TRUE(fx.io.CreateTable("T", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                        FillFieldDefRecord("A", ftInteger, 0, 0),
                                        FillFieldDefRecord("B", ftString, 5, 0)}));
    const std::vector<std::pair<std::function<bool()>, std::string>> cases = {
        {[&] { return fx.io.CreateIndex("", "X", {"A"}, 0); }, "Invalid table name ''"},
        {[&] { return fx.io.CreateIndex("T", "", {"A"}, 0); }, "Invalid index name ''"},
        {[&] { return fx.io.CreateIndex("U", "X", {"A"}, 0); }, "Table 'U' not found"},
        {[&] { return fx.io.CreateIndex("T", "id", {"A"}, 0); }, "Duplicate index name 'id'"},
        {[&] { return fx.io.CreateIndex("T", "X", {"A"}, tiPrimary); }, "Duplicate primary index"},
        {[&] { return fx.io.CreateIndex("T", "X", {}, 0); }, "Field name expected"},
        {[&] { return fx.io.CreateIndex("T", "X", {"A", "a"}, 0); }, "Duplicate field name 'a'"},
        {[&] { return fx.io.CreateIndex("T", "X", {"C"}, 0); }, "Field 'C' not found"},
    };
    for (const auto &[action, message] : cases)
        EXPECT_EQ(ErrorOf(action), message);
    // Seven more indexes fill the table up to eight, counting the one of the AutoInc field, so the
    // next one is too many.
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(fx.io.CreateIndex("T", "I" + std::to_string(i), {"A"}, 0));
    EXPECT_EQ(ErrorOf([&] { fx.io.CreateIndex("T", "I8", {"A"}, 0); }), "Too many indexes");

    ASSERT_TRUE(fx.io.CreateTable("R", {FillFieldDefRecord("A", ftInteger, 0, 0)}));
    TKeelTableIO table(fx.io, "R");
    table.Open();
    TTestRecord record(table);
    // R gets one record and loses it again. The index is still refused afterwards, so deleting all
    // records does not make the table count as new.
    table.AppendRecordData(record.Buffers, nullptr);
    table.DeleteRecordData(0);
    EXPECT_EQ(ErrorOf([&] { fx.io.CreateIndex("R", "X", {"A"}, 0); }), "Fail to create index");
}

// Deleting by the name in the other case works, and the file keeps its length: the space of table
// A stays in the file as dead space. Table B, which was stored behind it, is still listed.
TEST(KeelDBFileIO, DeleteTableRemovesOnlyTheDirectoryEntry)
{
    TDatabaseFixture fx;
    fx.Open();
    ASSERT_TRUE(fx.io.CreateTable("A", {FillFieldDefRecord("X", ftInteger, 0, 0)}));
    ASSERT_TRUE(fx.io.CreateTable("B", {FillFieldDefRecord("X", ftInteger, 0, 0)}));
    const auto length = std::filesystem::file_size(fx.file);
    fx.io.DeleteTable("a");
    EXPECT_EQ(fx.io.GetTableNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(std::filesystem::file_size(fx.file), length);
    EXPECT_EQ(ErrorOf([&] { fx.io.DeleteTable("A"); }), "Table 'A' not found");
}

TEST(KeelDBFileIO, CommentsKeep256CharactersAndExtraDataIsPlain)
{
    TScratchFolder folder;
    const std::string file = folder.File("c.kdb");
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, false, 0, "ZLIB", true, "Twofish", "pw", false));
    TKeelDBFileIO io;
    io.OpenDatabaseFile(file, mtDisk, false);
    ASSERT_TRUE(io.SetComments(std::string(300, 'c'), "pw"));
    std::string text;
    ASSERT_TRUE(io.GetComments(text, "pw"));
    EXPECT_EQ(text, std::string(256, 'c'));
    ASSERT_TRUE(io.SetExtData("extra", 5));
    std::uint8_t ext[2048];
    ASSERT_TRUE(io.GetExtData(ext));
    // Compares two bytes more than were written, so the rest of the buffer is seen to start with
    // zeros.
    EXPECT_EQ(std::memcmp(ext, "extra\0\0", 7), 0);

    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    // The comment text starts at 12 and must not be readable in the file, since this database is
    // encrypted. Extra data starts at 269, right after 256 characters and one closing byte, and is
    // stored as given.
    EXPECT_NE(std::string(bytes.begin() + 12, bytes.begin() + 12 + 256), std::string(256, 'c'));
    EXPECT_EQ(std::string(bytes.begin() + 269, bytes.begin() + 274), "extra");
}

TEST(KeelDBFileIO, ExclusiveOpenShutsOutOtherOpeners)
{
    TDatabaseFixture fx;
    fx.io.OpenDatabaseFile(fx.file, mtDisk, true);
    TKeelDBFileIO second;
    const std::string error = ErrorOf([&] { second.OpenDatabaseFile(fx.file, mtDisk, false); });
    // Checks only that the message begins this way, because the reason that follows comes from the
    // system.
    EXPECT_EQ(error.rfind("Cannot open file \"" + fx.file + "\".", 0), 0u) << error;
    EXPECT_FALSE(second.IsOpen());
    fx.io.CloseDatabaseFile();
    // The same handle can open the file once the exclusive one is closed, so the failed attempt
    // has left nothing behind in it.
    second.OpenDatabaseFile(fx.file, mtDisk, false);
    EXPECT_TRUE(second.IsOpen());
}
