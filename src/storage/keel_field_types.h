// Field type rules of the database format: which type codes are strings,
// blobs or allowed in a new table, the width of a value in a record's fixed
// part, and the validity of object names.
#pragma once

#include "storage/expr_node_types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace storage {

// Types 1, 23, 24 and 35: their declared size is stored.
bool IsStringFieldType(std::int32_t fieldType);
// Types 15 to 21, 30 and 31: 20-byte descriptor in the fixed part.
bool IsBlobFieldType(std::int32_t fieldType);
// The types a table can be created with.
bool IsCreatableFieldType(std::int32_t fieldType);
// The types a stored table may hold: the creatable ones and the other blob codes.
bool IsStorableFieldType(std::int32_t fieldType);

// Bytes in the fixed part: strings DataSize + 1, blob types 0 (the table layer
// gives them 20 bytes itself); "General error" for any other type.
std::int32_t GetFieldDataWidth(std::int32_t fieldType, std::int32_t dataSize);
// Width in the fixed part including the blob descriptor.
std::int32_t GetFieldStoredWidth(std::int32_t fieldType, std::int32_t dataSize);

// Not empty and no character below 32.
bool IsValidObjectName(const std::string &name);

// Seeds the generator afresh, then each byte becomes low + random(0..high-low).
void FillRandomBytes(void *buffer, std::int32_t count, std::uint8_t low, std::uint8_t high);

// Case-insensitive equality of names (ASCII letters).
bool SameName(std::string_view a, std::string_view b);

}  // namespace storage
