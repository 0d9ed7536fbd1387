/*
 * Supplies the storage tests with files, records and tables to work on. A scratch folder gives
 * each test its own paths, and the byte helpers read or patch a whole file in memory. A test
 * record owns the memory behind a set of field buffers, so a test fills fields by index, hands the
 * buffers to the table layer and reads values back from the same memory. The People helpers work
 * one level higher, through the table component, and need a database that is already connected.
 */
#include "storage_test_support.h"

#include "storage/keel_field_types.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <utility>

namespace storagetest {

using namespace storage;

// Two random numbers in the name keep test processes that run at the same time out of each other's
// folders.
TScratchFolder::TScratchFolder()
{
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("storage_test_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

// Both calls take an error code, so a failed cleanup cannot throw from the destructor. Owner
// rights are restored first, because a folder that a test made read-only could not be emptied.
TScratchFolder::~TScratchFolder()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Binary mode and raw stream iterators keep each byte, line ends and blanks included. A file that
// cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFileBytes(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string &fileName, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The whole integer must lie inside the bytes from position on; the caller has to see to that.
std::int32_t Int32At(const std::vector<std::uint8_t> &bytes, std::size_t position)
{
    return keelformat::GetInt32(bytes.data() + position);
}

// Overwrites in place and never lengthens the vector, so the position must already exist.
void PutInt32At(std::vector<std::uint8_t> &bytes, std::size_t position, std::int32_t value)
{
    keelformat::PutInt32(bytes.data() + position, value);
}

// Both vectors get one entry per field, an empty slot for a blob and a null holder for anything
// else, so a field's index is the same in either.
TTestRecord::TTestRecord(const TKeelTableIO &table)
{
    const TKeelFieldDefs &defs = table.FieldDefs();
    for (std::int32_t f = 0; f < defs.Count(); ++f) {
        const TKeelFieldDef &def = defs.Items(f);
        if (IsBlobFieldType(def.FieldType)) {
            blobs_.push_back(std::make_unique<TOptimBlobStream>());
            slots_.emplace_back();
            Buffers.Add(blobs_.back().get(), def.FieldType, 0);
        } else {
            blobs_.push_back(nullptr);
            slots_.emplace_back(static_cast<std::size_t>(GetFieldDataWidth(def.FieldType, def.DataSize)), 0);
            // Buffers keeps the address of the slot's memory. It stays valid while slots_ grows,
            // since moving an inner vector does not move its bytes, but resizing a slot later
            // would break it.
            Buffers.Add(slots_.back().data(), def.FieldType, static_cast<std::int32_t>(slots_.back().size()));
        }
    }
}

// The numeric setters and getters copy bytes with memcpy, so the slot needs no alignment. The
// field must be at least as wide as the value; a blob field has an empty slot and must not be used
// here.
void TTestRecord::SetInt32(std::int32_t field, std::int32_t value)
{
    std::memcpy(slots_[field].data(), &value, 4);
}
void TTestRecord::SetInt16(std::int32_t field, std::int16_t value)
{
    std::memcpy(slots_[field].data(), &value, 2);
}
void TTestRecord::SetInt64(std::int32_t field, std::int64_t value)
{
    std::memcpy(slots_[field].data(), &value, 8);
}
void TTestRecord::SetDouble(std::int32_t field, double value)
{
    std::memcpy(slots_[field].data(), &value, 8);
}
void TTestRecord::SetText(std::int32_t field, const std::string &text)
{
    auto &slot = slots_[field];
    // Clears what an earlier, longer text left behind: writing "ab" over "Smith" would otherwise
    // read back as "abith". Text longer than the slot is cut off, and one that fills it has no
    // closing zero.
    std::fill(slot.begin(), slot.end(), 0);
    std::memcpy(slot.data(), text.data(), std::min(text.size(), slot.size()));
}
void TTestRecord::SetBlob(std::int32_t field, const std::string &bytes)
{
    // Only blob fields have a stream; for any other field the holder is null, so the field index
    // must be that of a blob.
    TOptimBlobStream &blob = *blobs_[field];
    blob.ClearValue();
    blob.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}
std::int32_t TTestRecord::Int32(std::int32_t field) const
{
    std::int32_t value;
    std::memcpy(&value, slots_[field].data(), 4);
    return value;
}
std::int16_t TTestRecord::Int16(std::int32_t field) const
{
    std::int16_t value;
    std::memcpy(&value, slots_[field].data(), 2);
    return value;
}
std::int64_t TTestRecord::Int64(std::int32_t field) const
{
    std::int64_t value;
    std::memcpy(&value, slots_[field].data(), 8);
    return value;
}
double TTestRecord::Double(std::int32_t field) const
{
    double value;
    std::memcpy(&value, slots_[field].data(), 8);
    return value;
}
std::string TTestRecord::Text(std::int32_t field) const
{
    const auto *text = reinterpret_cast<const char *>(slots_[field].data());
    // Stops at the first zero or at the end of the slot, which covers a text that fills its slot
    // completely.
    return std::string(text, strnlen(text, slots_[field].size()));
}
std::string TTestRecord::Blob(std::int32_t field) const
{
    TOptimBlobStream &blob = *blobs_[field];
    // Reading starts at the first byte wherever the last write or read stopped. The method is
    // const, yet it moves the position of the stream.
    blob.SetPosition(0);
    std::string bytes(static_cast<std::size_t>(blob.GetSize()), '\0');
    blob.Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}

void CreatePlainDatabase(const std::string &fileName)
{
    // A failed ASSERT leaves only this function, not the test that called it, and it is allowed
    // here because the function returns void.
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(fileName, mtDisk, false, 0, "ZLIB", false, "Gost", "", false));
}

// Catches what derives from std::exception; anything else passes through to the test.
std::string ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

void CreatePeopleTable(storage::TKeelDatabase &database)
{
    ASSERT_TRUE(database.CreateTable("People", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                                FillFieldDefRecord("Name", ftString, 20, 0),
                                                FillFieldDefRecord("Age", ftInteger, 0, 0)}));
    // The index needs its table, so it comes second, and a failure above skips it.
    ASSERT_TRUE(database.CreateIndex("People", "ByName", {"Name"}, tiCaseInsensitive));
}

// The values go into the row that Append opens and are stored by Post. ID is left alone, since it
// is an AutoInc field.
void AddPerson(storage::TKeelTable &table, const std::string &name, int age)
{
    table.Append();
    table.FieldByName("Name").SetAsString(name);
    table.FieldByName("Age").SetAsInteger(age);
    table.Post();
}

void AddPeople(storage::TKeelTable &table)
{
    // "Smith" and "smith" are equal only when case is ignored, and the age 30 occurs twice, so
    // searches meet duplicates of both kinds.
    for (const auto &[name, age] : std::vector<std::pair<std::string, int>>{
             {"Smith", 30}, {"jones", 25}, {"Brown", 30}, {"smith", 40}, {"Abc", 20}})
        AddPerson(table, name, age);
}

}  // namespace storagetest
