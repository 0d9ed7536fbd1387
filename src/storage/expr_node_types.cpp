/*
 * Sorts field type codes into the groups the expression language treats alike, by pure tests on
 * the code with no shared state. The groups overlap: a Memo is both text and blob-like, and the
 * numeric test is built from the integer and float ones.
 */
#include "storage/expr_node_types.h"

namespace storage {

bool IsTextType(TFieldType type)
{
    switch (type) {
    case ftString: case ftFixedChar: case ftBlob: case ftMemo: case ftGraphic: case ftFmtMemo:
        return true;
    default:
        return false;
    }
}

bool IsIntegerType(TFieldType type)
{
    return type == ftSmallint || type == ftInteger || type == ftAutoInc || type == ftWord;
}

bool IsFloatType(TFieldType type)
{
    return type == ftFloat || type == ftCurrency;
}

bool IsNumericType(TFieldType type)
{
    return IsIntegerType(type) || type == ftLargeint || IsFloatType(type);
}

bool IsDateTimeType(TFieldType type)
{
    return type == ftDate || type == ftTime || type == ftDateTime;
}

bool IsBlobLikeType(TFieldType type)
{
    return type == ftBlob || type == ftMemo || type == ftGraphic || type == ftFmtMemo;
}

// Boolean takes two bytes here, not one. A type not listed, such as ftBCD, gives 0 just as text
// does.
int ValueSizeOf(TFieldType type)
{
    switch (type) {
    case ftSmallint: case ftWord: case ftBoolean:
        return 2;
    case ftInteger: case ftAutoInc: case ftDate: case ftTime:
        return 4;
    case ftLargeint: case ftFloat: case ftCurrency: case ftDateTime:
        return 8;
    default:
        return 0;
    }
}

}  // namespace storage
