// Value types, filter options and node codes shared by the expression
// evaluator, the filter parser and the table layer's key comparisons.
//
// TFieldType carries the ordinals that the database file stores as field type
// codes, so the numbers here are part of the file format and never change.
// Values are held in the representation the record buffers use: strings
// zero-terminated 8-bit (UTF-8) text, Smallint int16, Integer and AutoInc
// int32, Word uint16, Largeint int64, Float and Currency double, Boolean the
// first byte (0 or 1), Date an int32 day number (1 = 1 January 0001), Time
// int32 milliseconds since midnight, DateTime a double holding
// day number * 86400000 + milliseconds of the day.
#pragma once

#include <cstdint>

namespace storage {

enum TFieldType : std::uint8_t {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftParadoxOle = 19,
    ftDBaseOle = 20,
    ftTypedBinary = 21,
    ftCursor = 22,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftADT = 26,
    ftArray = 27,
    ftReference = 28,
    ftDataSet = 29,
    ftOraBlob = 30,
    ftOraClob = 31,
    ftVariant = 32,
    ftInterface = 33,
    ftIDispatch = 34,
    ftGuid = 35,
};

// Filter options, a bit set: foCaseInsensitive is bit 0, foNoPartialCompare bit 1.
using TFilterOptions = unsigned;
constexpr TFilterOptions foCaseInsensitive = 1u << 0;
constexpr TFilterOptions foNoPartialCompare = 1u << 1;

// TExprNode.Kind
constexpr std::uint8_t nkField = 0;
constexpr std::uint8_t nkConstant = 1;
constexpr std::uint8_t nkFunction = 2;
constexpr std::uint8_t nkOperator = 3;

// TExprNode.Operator
constexpr std::uint8_t toEQ = 3;
constexpr std::uint8_t toNE = 4;
constexpr std::uint8_t toGT = 5;
constexpr std::uint8_t toLT = 6;
constexpr std::uint8_t toGE = 7;
constexpr std::uint8_t toLE = 8;
constexpr std::uint8_t toNOT = 9;
constexpr std::uint8_t toAND = 10;
constexpr std::uint8_t toOR = 11;
constexpr std::uint8_t toADD = 12;
constexpr std::uint8_t toSUB = 13;
constexpr std::uint8_t toMUL = 14;
constexpr std::uint8_t toDIV = 15;
constexpr std::uint8_t toLIKE = 17;
constexpr std::uint8_t toIN = 18;

// TExprNode.FunctionIndex (0: not a function)
constexpr std::uint8_t fnNone = 0;
constexpr std::uint8_t fnUpper = 1;
constexpr std::uint8_t fnLower = 2;
constexpr std::uint8_t fnSubstring = 3;
constexpr std::uint8_t fnTrim = 4;
constexpr std::uint8_t fnTrimLeft = 5;
constexpr std::uint8_t fnTrimRight = 6;
constexpr std::uint8_t fnYear = 7;
constexpr std::uint8_t fnMonth = 8;
constexpr std::uint8_t fnDay = 9;
constexpr std::uint8_t fnHour = 10;
constexpr std::uint8_t fnMinute = 11;
constexpr std::uint8_t fnSecond = 12;
constexpr std::uint8_t fnGetDate = 13;

// The seven groups of value types of the expression language.
bool IsTextType(TFieldType type);       // String, FixedChar, Blob, Memo, Graphic, FmtMemo
bool IsIntegerType(TFieldType type);    // Smallint, Integer, AutoInc, Word
bool IsFloatType(TFieldType type);      // Float, Currency
bool IsNumericType(TFieldType type);    // integer, Largeint, float
bool IsDateTimeType(TFieldType type);   // Date, Time, DateTime
bool IsBlobLikeType(TFieldType type);   // Blob, Memo, Graphic, FmtMemo: read as text

// Bytes of a fixed-size value of the type (text types: 0).
int ValueSizeOf(TFieldType type);

constexpr std::int64_t MSecsPerDay = 86400000;
// Day number of 30 December 1899, the zero of date-time values held as doubles.
constexpr std::int32_t DateDelta = 693594;

}  // namespace storage
