#include "storage/expr_node.h"

#include "storage/expr_node_calendar.h"
#include "storage/expr_node_errors.h"
#include "storage/expr_node_host.h"
#include "storage/expr_node_like.h"
#include "storage/expr_node_text.h"
#include "storage/expr_nodes.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace storage {

namespace {

template <typename T>
T ReadAs(const void *data)
{
    T value{};
    if (data)
        std::memcpy(&value, data, sizeof value);
    return value;
}

std::int64_t ReadInteger(const TExprNode &node)
{
    switch (node.DataType) {
    case ftSmallint: return ReadAs<std::int16_t>(node.Data);
    case ftWord: return ReadAs<std::uint16_t>(node.Data);
    case ftInteger: case ftAutoInc: case ftDate: case ftTime: return ReadAs<std::int32_t>(node.Data);
    case ftLargeint: return ReadAs<std::int64_t>(node.Data);
    case ftBoolean: return ReadAs<std::uint8_t>(node.Data);
    case ftFloat: case ftCurrency: case ftDateTime: return static_cast<std::int64_t>(ReadAs<double>(node.Data));
    default: return 0;
    }
}

double ReadFloat(const TExprNode &node)
{
    switch (node.DataType) {
    case ftFloat: case ftCurrency: case ftDateTime: return ReadAs<double>(node.Data);
    default: return static_cast<double>(ReadInteger(node));
    }
}

// A number taken as a count of days or milliseconds: a float by its integral
// part, a Largeint by its low 32 bits.
std::int32_t IntegralCount(const TExprNode &node)
{
    if (IsFloatType(node.DataType))
        return static_cast<std::int32_t>(static_cast<std::int64_t>(std::trunc(ReadFloat(node))));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadInteger(node)));
}

// Date, Time or DateTime as milliseconds counted from day 0.
double AbsoluteMSecs(const TExprNode &node)
{
    switch (node.DataType) {
    case ftDate: return static_cast<double>(ReadAs<std::int32_t>(node.Data)) * MSecsPerDay;
    case ftTime: return ReadAs<std::int32_t>(node.Data);
    default: return ReadAs<double>(node.Data);
    }
}

std::int32_t DayOf(double dateTime)
{
    return static_cast<std::int32_t>(std::floor(dateTime / MSecsPerDay));
}

std::int32_t TimeOfDayOf(double dateTime)
{
    return static_cast<std::int32_t>(dateTime - std::floor(dateTime / MSecsPerDay) * MSecsPerDay);
}

