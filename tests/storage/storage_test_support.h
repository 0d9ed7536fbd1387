// Helpers of the storage engine tests: a scratch folder per test, whole-file
// byte access, a database owner with adjustable lock settings, a record of
// field buffers over a table layer's fields, the message of a failing call
// and the "People" table that the table component tests search.
#pragma once

#include "storage/database.h"
#include "storage/field_buffers.h"
#include "storage/keel_db_file_io.h"
#include "storage/keel_table.h"
#include "storage/keel_table_io.h"
#include "storage/optim_blob_stream.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace storagetest {

// A fresh folder below the system temp folder, removed with the object.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    std::string File(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadFileBytes(const std::string &fileName);
void WriteFileBytes(const std::string &fileName, const std::vector<std::uint8_t> &bytes);
std::int32_t Int32At(const std::vector<std::uint8_t> &bytes, std::size_t position);
void PutInt32At(std::vector<std::uint8_t> &bytes, std::size_t position, std::int32_t value);

class TTestOwner : public storage::TKeelDBFileIOOwner {
public:
    std::int32_t RetryCount = 20;
    std::int32_t WaitTime = 1;
    std::int32_t GetLockRetryCount() const override { return RetryCount; }
    std::int32_t GetLockWaitTime() const override { return WaitTime; }
};

// One record's values over the fields of a table: a zeroed slot per field
// (a blob holder for blob fields) and field buffers over them.
class TTestRecord {
public:
    explicit TTestRecord(const storage::TKeelTableIO &table);
    storage::TFieldBuffers Buffers;

    void SetInt32(std::int32_t field, std::int32_t value);
    void SetInt16(std::int32_t field, std::int16_t value);
    void SetInt64(std::int32_t field, std::int64_t value);
    void SetDouble(std::int32_t field, double value);
    void SetText(std::int32_t field, const std::string &text);
    void SetBlob(std::int32_t field, const std::string &bytes);
    std::int32_t Int32(std::int32_t field) const;
    std::int16_t Int16(std::int32_t field) const;
    std::int64_t Int64(std::int32_t field) const;
    double Double(std::int32_t field) const;
    std::string Text(std::int32_t field) const;
    std::string Blob(std::int32_t field) const;

private:
    std::vector<std::vector<std::uint8_t>> slots_;
    std::vector<std::unique_ptr<storage::TOptimBlobStream>> blobs_;
};

// The message of the exception the action raises; empty when it raises none.
std::string ErrorOf(const std::function<void()> &action);

// Creates a database file with default settings (no compression, no cipher).
void CreatePlainDatabase(const std::string &fileName);

// Creates the table "People" (ID AutoInc, Name of 20 characters, Age) with
// the case-insensitive index "ByName" in the connected database.
void CreatePeopleTable(storage::TKeelDatabase &database);
// Appends one person to the open People table.
void AddPerson(storage::TKeelTable &table, const std::string &name, int age);
// Appends Smith 30, jones 25, Brown 30, smith 40 and Abc 20, in this order.
void AddPeople(storage::TKeelTable &table);

}  // namespace storagetest
