// Crash safety of every write of the engine: each operation is stopped dead
// before each of its writes and flushes in turn (in a child process, the file
// then reopened afresh), and run again on a disk that fills up at each of
// them and frees up. After every stop the file opens, every record committed
// before holds its bytes, the interrupted change is absent or whole, every
// index lists every live record in key order, and the next write succeeds.
// The walk prints how many fault points it tried per operation and how many
// left a good file.
#include "fault_test_file.h"
#include "storage_test_support.h"

#include "storage/database.h"
#include "storage/keel_field_types.h"
#include "support/file_faults.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace storage;
using namespace storagetest;
using testsupport::TFilePlan;

namespace {

// One record of table "T" as plain values. The defaulted comparison covers all three fields, so
// two rows match only when id, name and memo are the same byte for byte.
struct TRow {
    std::int32_t Id = 0;
    std::string Name;
    std::string Memo;
    bool operator==(const TRow &) const = default;
};

// What the walk compares a file by. Both vectors compare in order, so the names must come as
// GetTableNames lists them and the rows in record order. Indexes are not part of the state;
// ReadState checks those of "T" itself.
struct TFileState {
    std::vector<std::string> Tables;
    std::vector<TRow> Rows;  // table "T" in record order
    bool operator==(const TFileState &) const = default;
};

// The tail is 0 to 54 letters long, as % and * bind equally from the left: id 5 gives "memo 5" and
// 45 letters, id 7 gives "memo 7" alone.
std::string RowMemo(std::int32_t id) { return "memo " + std::to_string(id) + std::string(id % 7 * 9, 'm'); }

// Zero-padded names make name order equal id order, so id 3 becomes "n0003". The cases rely on
// this to place a name such as "n0003a" between two existing ones.
std::vector<TRow> NumberedRows(std::int32_t count)
{
    std::vector<TRow> rows;
    for (std::int32_t id = 1; id <= count; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "n%04d", id);
        rows.push_back({id, name, RowMemo(id)});
    }
    return rows;
}

// The order of the fields matters: PutRow, ReadState and UpdateCase address ID, Name and Memo by
// the positions 0, 1 and 2.
std::vector<TFieldDefRecord> TableFields()
{
    return {FillFieldDefRecord("ID", ftInteger, 0, 0), FillFieldDefRecord("Name", ftString, 20, 0),
            FillFieldDefRecord("Memo", ftMemo, 0, 0)};
}

void PutRow(TTestRecord &record, const TRow &row)
{
    record.SetInt32(0, row.Id);
    record.SetText(1, row.Name);
    record.SetBlob(2, row.Memo);
}

void AppendRows(TKeelTableIO &table, const std::vector<TRow> &rows)
{
    // One record serves all rows. PutRow sets all three fields each time, so nothing of the
    // previous row is carried over.
    TTestRecord record(table);
    for (const TRow &row : rows) {
        PutRow(record, row);
        table.AppendRecordData(record.Buffers, nullptr);
    }
}

// A compressed database with table "T" (primary index on ID, secondary on
// Name) holding Rows, the records of DeletedIds deleted, and an empty
// table "E" beside it.
void BuildBase(const std::string &file, const std::vector<TRow> &rows, const std::vector<std::int32_t> &deletedIds = {})
{
    // A failing ASSERT leaves only this function, which must return void for it; the calling test
    // goes on.
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, true, 0, "ZLIB", false, "Gost", "", false));
    TOpenFile open(file);
    ASSERT_TRUE(open.io.CreateTable("T", TableFields()));
    // ReadState counts on this order of creation: it checks list 1 by Id and list 2 by Name.
    ASSERT_TRUE(open.io.CreateIndex("T", "PK", {"ID"}, tiPrimary));
    ASSERT_TRUE(open.io.CreateIndex("T", "ByName", {"Name"}, 0));
    ASSERT_TRUE(open.io.CreateTable("E", {FillFieldDefRecord("Code", ftInteger, 0, 0)}));
    TKeelTableIO table(open.io, "T");
    table.Open();
    AppendRows(table, rows);
    for (std::int32_t id : deletedIds) {
        TTestRecord record(table);
        // DeleteRecordData takes a position in list 0, not an id, so each id is searched for from
        // the start. An id that is not there is passed over silently.
        for (std::size_t i = 0; i < table.List(0).size(); ++i) {
            table.ReadRecordData(record.Buffers, table.List(0), static_cast<std::int32_t>(i));
            if (record.Int32(0) == id) {
                table.DeleteRecordData(static_cast<std::int32_t>(i));
                break;
            }
        }
    }
}

