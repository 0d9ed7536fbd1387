/*
 * Converts between a count of seconds and clock text. Reading goes through SplitDelimited, which
 * cuts the text into parts, then ParsePart, which turns each part into a number, and StrToSeconds
 * weighs and adds them. Writing needs only divisions and TwoDigits. Sums are kept in 64 bits and
 * checked against the int range before they are returned.
 */
#include "core/time_utility.h"

#include <QStringList>

#include <limits>

namespace core {

namespace {

bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= ' '; }

// Splits text at ":" by the string list's delimited-text rule: blanks around a
// part are skipped, a blank inside a part ends it, a double-quoted part may hold
// ":" and blanks ("" inside it is one quote), and a ":" at the very end adds
// an empty part.
QStringList SplitDelimited(const QString &text)
{
    QStringList parts;
    int i = 0;
    const int n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    while (i < n) {
        QString part;
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        part += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                part += text[i++];
            }
        } else {
            const int start = i;
            while (i < n && !IsBlank(text[i]) && text[i] != ':')
                ++i;
            part = text.mid(start, i - start);
        }
        parts << part;
        while (i < n && IsBlank(text[i]))
            ++i;
        if (i < n && text[i] == ':') {
            // The loop ends once the text is used up, so the empty part after a final ":" has to
            // be added here: "5:" gives "5" and "".
            if (i + 1 == n)
                parts << QString();
            do
                ++i;
            while (i < n && IsBlank(text[i]));
        }
    }
    return parts;
}

// A decimal integer with an optional sign, or "$" hexadecimal after the sign;
// leading blanks are allowed.
bool ParsePart(const QString &part, qint64 &value)
{
    QString text = part;
    while (!text.isEmpty() && IsBlank(text.front()))
        text.remove(0, 1);
    bool negative = false;
    if (text.startsWith('-') || text.startsWith('+')) {
        negative = text.front() == '-';
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith('$')) {
        base = 16;
        text.remove(0, 1);
    }
    if (text.isEmpty())
        return false;
    // Checking every character first keeps out forms that toLongLong would accept by itself, such
    // as a second sign ("--5") or an "0x" prefix after "$".
    for (QChar c : text)
        if (!(c >= '0' && c <= '9') && !(base == 16 && QStringLiteral("abcdefABCDEF").contains(c)))
            return false;
    bool ok = false;
    const qint64 magnitude = text.toLongLong(&ok, base);
    // The magnitude may be one above the int maximum, because -2147483648 is a valid int. The same
    // magnitude without the minus sign is refused by the range check at the end.
    if (!ok || magnitude > std::numeric_limits<int>::max() + qint64(1))
        return false;
    value = negative ? -magnitude : magnitude;
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

QString TwoDigits(int value)
{
    // Padding first and cutting after gives 5 -> "005" -> "05" and 12 -> "0012" -> "12". Three
    // digits would lose the first one, which is why SecondsToStr writes hours from 100 up without
    // this function.
    const QString text = "00" + QString::number(value);
    return text.right(2);
}

}  // namespace

QString TTimeUtility::SecondsToStr(int seconds)
{
    const int hours = seconds / 3600;
    const QString hourText = hours >= 100 ? QString::number(hours) : TwoDigits(hours);
    return hourText + ':' + TwoDigits((seconds / 60) % 60) + ':' + TwoDigits(seconds % 60);
}

int TTimeUtility::StrToSeconds(const QString &text)
{
    const QStringList parts = SplitDelimited(text);
    if (parts.isEmpty() || parts.size() > 3)
        throw TimeUtilityException('"' + text + "\" is not a valid time!");
    static const qint64 factors[] = {1, 60, 3600};
    qint64 total = 0;
    for (int i = 0; i < parts.size(); ++i) {
        qint64 value = 0;
        if (!ParsePart(parts[i], value))
            throw TimeUtilityException('"' + text + "\" is not a valid time!");
        // The factor is chosen from the right, so the last part is seconds however many parts
        // there are: "2:03:04" adds 2 * 3600, 3 * 60 and 4 to make 7384. With at most three
        // int-sized parts the 64-bit total cannot overflow.
        total += value * factors[parts.size() - 1 - i];
    }
    if (total < std::numeric_limits<int>::min() || total > std::numeric_limits<int>::max())
        throw TimeUtilityException('"' + text + "\" is not a valid time!");
    return static_cast<int>(total);
}

}  // namespace core
