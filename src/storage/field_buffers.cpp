/*
 * Turns native field values into text and keeps the list of buffers such values are read from.
 * FieldValueText picks the format by type and passes floats, dates and times to the helpers above
 * it; a buffer item uses it for its own text unless it is a blob, which is read from its stream's
 * memory. Values that cannot be shown, such as a day number below 1, give empty text.
 */
#include "storage/field_buffers.h"

#include "storage/keel_field_types.h"
#include "storage/optim_blob_stream.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace storage {

bool TFieldBufferItem::IsBlob() const
{
    return IsBlobFieldType(FieldType);
}

std::string TFieldBufferItem::AsText() const
{
    if (IsBlob()) {
        TOptimBlobStream *blob = Blob();
        const auto size = static_cast<std::size_t>(blob->GetSize());
        const auto *bytes = reinterpret_cast<const char *>(blob->Memory());
        // The text ends at the first zero byte, or at the blob's size if there is none.
        return std::string(bytes, strnlen(bytes, size));
    }
    return FieldValueText(FieldType, Buffer, Size);
}

TFieldBufferItem &TFieldBuffers::Add(void *buffer, std::int32_t fieldType, std::int32_t size)
{
    TFieldBufferItem &item = items_.emplace_back();
    // Only the pointer is kept, so the buffer must live as long as the item is read.
    item.Buffer = buffer;
    item.FieldType = fieldType;
    item.Size = size;
    return item;
}

namespace {

// Copying the bytes lets data lie at any alignment; it must hold at least sizeof(T) bytes.
template <class T>
T Load(const void *data)
{
    T value;
    std::memcpy(&value, data, sizeof(T));
    return value;
}

// The general float form: 15 significant digits, exponent without leading
// zeros ("1.15740740740741E-5").
std::string FloatText(double value)
{
    if (!std::isfinite(value))
        return {};
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    std::string result = text;
    const std::size_t e = result.find('E');
    if (e == std::string::npos)
        return result;
    std::string mantissa = result.substr(0, e);
    std::string exponent = result.substr(e + 1);
    const bool negative = exponent[0] == '-';
    // The printed exponent has a sign and at least two digits, so "-05" becomes "5" and the sign
    // is put back below.
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return mantissa + "E" + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
}

// Civil date of a day number (1 = 1 January 0001).
std::string DateText(std::int32_t dayNumber)
{
    if (dayNumber < 1)
        return {};
    // Days since 0000-03-01 of the proleptic Gregorian calendar.
    std::int64_t z = static_cast<std::int64_t>(dayNumber) + 305;
    // Years are counted from March, which puts the leap day last, in eras of 400 years or 146097
    // days. Day 693594 gives z 693899, era 4, doe 109511, yoe 299 and doy 304, then mp 9 and day
    // 30: 1899-12-30.
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t year = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    if (month <= 2)
        ++year;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day));
    return text;
}

std::string TimeText(std::int64_t msecs)
{
    if (msecs < 0)
        return {};
    // Milliseconds are dropped, not rounded: 86399999 shows as 23:59:59.
    const std::int64_t seconds = msecs / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

std::string FieldValueText(std::int32_t fieldType, const void *data, std::int32_t size)
{
    if (!data)
        return {};
    switch (fieldType) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftGuid: {
        const auto *text = static_cast<const char *>(data);
        // The size bounds the search, so text that fills the field without a closing zero is read
        // no further.
        return std::string(text, strnlen(text, static_cast<std::size_t>(size)));
    }
    case ftSmallint:
        return std::to_string(Load<std::int16_t>(data));
    case ftInteger:
    case ftAutoInc:
        return std::to_string(Load<std::int32_t>(data));
    case ftWord:
        return std::to_string(Load<std::uint16_t>(data));
    case ftLargeint:
        return std::to_string(Load<std::int64_t>(data));
    case ftBoolean:
        return Load<std::uint16_t>(data) != 0 ? "True" : "False";
    case ftFloat:
    case ftCurrency:
        return FloatText(Load<double>(data));
    case ftDate:
        return DateText(Load<std::int32_t>(data));
    case ftTime:
        return TimeText(Load<std::int32_t>(data));
    case ftDateTime: {
        const double value = Load<double>(data);
        // The upper limit keeps the day number, at most 11574074, within the int32 cast below.
        if (!std::isfinite(value) || value < 0 || value > 1e15)
            return {};
        const auto msecs = static_cast<std::int64_t>(value);
        const std::string date = DateText(static_cast<std::int32_t>(msecs / 86400000));
        // Day 0 has no date text, and then the time is left out too.
        return date.empty() ? std::string() : date + " " + TimeText(msecs % 86400000);
    }
    default:
        return {};
    }
}

}  // namespace storage