std::vector<TRow> Without(std::vector<TRow> rows, std::int32_t id)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [id](const TRow &row) { return row.Id == id; }), rows.end());
    return rows;
}

std::vector<TRow> With(std::vector<TRow> rows, const TRow &row)
{
    rows.push_back(row);
    return rows;
}

// Reads the whole file as a fresh process would and checks what does not
// depend on the operation: every table opens, and every index of "T" lists
// every live record in key order. Problems go to Problem.
TFileState ReadState(const std::string &file, std::string &problem)
{
    TFileState state;
    // An exception anywhere below, from opening the file to reading a memo, becomes problem text.
    // The state may then be only partly filled, so a caller must look at the problem before
    // trusting the rows.
    try {
        TOpenFile open(file);
        state.Tables = open.io.GetTableNames();
        for (const std::string &name : state.Tables) {
            TKeelTableIO table(open.io, name);
            table.Open();
            if (name != "T")
                continue;
            TTestRecord record(table);
            // The lists refer to records by RecordNumber, while rows are read by position in list
            // 0. This map lets the order check below find the row behind an index entry without
            // reading it again.
            std::map<std::int32_t, TRow> byNumber;
            for (std::size_t i = 0; i < table.List(0).size(); ++i) {
                table.ReadRecordData(record.Buffers, table.List(0), static_cast<std::int32_t>(i));
                const TRow row{record.Int32(0), record.Text(1), record.Blob(2)};
                state.Rows.push_back(row);
                byNumber[table.List(0)[i].RecordNumber] = row;
            }
            for (std::int32_t list = 1; list <= 2; ++list) {
                const TRecordList &items = table.List(list);
                if (items.size() != table.List(0).size())
                    problem += "index " + std::to_string(list) + " misses records; ";
                // Compares neighbours from the second entry on, so an empty or one-record list
                // passes.
                for (std::size_t i = 1; i < items.size(); ++i) {
                    const TRow &a = byNumber[items[i - 1].RecordNumber];
                    const TRow &b = byNumber[items[i].RecordNumber];
                    // Ids must rise strictly, as the primary index allows no duplicates; the
                    // secondary index on Name may hold equal names side by side.
                    if (list == 1 ? a.Id >= b.Id : a.Name > b.Name)
                        problem += "index " + std::to_string(list) + " is out of key order; ";
                }
            }
        }
    } catch (const std::exception &e) {
        problem += e.what();
    }
    return state;
}

// After a stop: the file as a fresh process finds it, then one more append
// (the next writer, which mends what the stop left), read back again.
bool CheckAfterStop(const std::string &file, const TFileState &before, const TFileState &after, bool mustBeDone,
                    std::string &problem)
{
    // ReadState only appends to the problem, so it must be empty on entry or the check fails
    // whatever the file holds.
    const TFileState state = ReadState(file, problem);
    if (!problem.empty())
        return false;
    // The finished state is accepted in both modes, the untouched one only when the operation may
    // have been cut short. After "append at the end", a stop may leave five rows or six, but a run
    // that must be done has to show six.
    if (!(state == after) && (mustBeDone || !(state == before))) {
        problem = "the records are neither those before nor those after the operation";
        return false;
    }
    // The id lies above every id the cases use (at most 1025), so the primary index has no reason
    // to refuse it. The name sorts after the "n" names and before "zz".
    const TRow probe{99999, "probe", "probe memo"};
    try {
        // A new handle works from what is on disk, not from lists kept in memory. It is closed at
        // the end of this block, before the file is read back.
        TOpenFile open(file);
        TKeelTableIO table(open.io, "T");
        table.Open();
        AppendRows(table, {probe});
    } catch (const std::exception &e) {
        problem = std::string("the next append fails: ") + e.what();
        return false;
    }
    // Builds on the state actually found, which after a stop may be the one before or the one
    // after the operation.
    TFileState expected = state;
    expected.Rows.push_back(probe);
    // ReadState runs first and fills the problem, which the right-hand side then tests; swapping
    // the two would test it too early.
    if (!(ReadState(file, problem) == expected) || !problem.empty()) {
        problem += " the next append is not read back with the rest";
        return false;
    }
    return true;
}

