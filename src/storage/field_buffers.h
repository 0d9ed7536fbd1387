// TFieldBufferItem / TFieldBuffers: one record's values on their way between
// the table component and the table layer, one item per table field in
// field order. An item refers to the value bytes inside a record buffer (a
// blob field's item to its TOptimBlobStream); the list owns its items, never
// the bytes. An inactive item (a field the data set has no field object for)
// is left alone by record reads and writes. A reference to an item stays
// valid until the next Add or Clear.
#pragma once

#include "storage/expr_node_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace storage {

class TOptimBlobStream;

class TFieldBufferItem {
public:
    void *Buffer = nullptr;
    std::int32_t FieldType = 0;
    std::int32_t Size = 0;
    bool Active = true;

    bool IsBlob() const;
    TOptimBlobStream *Blob() const { return static_cast<TOptimBlobStream *>(Buffer); }
    // The value as text, for messages: see FieldValueText.
    std::string AsText() const;
};

class TFieldBuffers {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    TFieldBufferItem &Items(std::int32_t index) { return items_.at(static_cast<std::size_t>(index)); }
    const TFieldBufferItem &Items(std::int32_t index) const { return items_.at(static_cast<std::size_t>(index)); }
    TFieldBufferItem &Add(void *buffer, std::int32_t fieldType, std::int32_t size);
    void Reserve(std::int32_t count) { items_.reserve(static_cast<std::size_t>(count)); }
    void Clear() { items_.clear(); }

private:
    std::vector<TFieldBufferItem> items_;
};

// Text of a stored value of the given type (native record-buffer form):
// strings as they are, integers in decimal, Boolean "True" / "False", floats
// in the shortest general form with up to 15 digits, Date "yyyy-mm-dd", Time
// "hh:nn:ss", DateTime both; other types empty.
std::string FieldValueText(std::int32_t fieldType, const void *data, std::int32_t size);

}  // namespace storage
