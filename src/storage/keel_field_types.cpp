/*
 * Sorts field type codes into groups by fixed ranges and single codes, and derives from them the
 * bytes a value takes in a record. GetFieldStoredWidth builds on IsBlobFieldType and
 * GetFieldDataWidth, and IsStorableFieldType joins two of the groups. The name checks and the
 * random filler stand apart and keep no state between calls.
 */
#include "storage/keel_field_types.h"

#include "storage/algo/database_error.h"
#include "storage/keel_db_format.h"

#include <random>
#include <strings.h>

namespace storage {

bool IsStringFieldType(std::int32_t fieldType)
{
    return fieldType == ftString || fieldType == ftFixedChar || fieldType == ftWideString || fieldType == ftGuid;
}

bool IsBlobFieldType(std::int32_t fieldType)
{
    return (fieldType >= ftBlob && fieldType <= ftTypedBinary) || fieldType == ftOraBlob || fieldType == ftOraClob;
}

bool IsCreatableFieldType(std::int32_t fieldType)
{
    return (fieldType >= ftString && fieldType <= ftCurrency) || (fieldType >= ftDate && fieldType <= ftDateTime) ||
           (fieldType >= ftAutoInc && fieldType <= ftFmtMemo) || fieldType == ftFixedChar || fieldType == ftLargeint;
}

bool IsStorableFieldType(std::int32_t fieldType)
{
    return IsCreatableFieldType(fieldType) || IsBlobFieldType(fieldType);
}

std::int32_t GetFieldDataWidth(std::int32_t fieldType, std::int32_t dataSize)
{
    switch (fieldType) {
    case ftString:
    case ftFixedChar:
        // A string declared with size 20 takes 21 bytes.
        return dataSize + 1;
    case ftSmallint:
    case ftWord:
    case ftBoolean:
        return 2;
    case ftInteger:
    case ftDate:
    case ftTime:
    case ftAutoInc:
        return 4;
    case ftFloat:
    case ftCurrency:
    case ftDateTime:
    case ftLargeint:
        return 8;
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
        return 0;
    default:
        throw EDatabaseError("General error");
    }
}

std::int32_t GetFieldStoredWidth(std::int32_t fieldType, std::int32_t dataSize)
{
    // Blobs are settled first: a code such as ftTypedBinary has no case in GetFieldDataWidth and
    // would throw there.
    if (IsBlobFieldType(fieldType))
        return keelformat::kBlobDescriptorSize;
    return GetFieldDataWidth(fieldType, dataSize);
}

bool IsValidObjectName(const std::string &name)
{
    if (name.empty())
        return false;
    // Read as unsigned, bytes from 128 up pass; as signed char they could be negative and count as
    // below 32.
    for (unsigned char c : name)
        if (c < 32)
            return false;
    return true;
}

void FillRandomBytes(void *buffer, std::int32_t count, std::uint8_t low, std::uint8_t high)
{
    std::mt19937 generator(std::random_device{}());
    // Both ends are included: low 10 and high 15 draw 0 to 5. High must not be below low.
    std::uniform_int_distribution<int> draw(0, high - low);
    auto *bytes = static_cast<std::uint8_t *>(buffer);
    for (std::int32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(low + draw(generator));
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace storage
