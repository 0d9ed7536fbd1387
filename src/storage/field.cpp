/*
 * Converts field values between the caller's types and the native bytes of the record buffer.
 * Numeric, Boolean and date getters meet in NumericValue and the setters in SetNumericValue, which
 * hold the mapping from field type to stored width. String fields are parsed or formatted as text
 * on the way, and the text of blob-like fields goes through a blob stream. The field keeps no copy
 * of its value, so a getter asks the data set again on every call.
 */
#include "storage/field.h"

#include "storage/algo/database_error.h"
#include "storage/data_set.h"
#include "storage/field_buffers.h"
#include "storage/keel_field_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace storage {

namespace {

// A value's bytes in the record buffer's form, zeroed; on the stack for
// every type but long strings.
class TValueBytes {
public:
    explicit TValueBytes(std::size_t size) : size_(size)
    {
        // The same size test decides here and in data(): 64 bytes still fit the array, 65 go to
        // the vector. Both start as zeros.
        if (size > small_.size())
            large_.assign(size, 0);
    }
    std::uint8_t *data() { return size_ > small_.size() ? large_.data() : small_.data(); }
    const std::uint8_t *data() const { return size_ > small_.size() ? large_.data() : small_.data(); }
    std::size_t size() const { return size_; }

private:
    std::size_t size_;
    std::array<std::uint8_t, 64> small_{};
    std::vector<std::uint8_t> large_;
};

// Copies no more than the buffer holds; the remaining bytes of the result stay zero.
template <class T>
T Load(const TValueBytes &bytes)
{
    T value{};
    std::memcpy(&value, bytes.data(), std::min(sizeof(T), bytes.size()));
    return value;
}

template <class T>
void Store(TValueBytes &bytes, T value)
{
    std::memcpy(bytes.data(), &value, std::min(sizeof(T), bytes.size()));
}

}  // namespace

double NativeDateToDateTime(std::int32_t dayNumber)
{
    return dayNumber - kDateDelta;
}

double NativeTimeToDateTime(std::int32_t msecs)
{
    return msecs / 86400000.0;
}

// Whole days are split off first, so only the rest of the day is turned into a fraction. Day
// 693595 plus 43200000 ms gives 1 + 0.5 = 1.5. A value that is not finite gives 0.
double NativeDateTimeToDateTime(double msecs)
{
    if (!std::isfinite(msecs))
        return 0;
    const double days = std::floor(msecs / 86400000.0);
    return days - kDateDelta + (msecs - days * 86400000.0) / 86400000.0;
}

std::int32_t DateTimeToNativeDate(double value)
{
    // The range test comes before the cast, so the floor always fits an int32. Refused values
    // become 0, which is also the result for -693594 itself.
    if (!std::isfinite(value) || value < -kDateDelta || value > 2958466.0)
        return 0;
    return static_cast<std::int32_t>(std::floor(value)) + kDateDelta;
}

std::int32_t DateTimeToNativeTime(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double fraction = std::fabs(value - std::trunc(value));
    // A fraction just below 1 can round up to 86400000; the remainder turns that into 0 and keeps
    // the result within one day. 0.5 gives 43200000.
    return static_cast<std::int32_t>(std::llround(fraction * 86400000.0)) % 86400000;
}

double DateTimeToNativeDateTime(double value)
{
    if (!std::isfinite(value) || value < -kDateDelta || value > 2958466.0)
        return 0;
    const double days = std::floor(value);
    const double msecs = std::round((value - days) * 86400000.0);
    return (days + kDateDelta) * 86400000.0 + msecs;
}

TField::TField(TDataSet &dataSet, std::string fieldName, TFieldType dataType, std::int32_t size, std::int32_t fieldNo)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), size_(size), fieldNo_(fieldNo)
{
}

bool TField::IsBlob() const
{
    return IsBlobFieldType(dataType_);
}

std::int32_t TField::DataSize() const
{
    if (IsBlob())
        return 0;
    return GetFieldDataWidth(dataType_, size_);
}

void TField::ConversionError(const char *typeName) const
{
    throw EDatabaseError("Field '" + fieldName_ + "' cannot be accessed as type " + typeName);
}

