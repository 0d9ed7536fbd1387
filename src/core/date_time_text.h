// Date-time values and their text forms, the one place every module goes
// through for them.
//
// Date-time values are day counts since 1899-12-30 in a double; the fraction is
// the time of day. For days before 1899-12-30 the value is negative and its
// fraction, taken as a positive number, is still the time of day (-1.25 is
// 1899-12-29 06:00). Values carry local time as it reads; no zone is applied.
//
// FormatDateTime uses these format tokens, not Qt's. Letters compare
// without regard to case:
//   yy            year, two digits            yyyy (or yyy)  year, four digits
//   m  mm         month, mm with a leading 0  mmm  mmmm      month name, short / long (English)
//   d  dd         day, dd with a leading 0    ddd  dddd      weekday name, short / long
//   ddddd dddddd  the short / long date format (kShortDateFormat)
//   h  hh         hour                        n  nn          minute
//   m  mm         right after an h or hh token (other letters between reset this): minute
//   s  ss         second                      z  zzz         milliseconds (zzz: three digits)
//   t  tt         the short / long time format (kLongTimeFormat)
//   c             short date format, then " " and the long time format unless the time is 00:00:00
//   am/pm a/p     "am" or "pm" (or "a"/"p") in the letter case the format gives them, and the
//                 hours of h and hh run 1 to 12; ampm gives "AM" / "PM"
//   "..." '...'   literal text
//   /  :          the date and the time separator, which are "/" and ":"
// Any other character stands for itself. Example: "yyyy-mm-dd hh:nn:ss".
//
// FloatToStr gives a double's shortest text: 15 significant digits, no
// trailing zeros, "." as the decimal separator, and the exponent form
// "1.15740740740741E-5" (no "+", no leading zeros in the exponent) when the
// value is below 0.0001 or needs more than 15 digits left of the point:
// 0.5 -> "0.5", 12 -> "12", 1e20 -> "1E20", 0 -> "0".
//
// TextToTime and TryTextToDate are the reading side of kLongTimeFormat and
// kShortDateFormat: numbers of one or two digits separated by ":" (hours,
// minutes and optionally seconds), or by "/" (a year of up to four digits,
// the month, the day); blanks around the text are ignored.
//
// RoundHalfEven rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace core {

// The process-wide date and time formats.
inline constexpr const char *kShortDateFormat = "yyyy/mm/dd";
inline constexpr const char *kLongTimeFormat = "hh:nn:ss";

double DateToDays(const QDate &date);
// The fraction of a day, 0 <= result < 1.
double TimeToDays(const QTime &time);
double DateTimeToDays(const QDateTime &dateTime);
// The current local date and time.
double NowDays();

// Decoding rounds to the nearest millisecond.
QDate DaysToDate(double days);
QTime DaysToTime(double days);
QDateTime DaysToDateTime(double days);

QString FormatDateTime(const QString &format, double days);
QString FormatDateTime(const QString &format, const QDateTime &dateTime);

// The time of day as a fraction of a day; a text that is no time, or names
// one that does not exist (an hour above 23, a minute above 59), reads as 0,
// which is 00:00:00.
double TextToTime(const QString &text);
// False, and days unchanged, when the text is no time of day.
bool TryTextToTime(const QString &text, double &days);
// False, and days unchanged, when the text is no date or one that does not
// exist.
bool TryTextToDate(const QString &text, double &days);

QString FloatToStr(double value);

qint64 RoundHalfEven(double value);

}  // namespace core