// Runs Step; on a failure with a plan, frees the disk and runs it again.
// Answers whether the first run failed.
bool WithRetry(TFilePlan *plan, const std::function<void()> &step)
{
    try {
        step();
        return false;
    } catch (const std::exception &) {
        if (!plan)
            throw;
    }
    // The disk must be freed before the second run. That run stands outside the try, so a second
    // failure reaches the caller instead of being swallowed.
    plan->Free();
    step();
    return true;
}

// One operation of the walk with the states it may leave. Both tests build the base once, then
// call Run on a fresh copy for each fault point and hand Before and After to CheckAfterStop.
struct TWalkCase {
    const char *Name;
    std::function<void(const std::string &file)> Build;
    // The operation on a fresh handle; with a plan it retries once after a
    // failure, on the same objects.
    std::function<void(const std::string &file, TFilePlan *plan)> Run;
    TFileState Before;
    TFileState After;
};

// Turns a false answer into an exception, the only kind of failure WithRetry notices; without it a
// refused operation would pass as done and never be retried.
void RequireTrue(bool done, const char *what)
{
    if (!done)
        throw std::runtime_error(std::string(what) + " answered false");
}

// Position in list 0 of the record with Id.
std::int32_t NaturalOf(TKeelTableIO &table, std::int32_t id)
{
    // A linear scan through a record of its own, so a record the caller has already filled is left
    // alone. The result is -1 when no record has the id.
    TTestRecord record(table);
    for (std::size_t i = 0; i < table.List(0).size(); ++i) {
        table.ReadRecordData(record.Buffers, table.List(0), static_cast<std::int32_t>(i));
        if (record.Int32(0) == id)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

void AppendCase(const std::string &file, TFilePlan *plan, const TRow &row)
{
    // Opening the file and filling the record stay outside the retried step. The second attempt
    // therefore uses the same table object and buffers that saw the first one fail.
    TOpenFile open(file);
    TKeelTableIO table(open.io, "T");
    table.Open();
    TTestRecord record(table);
    PutRow(record, row);
    WithRetry(plan, [&] { table.AppendRecordData(record.Buffers, nullptr); });
}

// Gives the record with Id the new Id and Name, leaving its memo as it is.
void UpdateCase(const std::string &file, TFilePlan *plan, std::int32_t id, std::int32_t newId, const char *name)
{
    TOpenFile open(file);
    TKeelTableIO table(open.io, "T");
    table.Open();
    TTestRecord record(table);
    record.SetInt32(0, newId);
    record.SetText(1, name);
    // Marks the memo as not part of the update. The expected row therefore keeps the memo of the
    // old id, as in {10, "a0", RowMemo(2)}.
    record.Buffers.Items(2).Active = false;
    // Found once, before the step, so that the retry aims at the same position as the failed
    // attempt.
    const std::int32_t natural = NaturalOf(table, id);
    WithRetry(plan, [&] { table.UpdateRecordData(record.Buffers, natural, nullptr); });
}

std::vector<TWalkCase> WalkCases()
{
    const std::vector<std::string> both{"T", "E"};
    const std::vector<TRow> five = NumberedRows(5);
    const std::vector<TRow> block = NumberedRows(1024);
    // Last in both indexes: 6 follows id 5, and "zz" follows "n0005".
    const TRow last{6, "zz", RowMemo(6)};
    // Last by id but fourth by name, between "n0003" and "n0004", so the secondary index has to
    // take an entry in its middle.
    const TRow middle{6, "n0003a", RowMemo(6)};
    const TRow boundary{1025, "n0500a", RowMemo(1025)};
    std::vector<TRow> moved = five;
    // Index 1 is the record with id 2. It goes from second to last in the primary index and from
    // second to first in the secondary one, yet stays second in record order.
    moved[1] = {10, "a0", RowMemo(2)};
    std::vector<TWalkCase> cases;
    const auto build = [](std::vector<TRow> rows, std::vector<std::int32_t> deleted = {}) {
        // Captures by value, as do the Run functions that need a row, because the cases outlive
        // the local variables of WalkCases.
        return [rows, deleted](const std::string &file) { BuildBase(file, rows, deleted); };
    };
    cases.push_back({"append at the end", build(five),
                     [last](const std::string &file, TFilePlan *plan) { AppendCase(file, plan, last); },
                     {both, five}, {both, With(five, last)}});
    cases.push_back({"append in the middle of a secondary index", build(five),
                     [middle](const std::string &file, TFilePlan *plan) { AppendCase(file, plan, middle); },
                     {both, five}, {both, With(five, middle)}});
    cases.push_back({"append on a 1024-record boundary", build(block),
                     [boundary](const std::string &file, TFilePlan *plan) { AppendCase(file, plan, boundary); },
                     {both, block}, {both, With(block, boundary)}});
    cases.push_back({"update of indexed fields", build(five),
                     [](const std::string &file, TFilePlan *plan) { UpdateCase(file, plan, 2, 10, "a0"); },
                     {both, five}, {both, moved}});
    // The id stays 1 and only the name changes, so the move is in the secondary index alone, from
    // first to last; in record order the row remains first.
    cases.push_back({"update moving a record to the end", build(five),
                     [](const std::string &file, TFilePlan *plan) { UpdateCase(file, plan, 1, 1, "zz"); },
                     {both, five},
                     {both, [five] {
                          std::vector<TRow> rows = five;
                          rows[0].Name = "zz";
                          return rows;
                      }()}});
    cases.push_back({"delete", build(five),
                     [](const std::string &file, TFilePlan *plan) {
                         TOpenFile open(file);
                         TKeelTableIO table(open.io, "T");
                         table.Open();
                         // Id 3 is at position 2 of list 0. It is looked up before the step,
                         // because after a completed deletion the search would no longer find it.
                         const std::int32_t natural = NaturalOf(table, 3);
                         WithRetry(plan, [&] { table.DeleteRecordData(natural); });
                     },
                     {both, five}, {both, Without(five, 3)}});
    cases.push_back({"CreateTable", build(five),
                     [](const std::string &file, TFilePlan *plan) {
                         TOpenFile open(file);
                         WithRetry(plan, [&] {
                             RequireTrue(open.io.CreateTable("N", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                                   FillFieldDefRecord("Text", ftMemo, 0, 0)}),
                                         "CreateTable");
                         });
                     },
                     {both, five}, {{"T", "E", "N"}, five}});
    // The state holds no indexes, so Before and After are equal here. What the check shows is that
    // "E" still opens and that "T" keeps its rows and index order.
    cases.push_back({"CreateIndex", build(five),
                     [](const std::string &file, TFilePlan *plan) {
                         TOpenFile open(file);
                         WithRetry(plan, [&] { RequireTrue(open.io.CreateIndex("E", "ByCode", {"Code"}, tiUnique), "CreateIndex"); });
                     },
                     {both, five}, {both, five}});
    cases.push_back({"DeleteTable", build(five),
                     [](const std::string &file, TFilePlan *plan) {
                         TOpenFile open(file);
                         WithRetry(plan, [&] { open.io.DeleteTable("E"); });
                     },
                     {both, five}, {{"T"}, five}});
    // The base has ids 2 and 4 deleted, leaving 1, 3 and 5. Compaction must not change what is
    // read, so the same three rows are expected before and after.
    cases.push_back({"compaction", build(five, {2, 4}),
                     [](const std::string &file, TFilePlan *plan) {
                         TKeelDatabase database;
                         database.SetDatabaseName(file);
                         WithRetry(plan, [&] { RequireTrue(database.Compact(), "Compact"); });
                     },
                     {both, Without(Without(five, 2), 4)}, {both, Without(Without(five, 2), 4)}});
    return cases;
}

// A case's base file, built in a folder of its own, and the file each run
// starts from afresh as a copy of its bytes.
struct TWalkFiles {
    // Must be declared before File, whose initialiser calls it: members are initialised in order
    // of declaration.
    TScratchFolder Folder;
    std::string File = Folder.File("walk.kdb");
    std::vector<std::uint8_t> BaseBytes;
    explicit TWalkFiles(const TWalkCase &walk)
    {
        const std::string base = Folder.File("base.kdb");
        walk.Build(base);
        // Build has closed its handles by now, so these are the bytes of a finished file. Starting
        // each run from them makes call k the same write that the counting run saw.
        BaseBytes = ReadFileBytes(base);
        WriteFileBytes(File, BaseBytes);
    }
};

}  // namespace