// Blob-like fields return the whole stream, zero bytes included. Other types are read into a
// zeroed buffer and formatted by FieldValueText; if the data set reports no value, the text is
// empty.
std::string TField::AsString() const
{
    if (IsBlob()) {
        auto stream = dataSet_.CreateBlobStream(const_cast<TField &>(*this), bmRead);
        std::string text(static_cast<std::size_t>(stream->GetSize()), '\0');
        stream->SetPosition(0);
        stream->Read(text.data(), static_cast<std::int64_t>(text.size()));
        return text;
    }
    TValueBytes bytes(static_cast<std::size_t>(DataSize()) + 1);
    if (!dataSet_.GetFieldData(*this, bytes.data()))
        return {};
    return FieldValueText(dataType_, bytes.data(), DataSize());
}

void TField::SetAsString(const std::string &value)
{
    if (IsBlob()) {
        auto stream = dataSet_.CreateBlobStream(*this, bmWrite);
        stream->Write(value.data(), static_cast<std::int64_t>(value.size()));
        return;
    }
    if (IsStringFieldType(dataType_)) {
        TValueBytes bytes(static_cast<std::size_t>(DataSize()));
        // At most one byte less than the field's width is copied, so the zero that ends the text
        // survives. A width of 21 keeps 20 bytes, and a shorter text leaves zeros behind it.
        std::memcpy(bytes.data(), value.data(), std::min(value.size(), bytes.size() - 1));
        dataSet_.SetFieldData(*this, bytes.data());
        return;
    }
    if (dataType_ == ftBoolean) {
        // Only these spellings are accepted, and empty text counts as false.
        if (value == "True" || value == "true" || value == "1")
            SetAsBoolean(true);
        else if (value == "False" || value == "false" || value == "0" || value.empty())
            SetAsBoolean(false);
        else
            throw EDatabaseError("'" + value + "' is not a valid boolean value for field '" + fieldName_ + "'");
        return;
    }
    char *end = nullptr;
    if (dataType_ == ftFloat || dataType_ == ftCurrency) {
        const double number = std::strtod(value.c_str(), &end);
        // The parse must reach the end of the text, so "12x" is refused. Empty text needs its own
        // test, because there the end pointer already stands on the terminator.
        if (value.empty() || *end != 0)
            throw EDatabaseError("'" + value + "' is not a valid floating point value");
        SetAsFloat(number);
        return;
    }
    if (dataType_ == ftDate || dataType_ == ftTime || dataType_ == ftDateTime)
        ConversionError("String");
    // Types not handled above are parsed as decimal integers; SetNumericValue then refuses a type
    // it cannot store.
    const long long number = std::strtoll(value.c_str(), &end, 10);
    if (value.empty() || *end != 0)
        throw EDatabaseError("'" + value + "' is not a valid integer value");
    SetAsLargeInt(number);
}

// Gives date and time types as days since 1899-12-30 and Boolean as 0 or 1. Without a value the
// result is 0.
double TField::NumericValue() const
{
    TValueBytes bytes(static_cast<std::size_t>(std::max(DataSize(), 8)));
    if (!dataSet_.GetFieldData(*this, bytes.data()))
        return 0;
    switch (dataType_) {
    case ftSmallint:
        return Load<std::int16_t>(bytes);
    case ftInteger:
    case ftAutoInc:
        return Load<std::int32_t>(bytes);
    case ftWord:
        return Load<std::uint16_t>(bytes);
    case ftLargeint:
        return static_cast<double>(Load<std::int64_t>(bytes));
    case ftBoolean:
        return Load<std::uint16_t>(bytes) != 0 ? 1 : 0;
    case ftFloat:
    case ftCurrency:
        return Load<double>(bytes);
    case ftDate:
        return NativeDateToDateTime(Load<std::int32_t>(bytes));
    case ftTime:
        return NativeTimeToDateTime(Load<std::int32_t>(bytes));
    case ftDateTime:
        return NativeDateTimeToDateTime(Load<double>(bytes));
    default:
        ConversionError("Float");
    }
}

