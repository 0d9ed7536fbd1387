// The calendar's arithmetic: which days a period applies on, its block text,
// the week shown for a day, today's column and where blocks lie.
#include "workspace/calendar/calendar_layout.h"

#include "core/date_time_text.h"
#include "model/period_item.h"
#include "platform/translator.h"
#include "workspace/calendar/calendar_period.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Compares the calendar's functions with answers worked out by hand. Dates and times go in as
// doubles, whole days plus a fraction for the time of day, so 08:00 is a third of a day. Three of
// the tests walk a table of cases and put the case's name or date in the failure message. The
// period cases are all read against the one week that starts at kSunday, while the pixel cases
// depend only on a panel size, a day index and times.
double Day(int y, int m, int d)
{
    return core::DateToDays(QDate(y, m, d));
}

double Time(int h, int m)
{
    return core::TimeToDays(QTime(h, m));
}

// The week of Sunday 2025-01-12 to Saturday 2025-01-18.
const double kSunday = Day(2025, 1, 12);

// Writes the index of each day the period applies on, or a dash, so one string shows the whole
// week: 0 is Sunday the 12th, 3 is Wednesday the 15th. Asking at 18:00 (0.75) shows whether a
// range bound with a time of its own still counts as a whole day.
QString AppliedDays(const model::TPeriodItem &period)
{
    QString days;
    for (int d = 0; d < 7; ++d)
        days += workspace::PeriodAppliesOn(period, kSunday + d + 0.75) ? QChar(u'0' + d) : QChar(u'-');
    return days;
}

TEST(CalendarPeriodTest, PeriodsApplyOnTheirDays)
{
    struct Case {
        const char *name;
        int dateType;
        double start, stop;
        int filterType;
        const char *week, *month;
        const char *days;
    };
    // Range ends count as whole days: a stop at noon on the 14th still covers 18:00 that day, and
    // a start at 21:36 on the 16th already does. Range and filter must both pass: "1,7" names
    // Sunday too, but the 12th lies before the range, so only Monday is left.
    const Case cases[] = {
        {"every day", 0, 0, 0, 0, "", "", "0123456"},
        {"Monday, Wednesday, Friday", 0, 0, 0, 1, "1,3,5", "", "-1-3-5-"},
        {"Sunday is 7", 0, 0, 0, 1, "7", "", "0------"},
        {"blanks around entries", 0, 0, 0, 1, " 2 , 6", "", "--2---6"},
        {"no weekday", 0, 0, 0, 1, "", "", "-------"},
        {"range ending on Tuesday", 1, Day(2025, 1, 1), Day(2025, 1, 14) + 0.5, 0, "", "", "012----"},
        {"range from Thursday", 1, Day(2025, 1, 16) + 0.9, Day(2025, 3, 1), 0, "", "", "----456"},
        {"range ended before", 1, Day(2024, 1, 1), Day(2025, 1, 11), 0, "", "", "-------"},
        {"range and weekday", 1, Day(2025, 1, 13), Day(2025, 1, 30), 1, "1,7", "", "-1-----"},
        {"month days 12 and 15", 0, 0, 0, 2, "", "12,15,31", "0--3---"},
        {"month days are texts", 0, 0, 0, 2, "", "012,1", "-------"},
        {"unknown filter", 0, 0, 0, 3, "1,2,3,4,5,6,7", "", "-------"},
        {"unknown date type", 2, 0, 0, 0, "", "", "-------"},
    };
    for (const Case &c : cases) {
        model::TPeriodItem period;
        period.SetDateType(c.dateType);
        period.SetStartDate(c.start);
        period.SetStopDate(c.stop);
        period.SetDateFilterType(c.filterType);
        period.SetDateFilterWeek(c.week);
        period.SetDateFilterMonth(c.month);
        EXPECT_EQ(AppliedDays(period).toStdString(), c.days) << c.name;
    }
}

TEST(CalendarPeriodTest, BlockTextIsTheLongTimeRangeOrAllDay)
{
    const platform::TTranslator translator(QStringLiteral("TCalendarPanel"));
    model::TPeriodItem period;
    EXPECT_EQ(workspace::CalendarPeriodText(period, translator), "All Day");
    // Setting times is not enough: the time type stays 0, so the text does not change until the
    // type is 1. A type other than 0 and 1 falls back to the all-day text.
    period.SetStartTime(Time(8, 0));
    period.SetStopTime(Time(17, 0));
    EXPECT_EQ(workspace::CalendarPeriodText(period, translator), "All Day");
    period.SetTimeType(1);
    EXPECT_EQ(workspace::CalendarPeriodText(period, translator), "08:00:00 - 17:00:00");
    period.SetTimeType(2);
    EXPECT_EQ(workspace::CalendarPeriodText(period, translator), "All Day");
}

