#include "storage/expr_node_calendar.h"

#include "storage/expr_node_types.h"

#include <chrono>
#include <ctime>

namespace storage {
namespace {

const int DaysInMonth[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

std::tm LocalNow(std::int64_t &msec)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    msec = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool TryEncodeDayNumber(int year, int month, int day, std::int32_t &dayNumber)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return false;
    const int *days = DaysInMonth[IsLeapYear(year) ? 1 : 0];
    if (day < 1 || day > days[month - 1])
        return false;
    int total = day;
    for (int m = 0; m < month - 1; ++m)
        total += days[m];
    const int y = year - 1;
    dayNumber = y * 365 + y / 4 - y / 100 + y / 400 + total;
    return true;
}

void DecodeDayNumber(std::int32_t dayNumber, int &year, int &month, int &day)
{
    // Days since 1 January 0001, split by the 400-, 100-, 4- and 1-year cycles.
    int t = dayNumber - 1;
    if (t < 0)
        t = 0;
    int y = 1;
    y += (t / 146097) * 400;
    t %= 146097;
    int c = t / 36524;
    if (c == 4)
        c = 3;
    y += c * 100;
    t -= c * 36524;
    y += (t / 1461) * 4;
    t %= 1461;
    int q = t / 365;
    if (q == 4)
        q = 3;
    y += q;
    t -= q * 365;
    const int *days = DaysInMonth[IsLeapYear(y) ? 1 : 0];
    int m = 0;
    while (t >= days[m]) {
        t -= days[m];
        ++m;
    }
    year = y;
    month = m + 1;
    day = t + 1;
}

bool TryEncodeTimeOfDay(int hour, int minute, int second, int msec, std::int32_t &msecs)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    msecs = ((hour * 60 + minute) * 60 + second) * 1000 + msec;
    return true;
}

double LocalDateTimeNow()
{
    std::int64_t msec = 0;
    const std::tm parts = LocalNow(msec);
    std::int32_t day = 0, time = 0;
    TryEncodeDayNumber(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, day);
    TryEncodeTimeOfDay(parts.tm_hour, parts.tm_min, parts.tm_sec > 59 ? 59 : parts.tm_sec,
                       static_cast<int>(msec), time);
    return static_cast<double>(day) * MSecsPerDay + time;
}

int CurrentLocalYear()
{
    std::int64_t msec = 0;
    return LocalNow(msec).tm_year + 1900;
}

}  // namespace storage