TEST(FaultWalk, EveryStopLeavesAFileThatOpensWithEveryCommittedRecord)
{
    for (const TWalkCase &walk : WalkCases()) {
        const TWalkFiles files(walk);
        const std::string &file = files.File;
        const std::vector<std::uint8_t> &baseBytes = files.BaseBytes;
        // An undisturbed run first, to learn how many writes and flushes the operation makes; that
        // number bounds the loop below.
        const TFilePlan::TChildRun counted =
            TFilePlan::RunInChild(TFilePlan::TMode::Count, 0, [&] { walk.Run(file, nullptr); return true; });
        ASSERT_TRUE(counted.Completed) << walk.Name;
        // With no calls counted the loop would try nothing and the case would pass empty.
        ASSERT_GT(counted.Calls, 0) << walk.Name;
        std::string problem;
        // Nothing stopped the counted run, so only After is accepted. This proves the expected
        // state of the case itself before any stop is judged by it.
        ASSERT_TRUE(CheckAfterStop(file, walk.Before, walk.After, true, problem)) << walk.Name << ": " << problem;
        int good = 0;
        for (int k = 1; k <= counted.Calls; ++k) {
            // Needed on every pass: the last run changed the file and CheckAfterStop added its
            // probe record.
            WriteFileBytes(file, baseBytes);
            const TFilePlan::TChildRun run =
                TFilePlan::RunInChild(TFilePlan::TMode::Kill, k, [&] { walk.Run(file, nullptr); return true; });
            // A run that ended by itself never reached call k, so its file would say nothing about
            // a stop there.
            EXPECT_TRUE(run.Killed) << walk.Name << " at call " << k;
            // A message left from an earlier stop would make every later one fail.
            problem.clear();
            if (CheckAfterStop(file, walk.Before, walk.After, false, problem))
                ++good;
            else
                ADD_FAILURE() << walk.Name << ", stopped before call " << k << ": " << problem;
        }
        std::printf("fault walk: %-45s %3d stop points, %3d left a good file\n", walk.Name, counted.Calls, good);
    }
}

