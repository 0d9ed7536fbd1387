/*
 * Turns date and time texts into day counts held in a double. One reader cuts the text at hyphens
 * and leaves the number checks to the model's conversion; the other matches the whole text against
 * a pattern. Both let QDate reject days that do not exist before core computes the count.
 */
#include "date_time_parse.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include "core/date_time_text.h"
#include "model/model_errors.h"
#include "model/value_text.h"

namespace console {

namespace {

double EncodeDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    // QDate accepts negative years and years past 9999, so the range needs its own test.
    if (!date.isValid() || year < 1 || year > 9999)
        throw model::EConvertError(QStringLiteral("Invalid argument to date encode"));
    return core::DateToDays(date);
}

}  // namespace

double ParseDate(const QString &Text)
{
    const qsizetype first = Text.indexOf(QLatin1Char('-'));
    const qsizetype second = first < 0 ? -1 : Text.indexOf(QLatin1Char('-'), first + 1);
    const QString yearText = first < 0 ? Text : Text.left(first);
    // Length -1 makes mid take the rest: "2024-05" gives month "05" and an empty day, while
    // "2024-05-06" has hyphens at 4 and 7 and takes 2 characters.
    const QString monthText = first < 0 ? QString() : Text.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const QString dayText = second < 0 ? QString() : Text.mid(second + 1);
    const int year = model::StrToInt(yearText);
    const int month = model::StrToInt(monthText);
    const int day = model::StrToInt(dayText);
    return EncodeDate(year, month, day);
}

double StrToDateTime(const QString &Text)
{
    // The short date format's parts are separated by "/", the long time
    // format's by ":"; seconds may be left out.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(?:(\d{1,4})/(\d{1,2})/(\d{1,2}))?\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch match = form.match(Text);
    // Every part of the pattern is optional, so blank text matches too; the captured lengths tell
    // which parts are there.
    const bool hasDate = match.hasMatch() && match.capturedLength(1) > 0;
    const bool hasTime = match.hasMatch() && match.capturedLength(4) > 0;
    const QString invalid = QStringLiteral("'%1' is not a valid date and time").arg(Text);
    if (!hasDate && !hasTime)
        throw model::EConvertError(invalid);
    const QDate date = hasDate ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                               : QDate(1899, 12, 30);
    // Seconds left out capture an empty text, which toInt turns into 0: "08:30" becomes 08:30:00.
    // "25:00" fits the pattern and is refused by the validity test below.
    const QTime time = hasTime ? QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt())
                               : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        throw model::EConvertError(invalid);
    return core::DateTimeToDays(QDateTime(date, time));
}

}  // namespace console
