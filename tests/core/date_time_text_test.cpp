/*
 * Checks the conversions between day counts, Qt dates and times, and text. Most tests are tables:
 * a small struct holds an input and its expected result, a parameterized test applies one function
 * to it, and the instantiation below lists the values. Day counts are doubles whose whole part is
 * the date and whose fraction is the time of day, and several tests pass results through them, so
 * an error in the conversion also shows up in the formatting and parsing tests.
 */
#include "core/date_time_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace core {
namespace {

struct DaysCase {
    double days;
    QDateTime dateTime;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. It makes a failing case show its day count and not raw bytes.
void PrintTo(const DaysCase &c, std::ostream *os) { *os << c.days; }

class DaysConversion : public testing::TestWithParam<DaysCase> {};

TEST_P(DaysConversion, ConvertsBothWays)
{
    const DaysCase &c = GetParam();
    EXPECT_EQ(DaysToDateTime(c.days), c.dateTime);
    EXPECT_DOUBLE_EQ(DateTimeToDays(c.dateTime), c.days);
}

// Day 0 is 1899-12-30. Below zero the fraction still counts forward from midnight: -1.25 is one
// day back, 1899-12-29, plus a quarter of a day, 06:00, and not 18:00 on the 28th. The last case
// adds one second, 1/86400 of a day.
INSTANTIATE_TEST_SUITE_P(
    Table, DaysConversion,
    testing::Values(DaysCase{0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                    DaysCase{1.5, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
                    DaysCase{-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
                    DaysCase{2.0, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
                    DaysCase{46377.75, QDateTime(QDate(2026, 12, 21), QTime(18, 0))},
                    DaysCase{46377 + 1.0 / 86400, QDateTime(QDate(2026, 12, 21), QTime(0, 0, 1))}));

TEST(DaysConversionEdges, RoundsToTheMillisecondAndCarriesIntoTheNextDay)
{
    // The value is about 9 microseconds short of midnight. Rounding to milliseconds gives 24:00,
    // which has to become 00:00 of the next day.
    EXPECT_EQ(DaysToDateTime(1 - 1e-10), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    // A day has 86400000 milliseconds, so this is 0.4 ms past noon and is rounded away. A date, in
    // contrast, is cut and not rounded: 46377.99 is still the 21st.
    EXPECT_EQ(DaysToTime(0.5 + 0.4 / 86400000), QTime(12, 0));
    EXPECT_EQ(DaysToDate(46377.99), QDate(2026, 12, 21));
    EXPECT_DOUBLE_EQ(TimeToDays(QTime(18, 0)), 0.75);
    EXPECT_DOUBLE_EQ(DateToDays(QDate(2026, 12, 21)), 46377);
}

struct FormatCase {
    const char *format;
    const char *expected;
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.format; }

class DateTimeFormat : public testing::TestWithParam<FormatCase> {};

// 2026-03-05 14:07:09.045, a Thursday.
TEST_P(DateTimeFormat, WritesTheDesignTokens)
{
    const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(FormatDateTime(QString::fromLatin1(GetParam().format), when), QString::fromLatin1(GetParam().expected));
    // The second form takes a day count, so the 45 milliseconds must also survive the trip through
    // a double.
    EXPECT_EQ(FormatDateTime(QString::fromLatin1(GetParam().format), DateTimeToDays(when)),
              QString::fromLatin1(GetParam().expected));
}

// The token mm means minutes right after an hour and the month otherwise: "hh:mm:ss mm" ends with
// 03 for March, and in "hh dd mm" the day in between breaks the link. A single letter drops the
// padding, so "s.z" gives 9.45 for 45 milliseconds. Quoted text is copied without its quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeFormat,
    testing::Values(FormatCase{"yyyy-mm-dd hh:nn:ss", "2026-03-05 14:07:09"},
                    FormatCase{"yyyymmdd hh:mm:ss", "20260305 14:07:09"},
                    FormatCase{"yyyymm", "202603"},
                    FormatCase{"yy/m/d", "26/3/5"},
                    FormatCase{"yyyy/MM/dd", "2026/03/05"},
                    FormatCase{"HH:MM:ss", "14:07:09"},
                    FormatCase{"h:n:s", "14:7:9"},
                    FormatCase{"hh:nn:ss.zzz", "14:07:09.045"},
                    FormatCase{"s.z", "9.45"},
                    FormatCase{"h:nn am/pm", "2:07 pm"},
                    FormatCase{"hh AM/PM", "02 PM"},
                    FormatCase{"h a/p", "2 p"},
                    FormatCase{"h ampm", "2 PM"},
                    FormatCase{"mmm mmmm ddd dddd", "Mar March Thu Thursday"},
                    FormatCase{"ddddd", "2026/03/05"},
                    FormatCase{"t", "14:07:09"},
                    FormatCase{"c", "2026/03/05 14:07:09"},
                    FormatCase{"\"yyyy\" 'mm' yyyy", "yyyy mm 2026"},
                    FormatCase{"hh:mm:ss mm", "14:07:09 03"},
                    FormatCase{"hh dd mm", "14 05 03"},
                    FormatCase{"[yyyy] #x", "[2026] #x"}));

TEST(DateTimeFormatEdges, TwelveHourClockShowsMidnightAndNoonAsTwelve)
{
    EXPECT_EQ(FormatDateTime("h am/pm", QDateTime(QDate(2026, 1, 1), QTime(0, 30))), "12 am");
    EXPECT_EQ(FormatDateTime("h am/pm", QDateTime(QDate(2026, 1, 1), QTime(12, 30))), "12 pm");
    // At exactly midnight the "c" format leaves the time out and writes the date alone.
    EXPECT_EQ(FormatDateTime("c", QDateTime(QDate(2026, 1, 1), QTime(0, 0))), "2026/01/01");
}

struct FloatCase {
    double value;
    const char *expected;
};

void PrintTo(const FloatCase &c, std::ostream *os) { *os << c.expected; }

class FloatText : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, WritesTheShortestOriginalForm)
{
    EXPECT_EQ(FloatToStr(GetParam().value), QString::fromLatin1(GetParam().expected));
}

// Numbers are rounded to 15 significant digits, which turns 0.1 + 0.2 into 0.3. The exponent form
// starts below 0.0001 and above 15 whole digits: 123456789012345 stays plain, while one digit more
// gives 1.23456789012346E15.
INSTANTIATE_TEST_SUITE_P(Table, FloatText,
                         testing::Values(FloatCase{0, "0"}, FloatCase{0.5, "0.5"}, FloatCase{12, "12"},
                                         FloatCase{-12.25, "-12.25"}, FloatCase{1.0 / 86400, "1.15740740740741E-5"},
                                         FloatCase{0.0001, "0.0001"}, FloatCase{0.00001, "1E-5"},
                                         FloatCase{1.0 / 3, "0.333333333333333"}, FloatCase{2.0 / 3, "0.666666666666667"},
                                         FloatCase{0.1 + 0.2, "0.3"}, FloatCase{123456789012345.0, "123456789012345"},
                                         FloatCase{1234567890123456.0, "1.23456789012346E15"},
                                         FloatCase{1e20, "1E20"}, FloatCase{-2.5e-7, "-2.5E-7"},
                                         FloatCase{100, "100"}, FloatCase{46377.75, "46377.75"},
                                         FloatCase{INFINITY, "INF"}, FloatCase{NAN, "NAN"}));

struct RoundCase {
    double value;
    qint64 expected;
};

void PrintTo(const RoundCase &c, std::ostream *os) { *os << c.value; }

class BankersRounding : public testing::TestWithParam<RoundCase> {};

TEST_P(BankersRounding, RoundsHalvesToEven)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
}

// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.5001 is past the
// half and gives 3. The last value does not fit into 32 bits.
INSTANTIATE_TEST_SUITE_P(Table, BankersRounding,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                         RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                         RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{-2.6, -3},
                                         RoundCase{7, 7}, RoundCase{5e9 + 0.5, 5000000000}));

}  // namespace
}  // namespace core

struct TimeTextCase {
    const char *text;
    QTime expected;
};

class TimeText : public testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeText, ReadsTheLongTimeFormatAndMidnightForAnythingElse)
{
    EXPECT_EQ(core::DaysToTime(core::TextToTime(GetParam().text)), GetParam().expected) << GetParam().text;
}

