// The user's number, date and time conventions that filter texts are read
// with: the decimal separator of number literals, and the separators, date
// order and morning/afternoon texts of the locale's date and time
// conversions. FromUserLocale reads LC_ALL, LC_NUMERIC/LC_TIME or LANG; the
// C locale gives ".", "/", ":", month-day-year, "AM" and "PM".
#pragma once

#include <string>

namespace storage {

struct TFilterFormatSettings {
    enum TDateOrder { doMDY, doDMY, doYMD };

    char DecimalSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    TDateOrder DateOrder = doMDY;
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    // The two-digit-year window of the run-time.
    int TwoDigitYearCenturyWindow = 50;

    static TFilterFormatSettings FromUserLocale();
};

}  // namespace storage
