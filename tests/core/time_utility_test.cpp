/*
 * Checks the conversion between clock text and seconds in both directions. Tables feed three
 * parameterised tests, for valid text, invalid text and output, and a last test sends numbers out
 * and back again. The tables include the edges where a result just fits a 32-bit int or just fails
 * to.
 */
#include "core/time_utility.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct TextCase {
    const char *text;
    int seconds;
};

// GoogleTest finds this by the argument's namespace, so it has to stay next to the struct.
// Failures then show the text instead of raw bytes.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.text; }

class TimeTextToSeconds : public testing::TestWithParam<TextCase> {};

TEST_P(TimeTextToSeconds, ReadsTheClockText)
{
    EXPECT_EQ(TTimeUtility::StrToSeconds(QString::fromLatin1(GetParam().text)), GetParam().seconds);
}

// Parts are weighted by 60 and not limited to 59, so "1:75" gives 60 + 75 = 135. A dollar sign
// starts a hexadecimal number, and a blank separates like a colon. The last row is 2147482800 +
// 840 + 7, the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(Table, TimeTextToSeconds,
                         testing::Values(TextCase{"90", 90}, TextCase{"1:30", 90}, TextCase{"0:01:30", 90},
                                         TextCase{"1:00:00", 3600}, TextCase{"1 : 30", 90},
                                         TextCase{"  01:02:05  ", 3725}, TextCase{"1:75", 135},
                                         TextCase{"100:00:00", 360000}, TextCase{"$10", 16},
                                         TextCase{"-5", -5}, TextCase{"\"1\":\"30\"", 90},
                                         TextCase{"1 30", 90}, TextCase{"596523:14:07", 2147483647}));

class InvalidTimeText : public testing::TestWithParam<const char *> {};

TEST_P(InvalidTimeText, RaisesWithTheTextInTheMessage)
{
    const QString text = QString::fromLatin1(GetParam());
    try {
        TTimeUtility::StrToSeconds(text);
        FAIL() << "no exception for " << GetParam();
    } catch (const TimeUtilityException &e) {
        // The message quotes the input unchanged, blanks included.
        EXPECT_EQ(e.Message(), '"' + text + "\" is not a valid time!");
    }
}

// The list covers too many parts, empty parts and things that are not whole numbers.
// "596523:14:08" is one second above the largest int, and the last entry overflows with a single
// part.
INSTANTIATE_TEST_SUITE_P(Table, InvalidTimeText,
                         testing::Values("1:2:3:4", "1:", "", "   ", "ab", "1::2", "1.5", "1:x", "1 2 3 4",
                                         "596523:14:08", "99999999999"));

struct SecondsCase {
    int seconds;
    const char *text;
};

// A separate overload for this struct, as the one above does not accept it.
void PrintTo(const SecondsCase &c, std::ostream *os) { *os << c.seconds; }

class SecondsToTimeText : public testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsToTimeText, WritesTwoDigitsEachAndFullHoursFromHundred)
{
    EXPECT_EQ(TTimeUtility::SecondsToStr(GetParam().seconds), QString::fromLatin1(GetParam().text));
}

// Hours do not wrap at 24, and 360000 seconds is where they grow to three digits. In the negative
// row the sign takes one of the two places, so no zero is added.
INSTANTIATE_TEST_SUITE_P(Table, SecondsToTimeText,
                         testing::Values(SecondsCase{0, "00:00:00"}, SecondsCase{59, "00:00:59"},
                                         SecondsCase{3725, "01:02:05"}, SecondsCase{86399, "23:59:59"},
                                         SecondsCase{86400, "24:00:00"}, SecondsCase{359999, "99:59:59"},
                                         SecondsCase{360000, "100:00:00"}, SecondsCase{-5, "00:00:-5"}));

TEST(TimeText, ReadsBackWhatItWrites)
{
    // The largest value is written as 1000:00:00, so the reader must accept more than two digits
    // for the hours.
    for (int seconds : {0, 1, 59, 61, 3599, 3725, 86400, 359999, 360000, 3600000})
        EXPECT_EQ(TTimeUtility::StrToSeconds(TTimeUtility::SecondsToStr(seconds)), seconds) << seconds;
}

}  // namespace
}  // namespace core
