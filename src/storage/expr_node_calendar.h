// Calendar arithmetic on the engine's day numbers (proleptic Gregorian,
// 1 = 1 January 0001, 30 December 1899 = 693594) and milliseconds of the day.
#pragma once

#include <cstdint>

namespace storage {

bool IsLeapYear(int year);
// False for an impossible date (year outside 1 to 9999 included).
bool TryEncodeDayNumber(int year, int month, int day, std::int32_t &dayNumber);
void DecodeDayNumber(std::int32_t dayNumber, int &year, int &month, int &day);
// False for an impossible time of day.
bool TryEncodeTimeOfDay(int hour, int minute, int second, int msec, std::int32_t &msecs);

// The local date and time now as a DateTime value (day number * 86400000 + ms).
double LocalDateTimeNow();
int CurrentLocalYear();

}  // namespace storage