TEST(CalendarLayoutTest, TheWeekStartsOnTheSundayBeforeItsMonday)
{
    struct Case {
        QDate today;
        QDate weekStart;
        // Counts from 1 for the week's Sunday to 7 for its Saturday; 0 means that today is not in
        // the week.
        int todayColumn;
    };
    const Case cases[] = {
        {{2025, 1, 13}, {2025, 1, 12}, 2},  // Monday
        {{2025, 1, 15}, {2025, 1, 12}, 4},  // Wednesday
        {{2025, 1, 18}, {2025, 1, 12}, 7},  // Saturday
        {{2025, 1, 19}, {2025, 1, 12}, 0},  // Sunday: the week that ended the day before
        {{2025, 1, 12}, {2025, 1, 5}, 0},
        {{2024, 3, 1}, {2024, 2, 25}, 6},   // Friday across a leap day
    };
    for (const Case &c : cases) {
        // The added 0.6 puts the moment in the afternoon; neither the week nor the column may
        // depend on the time of day.
        const double today = core::DateToDays(c.today) + 0.6;
        const double start = workspace::CalendarWeekStart(today);
        EXPECT_EQ(core::DaysToDate(start), c.weekStart) << c.today.toString().toStdString();
        EXPECT_EQ(workspace::CalendarTodayColumn(start, today), c.todayColumn) << c.today.toString().toStdString();
    }
    // The week found for the 12th starts on the 5th, so a Sunday in column 1 needs a week start
    // passed by hand. Seven days on is the next Sunday, already outside.
    EXPECT_EQ(workspace::CalendarTodayColumn(kSunday, kSunday + 0.1), 1);
    EXPECT_EQ(workspace::CalendarTodayColumn(kSunday, kSunday + 7), 0);
}

TEST(CalendarLayoutTest, GridCoordinatesRoundHalvesToEven)
{
    // 1001 x 701: CW = 125, RH = 50 exactly; 18 x 30: CW = 2.125, RH = 29 / 14.
    const workspace::TCalendarGrid even(QSize(1001, 701));
    EXPECT_EQ(even.X(3), 375);
    EXPECT_EQ(even.Y(14), 700);
    // A QRect built from two points includes both, so this cell is 126 by 51 pixels and shares its
    // border lines with its neighbours.
    EXPECT_EQ(even.Cell(1, 0), QRect(QPoint(125, 0), QPoint(250, 50)));
    const workspace::TCalendarGrid small(QSize(21, 15));  // CW = 2.5, RH = 1
    EXPECT_EQ(small.X(1), 2);  // 2.5 goes to 2
    EXPECT_EQ(small.X(3), 8);  // 7.5 goes to 8
    EXPECT_EQ(small.X(5), 12);
}

TEST(CalendarLayoutTest, BlocksLieAtTheirDayAndTime)
{
    struct Case {
        const char *name;
        QSize panel;
        int day;
        int timeType;
        double start, stop;
        // Left is one pixel past the day's grid line, top one past the second row line plus the
        // start's share of twelve rows. On Monday 08:00 gives 101 + 600 * 8 / 24 = 301, and nine
        // hours give a height of 225. A stop before the start gives height 0, not a negative one.
        QRect rect;
    };
    // 1001 x 701 panel: CW = 125, RH = 50, S = 600 / 86400 per second.
    const Case cases[] = {
        {"all day Sunday", {1001, 701}, 0, 0, 0, 0, QRect(126, 101, 125, 600)},
        {"all day Saturday", {1001, 701}, 6, 0, 0, 0, QRect(876, 101, 125, 600)},
        {"08:00 to 17:00", {1001, 701}, 1, 1, Time(8, 0), Time(17, 0), QRect(251, 301, 125, 225)},
        {"00:00 to 24:00", {1001, 701}, 2, 1, 0, 0.99999999, QRect(376, 101, 125, 600)},
        {"stop before start", {1001, 701}, 3, 1, Time(10, 0), Time(9, 0), QRect(501, 351, 125, 0)},
        // 1000 x 600: CW = 124.875, RH = 599 / 14.
        {"odd sizes", {1000, 600}, 0, 1, Time(1, 30), Time(2, 0), QRect(126, 119, 125, 11)},
    };
    for (const Case &c : cases) {
        model::TPeriodItem period;
        period.SetTimeType(c.timeType);
        period.SetStartTime(c.start);
        period.SetStopTime(c.stop);
        EXPECT_EQ(workspace::CalendarBlockRect(c.panel, c.day, period), c.rect) << c.name;
    }
}

}  // namespace
