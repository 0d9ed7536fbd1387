/*
 * Converts between day-count doubles, Qt dates and times, and text. Split is the common decoder,
 * so the functions that take a day count apart round in the same way. Formatter walks a format
 * string token by token and calls itself for tokens that stand for a whole format. Reading goes
 * the other way: SplitNumbers checks the shape of the text, then QTime or QDate decides whether
 * the value exists. No state is kept between calls.
 */
#include "core/date_time_text.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include <QStringList>

namespace core {

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

QDate BaseDate() { return QDate(1899, 12, 30); }

// A value split into whole days from the base date and milliseconds of the day.
struct DayParts {
    qint64 days;
    // From 0 to 86399999 once Split has returned, for negative values too.
    qint64 msecs;
};

DayParts Split(double value)
{
    // Truncating toward zero and taking the fraction as positive keeps the time of day right
    // before the base date: -1.25 gives day -1 and 0.25 * 86400000 = 21600000 ms, which is 06:00.
    // The value must be finite and its whole part fit a qint64.
    const double whole = std::trunc(value);
    DayParts parts{static_cast<qint64>(whole), std::llround(std::fabs(value - whole) * kMsecsPerDay)};
    // Rounding can reach a full day: 2.9999999999 gives 86400000 ms, which becomes day 3 at 0 ms.
    // Without the carry the time would be outside QTime's range.
    if (parts.msecs >= kMsecsPerDay) {
        parts.msecs -= kMsecsPerDay;
        parts.days += 1;
    }
    return parts;
}

const char *const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Monday first, as QDate::dayOfWeek counts.
const char *const kShortDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const kLongDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString Number(int value, int minDigits)
{
    // Pads but does not cut: 7 with two digits gives "07", 123 with one digit stays "123".
    return QString::number(value).rightJustified(minDigits, '0');
}

bool StartsWithNoCase(const QString &text, int at, const char *token)
{
    const QLatin1String t(token);
    return QStringView(text).mid(at, t.size()).compare(t, Qt::CaseInsensitive) == 0;
}

// The whole format is scanned before any output, because an am/pm mark usually follows the hours
// it affects. Quoted text is skipped, so a literal "am/pm" does not switch the clock.
bool UsesTwelveHourClock(const QString &format)
{
    QChar quote;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p")
                   || StartsWithNoCase(format, i, "ampm")) {
            return true;
        }
    }
    return false;
}

class Formatter {
public:
    Formatter(const QDate &date, const QTime &time) : date_(date), time_(time) {}

