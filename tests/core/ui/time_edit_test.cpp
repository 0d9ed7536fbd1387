// The forms' time field: what a stored time shows, what typed keys make of
// it, and that a shown time reads back unchanged.
#include "core/ui/time_edit.h"

#include "core/time_utility.h"

#include <QTest>
#include <gtest/gtest.h>

namespace core {
namespace {

// Drives a real TTimeEdit of both kinds and compares what it shows, what it returns as text and
// what it converts back to seconds. Two tables feed the masked kind: one sets seconds and reads
// display, mask and value, the other starts from a set time and sends key clicks. The remaining
// tests cover deleted digits, clearing and the free kind, which reads unmasked text. Text that is
// no complete time has to raise TimeUtilityException from Seconds().
struct ShownCase {
    int seconds;
    const char *shown;
    const char *mask;
};

TEST(TimeEditTest, ShowsEightCharactersBelowAHundredHoursAndLongerTimesInFull)
{
    // In a Qt mask 0 is an optional digit and 9 a required one, so just the leading hour place may
    // stay blank. The hour places grow with the value: 360000 / 3600 = 100 needs three, and the
    // largest int gives 596523 hours, 14 minutes and 7 seconds.
    const ShownCase cases[] = {
        {0, "00:00:00", "09:99:99;_"},
        {59, "00:00:59", "09:99:99;_"},
        {3725, "01:02:05", "09:99:99;_"},
        {359999, "99:59:59", "09:99:99;_"},
        {360000, "100:00:00", "099:99:99;_"},
        {362439, "100:40:39", "099:99:99;_"},
        {3600000 - 1, "999:59:59", "099:99:99;_"},
        {2147483647, "596523:14:07", "099999:99:99;_"},
        // Back below a hundred hours after a long time: two hour places again.
        {10, "00:00:10", "09:99:99;_"},
    };
    TTimeEdit edit(TTimeEdit::TKind::Masked);
    EXPECT_EQ(edit.displayText(), "00:00:00");
    // One edit runs through the whole table, so a row also tests the change from the previous
    // row's mask.
    for (const ShownCase &c : cases) {
        edit.SetSeconds(c.seconds);
        EXPECT_EQ(edit.displayText(), c.shown) << c.seconds;
        EXPECT_EQ(edit.inputMask(), c.mask) << c.seconds;
        EXPECT_EQ(edit.TimeText(), c.shown) << c.seconds;
        EXPECT_EQ(edit.Seconds(), c.seconds) << c.seconds;
    }
}

struct TypedCase {
    int start;
    int cursor;  // -1: all selected
    const char *keys;
    const char *text;  // TimeText after the keys
    int seconds;       // -1: no time yet
};

TEST(TimeEditTest, TypedKeysGiveTheTimeTyped)
{
    // Minutes and seconds above 59 are accepted and added up: 99:99:99 is 356400 + 5940 + 99 =
    // 362439. With three hour places, six keys typed over a selection leave the last second place
    // blank, and that is no time.
    const TypedCase cases[] = {
        {10, -1, "000004", "00:00:04", 4},
        {10, -1, "00000", "00:00:0 ", -1},
        {10, -1, "4", "4 :  :  ", -1},
        {0, 0, "123456", "12:34:56", 45296},
        {0, 0, "999999", "99:99:99", 362439},
        {1800, 0, "2", "20:30:00", 73800},
        {360040, 0, "2", "200:00:40", 720040},
        {360040, -1, "0000004", "000:00:04", 4},
        {360040, -1, "000004", "000:00:4 ", -1},
    };
    for (const TypedCase &c : cases) {
        TTimeEdit edit(TTimeEdit::TKind::Masked);
        edit.SetSeconds(c.start);
        if (c.cursor < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(c.cursor);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.TimeText(), c.text) << c.start << " " << c.keys;
        if (c.seconds >= 0) {
            EXPECT_EQ(edit.Seconds(), c.seconds) << c.start << " " << c.keys;
            continue;
        }
        try {
            edit.Seconds();
            ADD_FAILURE() << "no error for " << c.keys;
        } catch (const TimeUtilityException &e) {
            EXPECT_EQ(e.Message(), '"' + QString::fromLatin1(c.text) + "\" is not a valid time!");
        }
    }
}

TEST(TimeEditTest, OnlyTheFirstHourDigitMayStayOpen)
{
    TTimeEdit edit(TTimeEdit::TKind::Masked);
    edit.SetSeconds(3725);
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // displayText() shows a blank place as the mask's underscore, TimeText() as a space.
    EXPECT_EQ(edit.displayText(), "_1:02:05");
    EXPECT_EQ(edit.Seconds(), 3725);
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.TimeText(), "  :02:05");
    EXPECT_THROW(edit.Seconds(), TimeUtilityException);
}

TEST(TimeEditTest, ReadsHoursMinutesAndSeconds)
{
    TTimeEdit masked(TTimeEdit::TKind::Masked);
    EXPECT_EQ(masked.Seconds(), 0);
    masked.SetSeconds(3725);
    EXPECT_EQ(masked.TimeText(), "01:02:05");
    masked.clear();
    EXPECT_EQ(masked.TimeText(), "  :  :  ");
    try {
        masked.Seconds();
        ADD_FAILURE() << "no error";
    } catch (const TimeUtilityException &e) {
        EXPECT_EQ(e.Message(), "\"  :  :  \" is not a valid time!");
    }

    TTimeEdit free(TTimeEdit::TKind::Free);
    // Parts count from the right: a lone number is seconds, 1:30 is 60 + 30.
    for (const char *text : {"90", "1:30", "0:01:30"}) {
        free.setText(text);
        EXPECT_EQ(free.Seconds(), 90) << text;
    }
    free.SetSeconds(90);
    EXPECT_EQ(free.text(), "00:01:30");
    free.SetSeconds(360000);
    EXPECT_EQ(free.text(), "100:00:00");
    EXPECT_EQ(free.inputMask(), "");
    free.setText("");
    EXPECT_THROW(free.Seconds(), TimeUtilityException);
}

}  // namespace
}  // namespace core
