// Reads the text constants of a filter as dates and times.
//
// The filter's own readers take month/day/year with "/" whatever the locale,
// and times as [AM|PM] hour[:minute[:second[<decimal separator>msec]]][AM|PM]
// (the digits after the separator are the milliseconds as written: ".5" is 5).
// The locale's conversions take the locale's date order and separators.
// Numbers are read while their value is below 1000; years of one or two
// digits are placed in the two-digit-year window around the current year.
// Dates are day numbers (1 = 1 January 0001), times milliseconds of the day,
// date-times day number * 86400000 + milliseconds.
#pragma once

#include "storage/filter_format_settings.h"

#include <cstdint>
#include <string_view>

namespace storage {

class TFilterDateTimeReader {
public:
    TFilterDateTimeReader(const TFilterFormatSettings &settings, int currentYear);

    // The filter's readers over the whole text.
    bool ReadDate(std::string_view text, std::int32_t &day) const;
    bool ReadTime(std::string_view text, std::int32_t &msecs) const;
    // A date followed by the end or by a time (text after the time is not
    // examined), or else a time that takes the whole text.
    bool ReadDateTime(std::string_view text, double &value) const;

    // The locale's short-date, time and date-and-time conversions.
    bool LocaleDate(std::string_view text, std::int32_t &day) const;
    bool LocaleTime(std::string_view text, std::int32_t &msecs) const;
    bool LocaleDateTime(std::string_view text, double &value) const;

private:
    bool ScanNumber(std::string_view text, std::size_t &pos, int &value, int &digits) const;
    bool ScanChar(std::string_view text, std::size_t &pos, char c) const;
    bool ScanMarker(std::string_view text, std::size_t &pos, bool &pm) const;
    bool ScanDate(std::string_view text, std::size_t &pos, bool locale, std::int32_t &day) const;
    bool ScanTime(std::string_view text, std::size_t &pos, bool locale, std::int32_t &msecs) const;
    bool AtEnd(std::string_view text, std::size_t pos) const;
    int WindowYear(int year, int digits) const;

    TFilterFormatSettings Settings;
    int CurrentYear;
};

}  // namespace storage