    void Append(const QString &format, QString &out) const
    {
        const bool twelveHour = UsesTwelveHourClock(format);
        QChar lastToken;
        int i = 0;
        while (i < format.size()) {
            const QChar c = format[i];
            if (c == '"' || c == '\'') {
                const int close = format.indexOf(c, i + 1);
                // Without a closing quote the rest of the format is literal, and i then passes the
                // end and stops the loop.
                const int end = close < 0 ? format.size() : close;
                out += format.mid(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            // A character outside Latin-1 becomes 0 here and reaches the default branch, which
            // writes the original character.
            char token = c.toUpper().toLatin1();
            // In "hh:mm:mm" the first mm is the minute. It is then remembered as N, so the second
            // mm is the month. Separators and quoted text leave lastToken as it was.
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            if (token >= 'A' && token <= 'Z')
                lastToken = QChar(token);
            int count = 1;
            while (i + count < format.size() && format[i + count].toUpper() == c.toUpper())
                ++count;
            switch (token) {
            case 'Y':
                out += count <= 2 ? Number(date_.year() % 100, 2) : Number(date_.year(), 4);
                break;
            case 'M':
                // The run length doubles as the minimum digit count: March is "3" for m and "03"
                // for mm. The name tables start at 0 and months at 1, hence the subtraction, which
                // needs a valid date.
                if (count <= 2)
                    out += Number(date_.month(), count);
                else
                    out += QLatin1String(count == 3 ? kShortMonths[date_.month() - 1] : kLongMonths[date_.month() - 1]);
                break;
            case 'D':
                if (count <= 2)
                    out += Number(date_.day(), count);
                else if (count <= 4)
                    out += QLatin1String(count == 3 ? kShortDays[date_.dayOfWeek() - 1] : kLongDays[date_.dayOfWeek() - 1]);
                else
                    Append(QLatin1String(kShortDateFormat), out);
                break;
            case 'H': {
                int hour = time_.hour();
                if (twelveHour) {
                    // Midnight and noon both show 12: hour 0 gives 12, 12 gives 12, and 15 gives
                    // 3.
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                out += Number(hour, std::min(count, 2));
                break;
            }
            case 'N':
                out += Number(time_.minute(), std::min(count, 2));
                break;
            case 'S':
                out += Number(time_.second(), std::min(count, 2));
                break;
            case 'Z':
                out += Number(time_.msec(), std::min(count, 3));
                break;
            case 'T':
                // The nested call looks for am/pm in its own format, so t keeps 24 hours even
                // beside an am/pm token. The recursion ends because the two shared formats contain
                // no c, t or ddddd.
                Append(QLatin1String(kLongTimeFormat), out);
                break;
            case 'C':
                // Each c is a token of its own, so "cc" writes the value twice, whereas "tt" is
                // consumed as one.
                count = 1;
                Append(QLatin1String(kShortDateFormat), out);
                // The comparison includes milliseconds, so half a second past midnight still
                // writes the time.
                if (time_ != QTime(0, 0)) {
                    out += ' ';
                    Append(QLatin1String(kLongTimeFormat), out);
                }
                break;
            case 'A':
                // The run length of the letter a says nothing about these tokens, so the helper
                // returns the length to skip.
                count = AppendAmPm(format, i, out);
                break;
            default:
                count = 1;
                out += c;
                break;
            }
            i += count;
        }
    }

private:
    // Writes an am/pm token at i and returns its length; a lone "a" is literal.
    int AppendAmPm(const QString &format, int i, QString &out) const
    {
        const bool pm = time_.hour() >= 12;
        if (StartsWithNoCase(format, i, "am/pm")) {
            // Copies from the format itself to keep its letter case; the offset 3 steps over
            // "am/".
            out += format.mid(pm ? i + 3 : i, 2);
            return 5;
        }
        if (StartsWithNoCase(format, i, "a/p")) {
            out += format.mid(pm ? i + 2 : i, 1);
            return 3;
        }
        if (StartsWithNoCase(format, i, "ampm")) {
            out += pm ? QLatin1String("PM") : QLatin1String("AM");
            return 4;
        }
        out += format[i];
        return 1;
    }

    QDate date_;
    QTime time_;
};

}  // namespace

double DateToDays(const QDate &date) { return static_cast<double>(BaseDate().daysTo(date)); }

double TimeToDays(const QTime &time)
{
    return static_cast<double>(time.msecsSinceStartOfDay()) / kMsecsPerDay;
}

double DateTimeToDays(const QDateTime &dateTime)
{
    const double days = DateToDays(dateTime.date());
    const double time = TimeToDays(dateTime.time());
    // Before the base date the fraction is subtracted, as Split expects: 1899-12-29 06:00 is -1 -
    // 0.25 = -1.25. Adding would give -0.75, which reads as 1899-12-30 18:00.
    return days < 0 ? days - time : days + time;
}

double NowDays() { return DateTimeToDays(QDateTime::currentDateTime()); }

QDate DaysToDate(double days) { return BaseDate().addDays(Split(days).days); }

QTime DaysToTime(double days) { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(Split(days).msecs)); }

QDateTime DaysToDateTime(double days)
{
    const DayParts parts = Split(days);
    return QDateTime(BaseDate().addDays(parts.days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(parts.msecs)));
}

QString FormatDateTime(const QString &format, double days)
{
    // The date and time as they read: no local date-time is built, so none
    // is moved by a daylight-saving gap, and no time zone is looked up.
    const DayParts parts = Split(days);
    QString out;
    Formatter(BaseDate().addDays(parts.days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(parts.msecs)))
        .Append(format, out);
    return out;
}

QString FormatDateTime(const QString &format, const QDateTime &dateTime)
{
    QString out;
    Formatter(dateTime.date(), dateTime.time()).Append(format, out);
    return out;
}

namespace {

// The numbers of a text made of digit groups joined by `separator`; false
// when a group is empty, too long or holds anything else.
bool SplitNumbers(const QString &text, QChar separator, const std::initializer_list<int> &maxDigits, int minCount,
                  int *numbers)
{
    // split keeps empty groups, so "12::30" fails below instead of passing as two numbers.
    const QStringList parts = text.trimmed().split(separator);
    // The length of maxDigits is also the largest group count, and numbers needs room for that
    // many. Entries for absent groups keep the caller's value, which is how missing seconds stay
    // 0.
    if (parts.size() < minCount || parts.size() > static_cast<qsizetype>(maxDigits.size()))
        return false;
    auto limit = maxDigits.begin();
    for (qsizetype i = 0; i < parts.size(); ++i, ++limit) {
        const QString &part = parts[i];
        if (part.isEmpty() || part.size() > *limit)
            return false;
        // Admits ASCII digits only, so signs and blanks inside the text are refused.
        for (const QChar c : part)
            if (c < '0' || c > '9')
                return false;
        numbers[i] = part.toInt();
    }
    return true;
}

}  // namespace

double TextToTime(const QString &text)
{
    double days = 0;
    TryTextToTime(text, days);
    return days;
}

bool TryTextToTime(const QString &text, double &days)
{
    int hms[3] = {0, 0, 0};
    if (!SplitNumbers(text, ':', {2, 2, 2}, 2, hms))
        return false;
    // Two groups are enough: "7:5" is 07:05:00. "24:00" has the right shape but is rejected as an
    // invalid time.
    const QTime time(hms[0], hms[1], hms[2]);
    if (!time.isValid())
        return false;
    days = TimeToDays(time);
    return true;
}

bool TryTextToDate(const QString &text, double &days)
{
    int ymd[3] = {0, 0, 0};
    if (!SplitNumbers(text, '/', {4, 2, 2}, 3, ymd))
        return false;
    // The year is taken as written, so "24/1/5" means the year 24, not 2024. "2023/2/29" is
    // refused because that day does not exist.
    const QDate date(ymd[0], ymd[1], ymd[2]);
    if (!date.isValid())
        return false;
    days = DateToDays(date);
    return true;
}

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Also matches negative zero, which therefore loses its sign.
    if (value == 0)
        return QStringLiteral("0");

