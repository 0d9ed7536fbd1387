// TFieldDefRecord: one field of a new table as the application describes it
// to CreateTable. DataSize is the declared size of a string field (0 for the
// other types); DataProcessMode 0 lets the field take part in the database's
// compression and encryption, any other value stores it as it is.
#pragma once

#include <cstdint>
#include <string>

namespace storage {

struct TFieldDefRecord {
    std::string FieldName;
    std::int32_t FieldType = 0;
    std::int32_t DataSize = 0;
    std::uint8_t DataProcessMode = 0;
};

inline TFieldDefRecord FillFieldDefRecord(const std::string &fieldName, std::int32_t fieldType,
                                          std::int32_t dataSize, std::uint8_t dataProcessMode)
{
    return TFieldDefRecord{fieldName, fieldType, dataSize, dataProcessMode};
}

}  // namespace storage