TEST(FaultWalk, AFullDiskThatFreesUpLetsTheNextWriteSucceed)
{
    for (const TWalkCase &walk : WalkCases()) {
        const TWalkFiles files(walk);
        const std::string &file = files.File;
        const std::vector<std::uint8_t> &baseBytes = files.BaseBytes;
        int calls = 0;
        {
            // Counts in this process. The block ends the scope, so the counting plan is no longer
            // in force when the failing ones are set up.
            TFilePlan counter;
            testsupport::TFilePlanScope scope(counter);
            walk.Run(file, nullptr);
            calls = counter.Calls();
        }
        int good = 0;
        for (int k = 1; k <= calls; ++k) {
            WriteFileBytes(file, baseBytes);
            std::string problem;
            try {
                TFilePlan plan(TFilePlan::TMode::Fail, k);
                // Ends with the try block, also when an exception leaves it, so CheckAfterStop
                // below works on an undisturbed disk.
                testsupport::TFilePlanScope scope(plan);
                walk.Run(file, &plan);
            } catch (const std::exception &e) {
                problem = std::string("the write after the space came back fails: ") + e.what();
            }
            // The retry has to have finished the operation, and exactly once: an append that
            // failed and was repeated must show six rows, not seven. The file is not examined when
            // the retry itself threw.
            if (problem.empty() && CheckAfterStop(file, walk.Before, walk.After, true, problem))
                ++good;
            else
                ADD_FAILURE() << walk.Name << ", disk full from call " << k << ": " << problem;
        }
        std::printf("full disk:  %-45s %3d fault points, %3d recovered\n", walk.Name, calls, good);
    }
}
