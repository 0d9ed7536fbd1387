/*
 * Turns panel sizes, days and times into pixel positions and day numbers. The grid and the blocks
 * use the same real column and row sizes and round only the finished products, so rounding errors
 * do not add up across the panel. The date functions drop the time of day before they count.
 */
#include "workspace/calendar/calendar_layout.h"

#include "core/date_time_text.h"
#include "model/custom_period_item.h"
#include "model/day_count.h"

#include <QDate>
#include <algorithm>

namespace workspace {

namespace {

int Nearest(double value)
{
    return static_cast<int>(core::RoundHalfEven(value));
}

}  // namespace

TCalendarGrid::TCalendarGrid(QSize size)
    : columnWidth_((size.width() - 1) / 8.0)
    , rowHeight_((size.height() - 1) / 14.0)
{
}

int TCalendarGrid::X(double column) const
{
    return Nearest(column * columnWidth_);
}

int TCalendarGrid::Y(double row) const
{
    return Nearest(row * rowHeight_);
}

QRect TCalendarGrid::Cell(int column, int row) const
{
    // Both corners belong to a QRect, so neighbouring cells share the pixels of their common edge.
    return QRect(QPoint(X(column), Y(row)), QPoint(X(column + 1), Y(row + 1)));
}

QRect CalendarBlockRect(QSize panel, int day, const model::TCustomPeriodItem &period)
{
    const double height = panel.height() - 1;
    const double rowHeight = height / 14;
    const double perSecond = (height - 2 * rowHeight) / 86400;
    const double columnWidth = (panel.width() - 1) / 8.0;

    const int left = Nearest(columnWidth * (day + 1)) + 1;
    const int width = Nearest(columnWidth);
    int top;
    double blockHeight;
    if (period.TimeType() == 1) {
        const int start = model::SecondOfTheDay(period.StartTime());
        // On a panel 281 high a row is 20 and a day 240 pixels, so a start at 06:00 (second 21600)
        // gives 40 + 60 + 1 = 101.
        top = Nearest(2 * rowHeight + perSecond * start) + 1;
        blockHeight = perSecond * (model::SecondOfTheDay(period.StopTime()) - start);
    } else {
        top = Nearest(2 * rowHeight) + 1;
        blockHeight = 12 * rowHeight;
    }
    return QRect(left, top, width, std::max(0, Nearest(blockHeight)));
}

double CalendarWeekStart(double today)
{
    const double day = model::DayOf(today);
    // QDate counts Monday as 1 and Sunday as 7, so a Wednesday goes back 2 days and a Sunday 6.
    const double monday = day - (core::DaysToDate(day).dayOfWeek() - 1);
    return monday - 1;
}

int CalendarTodayColumn(double weekStart, double today)
{
    const double day = model::DayOf(today);
    if (day < weekStart || day > weekStart + 6)
        return 0;
    // Sunday's 7 becomes 0 and so column 1; Saturday's 6 becomes column 7.
    return core::DaysToDate(day).dayOfWeek() % 7 + 1;
}

}  // namespace workspace
