// TKeelTableHeader: the 4821-byte header of one table as it lies in the
// file (layout in keel_db_format.h), with typed access to its parts. Validate
// checks everything a reader relies on before any of it is used.
#pragma once

#include "storage/keel_db_format.h"
#include "storage/keel_index_def.h"

#include <array>
#include <cstdint>
#include <string>

namespace storage {

// The accessors decode from the raw bytes at each call and cache nothing, so a copy of the object
// is a complete second header, and two headers can be compared through Bytes. TKeelTableIO relies
// on both to find out what changed.
class TKeelTableHeader {
public:
    // Zeroed until a header is read into it. The setters change this memory alone; the file
    // follows when the caller writes the header.
    std::array<std::uint8_t, keelformat::kTableHeaderSize> Bytes{};

    std::string TableName() const { return keelformat::GetText(Bytes.data(), keelformat::kNameSize); }
    std::int32_t RecordTabPosition() const { return Get(keelformat::kThRecordTabPos); }
    void SetRecordTabPosition(std::int32_t value) { Put(keelformat::kThRecordTabPos, value); }
    std::int32_t RecordCount() const { return Get(keelformat::kThRecordCount); }
    void SetRecordCount(std::int32_t value) { Put(keelformat::kThRecordCount, value); }
    std::int32_t AutoIncCounter() const { return Get(keelformat::kThAutoIncCounter); }
    void SetAutoIncCounter(std::int32_t value) { Put(keelformat::kThAutoIncCounter, value); }
    std::int32_t FieldCount() const { return Get(keelformat::kThFieldCount); }
    std::int32_t IndexCount() const { return Get(keelformat::kThIndexCount); }
    void SetIndexCount(std::int32_t value) { Put(keelformat::kThIndexCount, value); }

    // The number is not checked here: it must lie from 0 to FieldCount() - 1, and that count can
    // be relied on once Problem has returned empty text.
    std::uint8_t *FieldEntry(std::int32_t i)
    {
        return Bytes.data() + keelformat::kThFieldEntries + i * keelformat::kFieldEntrySize;
    }
    const std::uint8_t *FieldEntry(std::int32_t i) const
    {
        return Bytes.data() + keelformat::kThFieldEntries + i * keelformat::kFieldEntrySize;
    }
    std::string FieldName(std::int32_t i) const { return keelformat::GetText(FieldEntry(i), keelformat::kNameSize); }
    // The code is a single byte, so the result lies between 0 and 255.
    std::int32_t FieldType(std::int32_t i) const { return FieldEntry(i)[keelformat::kFeType]; }
    std::int32_t FieldDataSize(std::int32_t i) const
    {
        return keelformat::GetInt32(FieldEntry(i) + keelformat::kFeDataSize);
    }
    std::uint8_t FieldDataProcessMode(std::int32_t i) const { return FieldEntry(i)[keelformat::kFeDataProcessMode]; }

    // Unchecked like FieldEntry. Numbers up to kMaxIndexes - 1 stay usable beyond IndexCount(), as
    // emptying a table resets the whole range.
    std::uint8_t *IndexEntry(std::int32_t k)
    {
        return Bytes.data() + keelformat::kThIndexEntries + k * keelformat::kIndexEntrySize;
    }
    const std::uint8_t *IndexEntry(std::int32_t k) const
    {
        return Bytes.data() + keelformat::kThIndexEntries + k * keelformat::kIndexEntrySize;
    }
    std::string IndexName(std::int32_t k) const { return keelformat::GetText(IndexEntry(k), keelformat::kNameSize); }
    TKDIndexOptions IndexOptions(std::int32_t k) const { return IndexEntry(k)[keelformat::kIeOptions]; }
    // Slots are four bytes apart, so slot 2 starts 8 bytes after kIeFields. A -1 marks the first
    // unused slot and ends the key.
    std::int32_t IndexField(std::int32_t k, std::int32_t slot) const
    {
        return keelformat::GetInt32(IndexEntry(k) + keelformat::kIeFields + 4 * slot);
    }
    // 0 means that the index has no tab, as in a table without records.
    std::int32_t IndexTabPosition(std::int32_t k) const
    {
        return keelformat::GetInt32(IndexEntry(k) + keelformat::kIeTabPos);
    }
    void SetIndexTabPosition(std::int32_t k, std::int32_t value)
    {
        keelformat::PutInt32(IndexEntry(k) + keelformat::kIeTabPos, value);
    }
    // The record number at which the index's chain starts. It has a meaning only while the table
    // has records, since emptying sets it to 0 rather than -1.
    std::int32_t IndexHead(std::int32_t k) const { return keelformat::GetInt32(IndexEntry(k) + keelformat::kIeHead); }
    void SetIndexHead(std::int32_t k, std::int32_t value)
    {
        keelformat::PutInt32(IndexEntry(k) + keelformat::kIeHead, value);
    }

    // The problem of a header read from a file of FileLength bytes, or empty
    // text when the header is sound: counts, type codes, string sizes, key
    // field numbers and tab positions.
    std::string Problem(std::int64_t fileLength) const;

private:
    // Offsets count bytes from the start of the header.
    std::int32_t Get(std::int32_t offset) const { return keelformat::GetInt32(Bytes.data() + offset); }
    void Put(std::int32_t offset, std::int32_t value) { keelformat::PutInt32(Bytes.data() + offset, value); }
};

}  // namespace storage