// Blanks around the text are ignored and missing seconds count as zero, so "7:5" is 07:05:00.
// Anything out of range or with extra text gives midnight, which a caller cannot tell from a real
// 00:00.
INSTANTIATE_TEST_SUITE_P(Table, TimeText,
                         testing::Values(TimeTextCase{"08:30:05", QTime(8, 30, 5)},
                                         TimeTextCase{" 23:59:59 ", QTime(23, 59, 59)},
                                         TimeTextCase{"7:5", QTime(7, 5)},
                                         TimeTextCase{"24:00:00", QTime(0, 0)},
                                         TimeTextCase{"12:60:00", QTime(0, 0)},
                                         TimeTextCase{"12:00:00 PM", QTime(0, 0)},
                                         TimeTextCase{"123:00:00", QTime(0, 0)},
                                         TimeTextCase{"-1:00:00", QTime(0, 0)},
                                         TimeTextCase{"", QTime(0, 0)}));

TEST(DateText, ReadsTheShortDateFormatAndRefusesDatesThatDoNotExist)
{
    double days = -1;
    EXPECT_TRUE(core::TryTextToDate("2024/02/29", days));
    EXPECT_EQ(core::DaysToDate(days), QDate(2024, 2, 29));
    EXPECT_TRUE(core::TryTextToDate("1999/1/2", days));
    EXPECT_EQ(core::DaysToDate(days), QDate(1999, 1, 2));
    for (const char *bad : {"2023/02/29", "2024-02-29", "2024/13/01", "24/02", "", "2024/02/29x"}) {
        // Reset before each text, so the check after the call proves that a refused date leaves
        // the caller's variable untouched.
        days = -1;
        EXPECT_FALSE(core::TryTextToDate(bad, days)) << bad;
        EXPECT_EQ(days, -1) << bad;
    }
    EXPECT_EQ(core::FormatDateTime(core::kShortDateFormat, core::DateToDays(QDate(2024, 2, 29))), "2024/02/29");
}
