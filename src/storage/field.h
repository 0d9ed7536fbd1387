// TField: one field object of a data set, found by name (without regard to
// case) or number. It has no storage of its own: its typed getters and
// setters convert between the caller's value and the record buffer's native
// form through the data set's GetFieldData / SetFieldData, and blob-like
// fields go through the data set's blob stream. Date-time values are days
// since 1899-12-30 in a double.
#pragma once

#include "storage/expr_node_types.h"

#include <cstdint>
#include <string>

namespace storage {

class TDataSet;

class TField {
public:
    TField(TDataSet &dataSet, std::string fieldName, TFieldType dataType, std::int32_t size, std::int32_t fieldNo);

    TDataSet &DataSet() const { return dataSet_; }
    const std::string &FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    // Declared size of string fields, else 0.
    std::int32_t Size() const { return size_; }
    // 1-based number of the table field.
    std::int32_t FieldNo() const { return fieldNo_; }
    // Bytes of the native value in a record buffer (0 for blob-like fields).
    std::int32_t DataSize() const;
    bool IsBlob() const;

    std::string AsString() const;
    void SetAsString(const std::string &value);
    std::int32_t AsInteger() const;
    void SetAsInteger(std::int32_t value);
    std::int64_t AsLargeInt() const;
    void SetAsLargeInt(std::int64_t value);
    double AsFloat() const;
    void SetAsFloat(double value);
    double AsCurrency() const { return AsFloat(); }
    void SetAsCurrency(double value) { SetAsFloat(value); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    double AsDateTime() const;
    void SetAsDateTime(double value);
    // A blob-like field is null while empty; data fields always have a value.
    bool IsNull() const;
    // Data fields have no empty state: clearing leaves the value as it is.
    void Clear();

private:
    // The value as a double / integer for numeric conversions.
    double NumericValue() const;
    void SetNumericValue(double value, std::int64_t integer, bool isInteger);
    [[noreturn]] void ConversionError(const char *typeName) const;

    TDataSet &dataSet_;
    std::string fieldName_;
    TFieldType dataType_;
    std::int32_t size_;
    std::int32_t fieldNo_;
};

// Day-number forms of the record buffer: Date = days since 1 January 0001
// + 1; Time = milliseconds of the day; DateTime = day number * 86400000 +
// milliseconds.
constexpr std::int32_t kDateDelta = 693594;
double NativeDateToDateTime(std::int32_t dayNumber);
double NativeTimeToDateTime(std::int32_t msecs);
double NativeDateTimeToDateTime(double msecs);
std::int32_t DateTimeToNativeDate(double value);
std::int32_t DateTimeToNativeTime(double value);
double DateTimeToNativeDateTime(double value);

}  // namespace storage
