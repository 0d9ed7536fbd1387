/*
 * Turns number texts into ints and doubles. Both integer readers share one parser that returns no
 * value for a bad text, which one turns into an exception and the other into the caller's default.
 * The float reader leaves the parsing to Qt and accepts blanks at both ends, unlike the integer
 * parser.
 */
#include "model/value_text.h"

#include "model/model_errors.h"

#include <cmath>
#include <optional>

namespace model {

namespace {

std::optional<int> ParseInt(const QString &text)
{
    // Leading blanks are allowed, trailing ones are not.
    int pos = 0;
    while (pos < text.size() && text[pos] == QLatin1Char(' '))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == QLatin1Char('$')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == QLatin1Char('0')
               && (text[pos + 1] == QLatin1Char('x') || text[pos + 1] == QLatin1Char('X'))) {
        base = 16;
        pos += 2;
    }
    // A lone "-", "$" or "0x" has no digits left here and is refused, as is an empty text.
    if (pos >= text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        // Checking after each digit keeps the 64-bit value from overflowing, however long the text
        // is.
        if (value > (qint64(1) << 32))
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // The sign is applied before this check, so "-2147483648" is accepted while "2147483648" is
    // not.
    if (base == 10 && (value > 2147483647 || value < -2147483648LL))
        return std::nullopt;
    // Hexadecimal texts cover the whole 32-bit pattern, as the platform reads them.
    if (base == 16 && (value > 0xFFFFFFFFLL || value < -2147483648LL))
        return std::nullopt;
    // "$FFFFFFFF" gives 4294967295, which wraps to -1; decimal values are already within int range
    // and pass unchanged.
    return static_cast<int>(static_cast<quint32>(value));
}

}  // namespace

int StrToInt(const QString &text)
{
    const std::optional<int> value = ParseInt(text);
    if (!value)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return *value;
}

int StrToIntDef(const QString &text, int defaultValue)
{
    return ParseInt(text).value_or(defaultValue);
}

double StrToFloat(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // Qt also reads "inf" and "nan", which the platform does not.
    if (!ok || !std::isfinite(value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

}  // namespace model