    // "d.dddddddddddddde[+-]x": 15 significant digits, correctly rounded.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const int e = text.indexOf('e');
    // Skips the character at index 1, so a one-character decimal separator from the C locale does
    // no harm. 1234.5 is printed as 1.23450000000000e+03, giving the digits 12345 after trimming
    // and pointAt 4, hence "1234.5".
    QString digits = text.left(1) + text.mid(2, e - 2);
    while (digits.endsWith('0'))
        digits.chop(1);
    // value = 0.digits * 10^pointAt
    const int pointAt = text.mid(e + 1).toInt() + 1;

    QString out = value < 0 ? QStringLiteral("-") : QString();
    // 0.0001 has pointAt -3 and stays plain, 0.00001 has -4 and becomes "1E-5". At the other end
    // 1e14 has 15 and is written out, 1e15 has 16 and becomes "1E15".
    if (pointAt > 15 || pointAt < -3) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += '.' + digits.mid(1);
        out += 'E' + QString::number(pointAt - 1);
    } else if (pointAt <= 0) {
        // 0.05 has the digit 5 and pointAt -1, so one zero goes between the point and the digit.
        out += "0." + QString(-pointAt, '0') + digits;
    } else if (digits.size() <= pointAt) {
        // Restores the zeros trimmed above: 1200 has the digits 12 and pointAt 4, so two are
        // added.
        out += digits + QString(pointAt - digits.size(), '0');
    } else {
        out += digits.left(pointAt) + '.' + digits.mid(pointAt);
    }
    return out;
}

qint64 RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return static_cast<qint64>(lower) + 1;
    if (diff < 0.5)
        return static_cast<qint64>(lower);
    // Exactly halfway: -2.5 has the floor -3, which is odd, so the result is -2. Comparing the
    // remainder with 0 works for negative numbers too, where an odd value leaves -1.
    const qint64 l = static_cast<qint64>(lower);
    return (l % 2 == 0) ? l : l + 1;
}

}  // namespace core