template <typename T>
int Order(T left, T right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

// Time values closer than a second count as equal.
int OrderMSecs(double left, double right)
{
    const double difference = left - right;
    if (std::fabs(difference) < 1000)
        return 0;
    return difference < 0 ? -1 : 1;
}

std::string_view TextOf(const TExprNode &node)
{
    return std::string_view(node.TextData());
}

std::string_view TrimChars(std::string_view text, bool leading, bool trailing)
{
    auto blank = [](char c) { return c >= 1 && c <= 32; };
    while (leading && !text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (trailing && !text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Byte offset of the character with the 0-based number index (the text's
// size when it has fewer characters).
std::size_t Utf8Offset(std::string_view text, std::int64_t index)
{
    std::size_t offset = 0;
    while (index > 0 && offset < text.size()) {
        ++offset;
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
            ++offset;
        --index;
    }
    return offset;
}

}  // namespace

void TExprNode::SetDataSize(std::int32_t size)
{
    if (size == DataSize)
        return;
    if (size <= 0) {
        Buffer.clear();
        Buffer.shrink_to_fit();
        DataSize = 0;
        Data = nullptr;
        return;
    }
    Buffer.resize(static_cast<std::size_t>(size), 0);
    DataSize = size;
    Data = Buffer.data();
}

bool TExprNode::AsBoolean() const
{
    return Data && *static_cast<const unsigned char *>(Data) != 0;
}

void TExprNode::SetText(const std::string &text)
{
    const std::int32_t size = static_cast<std::int32_t>(text.size() + 1);
    if (DataSize < size)
        SetDataSize(size);
    std::memcpy(Buffer.data(), text.c_str(), text.size() + 1);
    Data = Buffer.data();
}

const char *TExprNode::TextData() const
{
    return Data ? static_cast<const char *>(Data) : "";
}

void TExprNode::SetBoolean(bool value)
{
    if (DataSize < 1)
        SetDataSize(1);
    Buffer[0] = value ? 1 : 0;
}

int TExprNode::CompareValues(const TExprNode &left, const TExprNode &right, TFilterOptions options)
{
    const TFieldType lt = left.DataType;
    const TFieldType rt = right.DataType;
    if (IsTextType(lt) && IsTextType(rt)) {
        std::string_view a = TextOf(left);
        std::string_view b = TextOf(right);
        if (!(options & foNoPartialCompare) && right.PartialLength >= 0) {
            const std::size_t length = static_cast<std::size_t>(right.PartialLength);
            a = a.substr(0, Utf8CutLength(a, length));
            b = b.substr(0, Utf8CutLength(b, length));
        }
        return CompareLocaleText(a, b, (options & foCaseInsensitive) != 0);
    }
    if (IsNumericType(lt) && IsNumericType(rt)) {
        if (IsFloatType(lt) || IsFloatType(rt))
            return Order(ReadFloat(left), ReadFloat(right));
        return Order(ReadInteger(left), ReadInteger(right));
    }
    if (lt == ftBoolean && rt == ftBoolean)
        return Order(ReadAs<std::uint8_t>(left.Data), ReadAs<std::uint8_t>(right.Data));
    if (lt == ftDate && rt == ftDate)
        return Order(ReadAs<std::int32_t>(left.Data), ReadAs<std::int32_t>(right.Data));
    if (lt == ftDate && rt == ftDateTime)
        return Order(ReadAs<std::int32_t>(left.Data), DayOf(ReadAs<double>(right.Data)));
    if (lt == ftDateTime && rt == ftDate)
        return Order(DayOf(ReadAs<double>(left.Data)), ReadAs<std::int32_t>(right.Data));
    // A time against a date-time compares with its time of day.
    if (lt == ftTime && rt == ftDateTime)
        return OrderMSecs(ReadAs<std::int32_t>(left.Data), TimeOfDayOf(ReadAs<double>(right.Data)));
    if (lt == ftDateTime && rt == ftTime)
        return OrderMSecs(TimeOfDayOf(ReadAs<double>(left.Data)), ReadAs<std::int32_t>(right.Data));
    if (IsDateTimeType(lt) && IsDateTimeType(rt))
        return OrderMSecs(AbsoluteMSecs(left), AbsoluteMSecs(right));
    return Order(ReadFloat(left), ReadFloat(right));
}

void TExprNode::Evaluate(TFilterOptions options)
{
    switch (Kind) {
    case nkField:
        EvaluateField();
        break;
    case nkFunction:
        for (TExprNode *arg : Args)
            arg->Evaluate(options);
        EvaluateFunction();
        break;
    case nkOperator:
        EvaluateOperator(options);
        break;
    default:
        break;
    }
}

void TExprNode::EvaluateField()
{
    TExprNodeHost *host = Owner ? Owner->Parser : nullptr;
    if (!host)
        return;
    if (IsBlob) {
        BlobText = host->GetFieldBlobText(FieldIndex);
        Data = BlobText.data();
    } else {
        // Asked every time, so a data set that filters through another record
        // buffer later is still read correctly.
        Data = const_cast<void *>(host->GetFieldData(FieldIndex));
    }
}

void TExprNode::EvaluateFunction()
{
    auto storeInteger = [this](std::int32_t value) {
        if (DataSize < 4)
            SetDataSize(4);
        std::memcpy(Buffer.data(), &value, sizeof value);
    };
    switch (FunctionIndex) {
    case fnUpper:
    case fnLower: {
        std::string text(TextOf(*Args.at(0)));
        for (char &c : text) {
            if (FunctionIndex == fnUpper && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            else if (FunctionIndex == fnLower && c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        }
        SetText(text);
        break;
    }
    case fnTrim:
    case fnTrimLeft:
    case fnTrimRight:
        SetText(std::string(TrimChars(TextOf(*Args.at(0)), FunctionIndex != fnTrimRight,
                                      FunctionIndex != fnTrimLeft)));
        break;
    case fnSubstring: {
        // Characters are UTF-8 characters. A Start below 1 counts from the
        // first character; a negative Length gives the empty text.
        const std::string_view text = TextOf(*Args.at(0));
        std::int64_t start = ReadInteger(*Args.at(1));
        const std::int64_t length = ReadInteger(*Args.at(2));
        if (start < 1)
            start = 1;
        const std::size_t from = Utf8Offset(text, start - 1);
        const std::string_view rest = text.substr(from);
        SetText(length <= 0 ? std::string() : std::string(rest.substr(0, Utf8Offset(rest, length))));
        break;
    }
    case fnYear:
    case fnMonth:
    case fnDay: {
        const TExprNode &arg = *Args.at(0);
        const std::int32_t dayNumber =
            arg.DataType == ftDate ? ReadAs<std::int32_t>(arg.Data) : DayOf(ReadAs<double>(arg.Data));
        int year = 0, month = 0, day = 0;
        DecodeDayNumber(dayNumber, year, month, day);
        storeInteger(FunctionIndex == fnYear ? year : (FunctionIndex == fnMonth ? month : day));
        break;
    }
    case fnHour:
    case fnMinute:
    case fnSecond: {
        const TExprNode &arg = *Args.at(0);
        const std::int32_t msecs =
            arg.DataType == ftTime ? ReadAs<std::int32_t>(arg.Data) : TimeOfDayOf(ReadAs<double>(arg.Data));
        const std::int32_t seconds = msecs / 1000;
        storeInteger(FunctionIndex == fnHour ? seconds / 3600
                                             : (FunctionIndex == fnMinute ? seconds / 60 % 60 : seconds % 60));
        break;
    }
    default:
        break;  // GETDATE holds the moment of parsing
    }
}

void TExprNode::EvaluateOperator(TFilterOptions options)
{
    switch (Operator) {
    case toNOT:
        Left->Evaluate(options);
        SetBoolean(!Left->AsBoolean());
        return;
    case toAND:
        Left->Evaluate(options);
        if (Left->AsBoolean()) {
            Right->Evaluate(options);
            SetBoolean(Right->AsBoolean());
        } else {
            SetBoolean(false);
        }
        return;
    case toOR:
        Left->Evaluate(options);
        if (Left->AsBoolean()) {
            SetBoolean(true);
        } else {
            Right->Evaluate(options);
            SetBoolean(Right->AsBoolean());
        }
        return;
    case toIN: {
        Left->Evaluate(options);
        for (TExprNode *element : Args)
            element->Evaluate(options);
        bool found = false;
        for (TExprNode *element : Args) {
            if (CompareValues(*Left, *element, options) == 0) {
                found = true;
                break;
            }
        }
        SetBoolean(found);
        return;
    }
    default:
        break;
    }
    Left->Evaluate(options);
    Right->Evaluate(options);
    switch (Operator) {
    case toEQ: SetBoolean(CompareValues(*Left, *Right, options) == 0); break;
    case toNE: SetBoolean(CompareValues(*Left, *Right, options) != 0); break;
    case toGT: SetBoolean(CompareValues(*Left, *Right, options) > 0); break;
    case toLT: SetBoolean(CompareValues(*Left, *Right, options) < 0); break;
    case toGE: SetBoolean(CompareValues(*Left, *Right, options) >= 0); break;
    case toLE: SetBoolean(CompareValues(*Left, *Right, options) <= 0); break;
    case toLIKE:
        SetBoolean(MatchLikePattern(TextOf(*Left), TextOf(*Right), (options & foCaseInsensitive) != 0));
        break;
    default:
        EvaluateArithmetic();
        break;
    }
}

void TExprNode::EvaluateArithmetic()
{
    const TFieldType lt = Left->DataType;
    const TFieldType rt = Right->DataType;
    if (IsTextType(lt) && IsTextType(rt)) {
        std::string text(TextOf(*Left));
        text += TextOf(*Right);
        SetText(text);
        return;
    }

    // Results are computed as a wrapping 64-bit integer or a double and
    // stored in the representation of the node's own type.
    auto store = [this](bool isFloat, std::int64_t integer, double real) {
        const int size = ValueSizeOf(DataType);
        if (DataSize < (size ? size : 8))
            SetDataSize(size ? size : 8);
        switch (DataType) {
        case ftFloat: case ftCurrency: case ftDateTime: {
            const double value = isFloat ? real : static_cast<double>(integer);
            std::memcpy(Buffer.data(), &value, sizeof value);
            break;
        }
        case ftLargeint: {
            const std::int64_t value = isFloat ? static_cast<std::int64_t>(real) : integer;
            std::memcpy(Buffer.data(), &value, sizeof value);
            break;
        }
        case ftSmallint: case ftWord: {
            const auto value = static_cast<std::uint16_t>(isFloat ? static_cast<std::int64_t>(real) : integer);
            std::memcpy(Buffer.data(), &value, sizeof value);
            break;
        }
        default: {
            const auto value = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(isFloat ? static_cast<std::int64_t>(real) : integer));
            std::memcpy(Buffer.data(), &value, sizeof value);
            break;
        }
        }
    };
    auto storeInteger = [&](std::int64_t value) { store(false, value, 0); };
    auto storeFloat = [&](double value) { store(true, 0, value); };

    if (IsNumericType(lt) && IsNumericType(rt)) {
        if (Operator == toDIV) {
            const double divisor = ReadFloat(*Right);
            if (divisor == 0)
                throw EZeroDivide();
            storeFloat(ReadFloat(*Left) / divisor);
            return;
        }
        if (IsFloatType(lt) || IsFloatType(rt)) {
            const double a = ReadFloat(*Left), b = ReadFloat(*Right);
            storeFloat(Operator == toADD ? a + b : (Operator == toSUB ? a - b : a * b));
            return;
        }
        if (lt == ftLargeint || rt == ftLargeint) {
            const auto a = static_cast<std::uint64_t>(ReadInteger(*Left));
            const auto b = static_cast<std::uint64_t>(ReadInteger(*Right));
            storeInteger(static_cast<std::int64_t>(Operator == toADD ? a + b : (Operator == toSUB ? a - b : a * b)));
            return;
        }
        const auto a = static_cast<std::uint32_t>(ReadInteger(*Left));
        const auto b = static_cast<std::uint32_t>(ReadInteger(*Right));
        const std::uint32_t result = Operator == toADD ? a + b : (Operator == toSUB ? a - b : a * b);
        storeInteger(static_cast<std::int32_t>(result));
        return;
    }

    if (!IsDateTimeType(lt))
        return;
    if (IsNumericType(rt)) {
        const std::int64_t count = IntegralCount(*Right);
        const std::int64_t sign = Operator == toSUB ? -1 : 1;
        if (lt == ftDateTime)
            storeFloat(ReadAs<double>(Left->Data) + static_cast<double>(sign * count * MSecsPerDay));
        else
            storeInteger(static_cast<std::int32_t>(
                static_cast<std::uint32_t>(ReadAs<std::int32_t>(Left->Data)) + static_cast<std::uint32_t>(sign * count)));
        return;
    }
    if (Operator != toSUB || !IsDateTimeType(rt))
        return;
    if ((lt == ftDate && rt == ftDate) || (lt == ftTime && rt == ftTime))
        storeInteger(static_cast<std::int64_t>(ReadAs<std::int32_t>(Left->Data)) - ReadAs<std::int32_t>(Right->Data));
    else
        storeFloat(AbsoluteMSecs(*Left) - AbsoluteMSecs(*Right));
}

}  // namespace storage
