/*
 * Turns filter text into day numbers, milliseconds and combined values by scanning from left to
 * right. The Scan methods share a position passed by reference; they skip blanks first and may
 * move it even when they fail, so a caller that wants another reading must go back itself. The
 * Read and Locale entries run the same ScanDate and ScanTime and differ in the locale flag. No
 * call changes the reader, so a result depends on the text and on the settings and year given to
 * the constructor.
 */
#include "storage/filter_date_time_reader.h"

#include "storage/expr_node_calendar.h"
#include "storage/expr_node_types.h"

#include <strings.h>

namespace storage {
namespace {

void SkipSpaces(std::string_view text, std::size_t &pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

}  // namespace

TFilterDateTimeReader::TFilterDateTimeReader(const TFilterFormatSettings &settings, int currentYear)
    : Settings(settings), CurrentYear(currentYear)
{
}

// Stops once the value has four figures, so the result is at most 9999 and cannot overflow:
// "20240105" yields 2024 and leaves "0105". digits counts leading zeros too, which lets WindowYear
// tell "0099" from "99".
bool TFilterDateTimeReader::ScanNumber(std::string_view text, std::size_t &pos, int &value, int &digits) const
{
    SkipSpaces(text, pos);
    value = 0;
    digits = 0;
    while (pos < text.size() && value < 1000 && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++digits;
        ++pos;
    }
    return digits > 0;
}

bool TFilterDateTimeReader::ScanChar(std::string_view text, std::size_t &pos, char c) const
{
    SkipSpaces(text, pos);
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

bool TFilterDateTimeReader::ScanMarker(std::string_view text, std::size_t &pos, bool &pm) const
{
    SkipSpaces(text, pos);
    const std::string_view rest = text.substr(pos);
    auto starts = [&rest](std::string_view word) {
        return !word.empty() && rest.size() >= word.size() &&
               strncasecmp(rest.data(), word.data(), word.size()) == 0;
    };
    // Odd positions mean afternoon, which is what i % 2 reads below. An empty locale text is
    // passed over by starts, since it would match at every position.
    const std::string_view markers[4] = {Settings.TimeAMString, Settings.TimePMString, "AM", "PM"};
    for (int i = 0; i < 4; ++i) {
        if (starts(markers[i])) {
            pos += markers[i].size();
            pm = (i % 2) == 1;
            return true;
        }
    }
    return false;
}

// With CurrentYear 2024 and a window of 50 the threshold is 1974: 74 becomes 1974, while 73 first
// becomes 1973, lies below the threshold and moves on to 2073. A window of 0 leaves the year in
// the current century.
int TFilterDateTimeReader::WindowYear(int year, int digits) const
{
    if (digits > 2)
        return year;
    const int window = Settings.TwoDigitYearCenturyWindow;
    const int threshold = CurrentYear - window;
    year += 100 * (threshold / 100);
    if (window > 0 && year < threshold)
        year += 100;
    return year;
}

bool TFilterDateTimeReader::ScanDate(std::string_view text, std::size_t &pos, bool locale,
                                     std::int32_t &day) const
{
    const char separator = locale ? Settings.DateSeparator : '/';
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    if (!ScanNumber(text, pos, values[0], digits[0]) || !ScanChar(text, pos, separator) ||
        !ScanNumber(text, pos, values[1], digits[1]))
        return false;
    int count = 2;
    std::size_t afterTwo = pos;
    // A second separator commits to a third number: "3/4/" fails instead of counting as a date
    // without a year.
    if (ScanChar(text, pos, separator)) {
        if (!ScanNumber(text, pos, values[2], digits[2]))
            return false;
        count = 3;
    } else {
        // ScanChar skipped blanks while looking, so the position goes back to just after the
        // second number.
        pos = afterTwo;
    }
    // yearDigits stays 4 when CurrentYear is filled in, so WindowYear passes that year through
    // unchanged.
    int year = 0, month = 0, dayOfMonth = 0, yearDigits = 4;
    if (!locale) {
        if (count < 3)
            return false;
        month = values[0];
        dayOfMonth = values[1];
        year = values[2];
        yearDigits = digits[2];
    } else if (count == 2) {
        // Without a year the current one is meant.
        year = CurrentYear;
        // Year-first order is treated like month first, as month then day remain: "3-4" is 4 March
        // there, while "3.4" in a day-first locale is 3 April.
        const bool dayFirst = Settings.DateOrder == TFilterFormatSettings::doDMY;
        month = dayFirst ? values[1] : values[0];
        dayOfMonth = dayFirst ? values[0] : values[1];
    } else {
        switch (Settings.DateOrder) {
        case TFilterFormatSettings::doMDY:
            month = values[0], dayOfMonth = values[1], year = values[2], yearDigits = digits[2];
            break;
        case TFilterFormatSettings::doDMY:
            dayOfMonth = values[0], month = values[1], year = values[2], yearDigits = digits[2];
            break;
        case TFilterFormatSettings::doYMD:
            year = values[0], yearDigits = digits[0], month = values[1], dayOfMonth = values[2];
            break;
        }
    }
    return TryEncodeDayNumber(WindowYear(year, yearDigits), month, dayOfMonth, day);
}

bool TFilterDateTimeReader::ScanTime(std::string_view text, std::size_t &pos, bool locale,
                                     std::int32_t &msecs) const
{
    const char separator = locale ? Settings.TimeSeparator : ':';
    bool hasMarker = false, pm = false;
    hasMarker = ScanMarker(text, pos, pm);
    int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
    if (!ScanNumber(text, pos, hour, digits))
        return false;
    if (ScanChar(text, pos, separator)) {
        if (!ScanNumber(text, pos, minute, digits))
            return false;
        if (ScanChar(text, pos, separator)) {
            if (!ScanNumber(text, pos, second, digits))
                return false;
            // A fraction is looked for only after seconds, and its separator is the user's decimal
            // one even when locale is false.
            if (ScanChar(text, pos, Settings.DecimalSeparator) && !ScanNumber(text, pos, msec, digits))
                return false;
        }
    }
    if (!hasMarker)
        hasMarker = ScanMarker(text, pos, pm);
    SkipSpaces(text, pos);
    // On the twelve-hour clock 12 AM becomes 0, 12 PM goes through 0 back to 12, and 1 PM becomes
    // 13. Without a marker the hour goes to TryEncodeTimeOfDay as read.
    if (hasMarker) {
        if (hour < 1 || hour > 12)
            return false;
        if (hour == 12)
            hour = 0;
        if (pm)
            hour += 12;
    }
    return TryEncodeTimeOfDay(hour, minute, second, msec, msecs);
}

// pos is a copy, so passing the trailing blanks here does not move the caller's position.
bool TFilterDateTimeReader::AtEnd(std::string_view text, std::size_t pos) const
{
    SkipSpaces(text, pos);
    return pos >= text.size();
}

bool TFilterDateTimeReader::ReadDate(std::string_view text, std::int32_t &day) const
{
    std::size_t pos = 0;
    return ScanDate(text, pos, false, day) && AtEnd(text, pos);
}

bool TFilterDateTimeReader::ReadTime(std::string_view text, std::int32_t &msecs) const
{
    std::size_t pos = 0;
    return ScanTime(text, pos, false, msecs) && AtEnd(text, pos);
}

bool TFilterDateTimeReader::ReadDateTime(std::string_view text, double &value) const
{
    std::size_t pos = 0;
    std::int32_t day = 0, msecs = 0;
    if (ScanDate(text, pos, false, day)) {
        if (AtEnd(text, pos)) {
            // The day becomes a double before the product is formed: day 738000 gives about 6.4e13
            // milliseconds, far past 32 bits but still exact in a double.
            value = static_cast<double>(day) * MSecsPerDay;
            return true;
        }
        if (ScanTime(text, pos, false, msecs)) {
            value = static_cast<double>(day) * MSecsPerDay + msecs;
            return true;
        }
    }
    // The date attempt has moved pos, so the time reading starts over: "13:30" stops ScanDate at
    // the colon and then yields 48600000 with no day part.
    pos = 0;
    if (ScanTime(text, pos, false, msecs) && AtEnd(text, pos)) {
        value = msecs;
        return true;
    }
    return false;
}

bool TFilterDateTimeReader::LocaleDate(std::string_view text, std::int32_t &day) const
{
    std::size_t pos = 0;
    return ScanDate(text, pos, true, day) && AtEnd(text, pos);
}

bool TFilterDateTimeReader::LocaleTime(std::string_view text, std::int32_t &msecs) const
{
    std::size_t pos = 0;
    return ScanTime(text, pos, true, msecs) && AtEnd(text, pos);
}

// Unlike ReadDateTime, refuses text left after the time. The date is tried first, so where a
// locale uses "." in both dates and times, "3.4" is read as a date.
bool TFilterDateTimeReader::LocaleDateTime(std::string_view text, double &value) const
{
    std::size_t pos = 0;
    std::int32_t day = 0, msecs = 0;
    if (ScanDate(text, pos, true, day)) {
        if (AtEnd(text, pos)) {
            value = static_cast<double>(day) * MSecsPerDay;
            return true;
        }
        if (ScanTime(text, pos, true, msecs) && AtEnd(text, pos)) {
            value = static_cast<double>(day) * MSecsPerDay + msecs;
            return true;
        }
    }
    pos = 0;
    if (ScanTime(text, pos, true, msecs) && AtEnd(text, pos)) {
        value = msecs;
        return true;
    }
    return false;
}

}  // namespace storage