// The caller passes the number in both forms or, with isInteger false, only as a double. The
// integer form matters for Largeint, since a double cannot hold every integer above 2^53.
void TField::SetNumericValue(double value, std::int64_t integer, bool isInteger)
{
    // At least the value's own size, as a buffer of the field's size and
    // zeros after the value.
    TValueBytes bytes(std::max<std::size_t>(static_cast<std::size_t>(DataSize()), 8));
    // Halves round away from zero: 2.5 is stored as 3 in an integer field.
    const std::int64_t whole = isInteger ? integer : static_cast<std::int64_t>(std::llround(value));
    switch (dataType_) {
    case ftSmallint:
        Store(bytes, static_cast<std::int16_t>(whole));
        break;
    case ftInteger:
    case ftAutoInc:
        Store(bytes, static_cast<std::int32_t>(whole));
        break;
    case ftWord:
        Store(bytes, static_cast<std::uint16_t>(whole));
        break;
    case ftLargeint:
        Store(bytes, whole);
        break;
    case ftBoolean:
        Store(bytes, static_cast<std::uint16_t>(whole != 0 ? 1 : 0));
        break;
    case ftFloat:
    case ftCurrency:
        Store(bytes, isInteger ? static_cast<double>(integer) : value);
        break;
    case ftDate:
        Store(bytes, DateTimeToNativeDate(value));
        break;
    case ftTime:
        Store(bytes, DateTimeToNativeTime(value));
        break;
    case ftDateTime:
        Store(bytes, DateTimeToNativeDateTime(value));
        break;
    default:
        // Text fields get the number's decimal form. SetAsString stores it itself, hence the
        // return before the common store below. It handles string types without coming back here,
        // so the two cannot call each other endlessly.
        if (IsStringFieldType(dataType_)) {
            SetAsString(isInteger ? std::to_string(integer) : FieldValueText(ftFloat, &value, 8));
            return;
        }
        ConversionError("Float");
    }
    dataSet_.SetFieldData(*this, bytes.data());
}

std::int32_t TField::AsInteger() const
{
    return static_cast<std::int32_t>(AsLargeInt());
}

void TField::SetAsInteger(std::int32_t value)
{
    SetNumericValue(value, value, true);
}

std::int64_t TField::AsLargeInt() const
{
    if (IsStringFieldType(dataType_) || IsBlob()) {
        const std::string text = AsString();
        char *end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != 0)
            throw EDatabaseError("'" + text + "' is not a valid integer value");
        return number;
    }
    // Read directly rather than through NumericValue, whose double would turn 9007199254740993
    // into 9007199254740992.
    if (dataType_ == ftLargeint) {
        TValueBytes bytes(8);
        dataSet_.GetFieldData(*this, bytes.data());
        return Load<std::int64_t>(bytes);
    }
    // Fractions are rounded, not cut: a Float of -2.5 gives -3.
    return static_cast<std::int64_t>(std::llround(NumericValue()));
}

void TField::SetAsLargeInt(std::int64_t value)
{
    SetNumericValue(static_cast<double>(value), value, true);
}

double TField::AsFloat() const
{
    if (IsStringFieldType(dataType_) || IsBlob()) {
        const std::string text = AsString();
        char *end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != 0)
            throw EDatabaseError("'" + text + "' is not a valid floating point value");
        return number;
    }
    return NumericValue();
}

void TField::SetAsFloat(double value)
{
    SetNumericValue(value, 0, false);
}

bool TField::AsBoolean() const
{
    // Exactly the word SetAsBoolean writes counts as true; "true" and "1" in a string field read
    // as false.
    if (IsStringFieldType(dataType_))
        return AsString() == "True";
    return NumericValue() != 0;
}

void TField::SetAsBoolean(bool value)
{
    if (IsStringFieldType(dataType_)) {
        SetAsString(value ? "True" : "False");
        return;
    }
    SetNumericValue(value ? 1 : 0, value ? 1 : 0, true);
}

double TField::AsDateTime() const
{
    if (dataType_ != ftDate && dataType_ != ftTime && dataType_ != ftDateTime)
        ConversionError("DateTime");
    return NumericValue();
}

void TField::SetAsDateTime(double value)
{
    if (dataType_ != ftDate && dataType_ != ftTime && dataType_ != ftDateTime)
        ConversionError("DateTime");
    SetNumericValue(value, 0, false);
}

bool TField::IsNull() const
{
    // The field is opened for reading only to learn its length; the cast is needed because
    // CreateBlobStream takes a field that is not const.
    if (IsBlob())
        return dataSet_.CreateBlobStream(const_cast<TField &>(*this), bmRead)->GetSize() == 0;
    // No buffer is passed, as only the answer whether a value exists is wanted.
    return !dataSet_.GetFieldData(*this, nullptr);
}

void TField::Clear()
{
    dataSet_.SetFieldData(*this, nullptr);
}

}  // namespace storage
