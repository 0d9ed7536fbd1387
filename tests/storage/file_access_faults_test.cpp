// What the file layer makes of a hostile disk: a write error names the file
// and the system's cause, a deleted flag that is neither 0 nor 1 is damage,
// and a file this process may read but not write opens read-only.
#include "fault_test_file.h"
#include "storage_test_support.h"

#include "storage/keel_db_format.h"
#include "storage/keel_field_types.h"
#include "support/file_faults.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storage;
using namespace storagetest;

namespace {

// A plain database with table "T" (one Integer field) holding one record.
void CreateOneRecordTable(const std::string &file)
{
    // The handles opened below close on return, so callers can read or patch the bytes of the file
    // directly.
    CreatePlainDatabase(file);
    TOpenFile open(file);
    ASSERT_TRUE(open.io.CreateTable("T", {FillFieldDefRecord("Code", ftInteger, 0, 0)}));
    TKeelTableIO table(open.io, "T");
    table.Open();
    TTestRecord record(table);
    // The read-only test looks for this value again from its child process.
    record.SetInt32(0, 7);
    table.AppendRecordData(record.Buffers, nullptr);
}

// Where the record table of the file's first table lies.
std::int32_t RecordTabOfFirstTable(const std::vector<std::uint8_t> &bytes)
{
    // Two steps: the directory holds the position of the table header, and the header, at a fixed
    // offset, holds the position of the record table.
    const std::int32_t header = Int32At(bytes, keelformat::kDirectoryPos + 8);
    return Int32At(bytes, static_cast<std::size_t>(header + keelformat::kThRecordTabPos));
}

}  // namespace

TEST(FileAccessFaults, AWriteErrorNamesTheFileAndTheCause)
{
    TScratchFolder folder;
    const std::string file = folder.File("t.kdb");
    CreateOneRecordTable(file);
    TOpenFile open(file);
    TKeelTableIO table(open.io, "T");
    table.Open();
    TTestRecord record(table);
    // The same open table goes through both errors, so the second pass also shows that a failed
    // append leaves it able to report the next cause correctly.
    for (const auto &[error, reason] : {std::pair{ENOSPC, "No space left on device"},
                                        std::pair{EIO, "Input/output error"}}) {
        // Fails from the first call on and is not freed within the pass, so the append and the
        // flush after it both meet the error.
        testsupport::TFilePlan plan(testsupport::TFilePlan::TMode::Fail, 1, error);
        testsupport::TFilePlanScope scope(plan);
        EXPECT_EQ(ErrorOf([&] { table.AppendRecordData(record.Buffers, nullptr); }),
                  "Stream write error in \"" + file + "\": " + reason);
        EXPECT_EQ(ErrorOf([&] { open.io.FlushDatabaseFile(); }), "Stream write error in \"" + file + "\": " + reason);
    }
    // Neither failed append may leave its row in the list held in memory; only the record from the
    // setup counts.
    EXPECT_EQ(table.List(0).size(), 1u);
}

TEST(FileAccessFaults, ADeletedFlagOtherThanZeroOrOneIsDamage)
{
    TScratchFolder folder;
    const std::string file = folder.File("t.kdb");
    CreateOneRecordTable(file);
    std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    const std::int32_t tab = RecordTabOfFirstTable(bytes);
    // The entry of record 0 starts 4 bytes into the record table with the 4-byte position of its
    // data; the deleted flag is the byte after that, at tab + 8.
    bytes[static_cast<std::size_t>(tab + 4 + 4)] = 2;
    WriteFileBytes(file, bytes);
    TOpenFile open(file);
    TKeelTableIO table(open.io, "T");
    // Only Open is wrapped: opening the database file has to succeed, and the damage must come to
    // light when the table is opened.
    EXPECT_EQ(ErrorOf([&] { table.Open(); }),
              "Database file '" + file + "' is damaged: the deleted flag of record 0 is 2");
}

TEST(FileAccessFaults, AnotherUsersFileOpensReadOnly)
{
    // Only root can take on another user's id, so the test is skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run as root to open the file as another user";
    // A folder that the other user may enter, holding root's file with mode 644.
    char pattern[] = "/tmp/kdbshareXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    ::chmod(folder.c_str(), 0755);
    const std::string file = folder + "/shared.kdb";
    CreateOneRecordTable(file);
    ::chmod(file.c_str(), 0644);
    // The change of user cannot be taken back, so it happens in a child. The child leaves through
    // _exit on every path and never returns into the test runner.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since after setuid the process no longer has the right to change
        // it. Exit code 3 means the switch failed, 2 an exception, and 1 a file not read-only or a
        // wrong value.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        try {
            TOpenFile open(file);
            TKeelTableIO table(open.io, "T");
            table.Open();
            TTestRecord record(table);
            table.ReadRecordData(record.Buffers, table.List(0), 0);
            ::_exit(open.io.ReadOnly() && record.Int32(0) == 7 ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Removed before the checks, so the folder does not stay behind when one of them fails.
    std::filesystem::remove_all(folder);
    // The exit code below has a meaning only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileAccessFaults, ADamagedCompressedValueNamesDatabaseTableAndField)
{
    TScratchFolder folder;
    const std::string file = folder.File("z.kdb");
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, true, 0, "ZLIB", false, "Gost", "", false));
    {
        // The block closes the file before its bytes are read and patched.
        TOpenFile open(file);
        ASSERT_TRUE(open.io.CreateTable("Notes", {FillFieldDefRecord("Text", ftMemo, 0, 0)}));
        TKeelTableIO table(open.io, "Notes");
        table.Open();
        TTestRecord record(table);
        record.SetBlob(0, std::string(200, 'n'));
        table.AppendRecordData(record.Buffers, nullptr);
    }
    std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    const std::int32_t tab = RecordTabOfFirstTable(bytes);
    // Follows the positions down to the value: the entry of record 0 gives its data, and the data
    // begins with the position of the memo, the only field.
    const std::int32_t data = Int32At(bytes, static_cast<std::size_t>(tab + 4));
    const std::int32_t blob = Int32At(bytes, static_cast<std::size_t>(data));
    bytes[static_cast<std::size_t>(blob)] = 0xFF;
    bytes[static_cast<std::size_t>(blob + 1)] = 0xFF;
    WriteFileBytes(file, bytes);
    TOpenFile open(file);
    TKeelTableIO table(open.io, "Notes");
    table.Open();
    TTestRecord record(table);
    // Outside ErrorOf, so reading the record has to succeed; the damage may show only when the
    // memo itself is asked for.
    table.ReadRecordData(record.Buffers, table.List(0), 0);
    const std::string message = ErrorOf([&] { record.Blob(0); });
    // Searching back from position 0 can match only at the very start, so this is a prefix test.
    // The cause after the colon is left open.
    EXPECT_EQ(message.rfind("Cannot read the value of field 'Text' of table 'Notes' in database file '" + file + "': ", 0),
              0u)
        << message;
}
