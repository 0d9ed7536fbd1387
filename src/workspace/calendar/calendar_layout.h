// The schedule calendar's geometry: eight columns (the hour labels, then
// Sunday to Saturday) of width CW = (W - 1) / 8 and fourteen rows (the day
// names, the dates, then twelve two-hour bands) of height RH = (H - 1) / 14
// on a W x H panel. Coordinates are real numbers taken to the nearest
// integer, halves to the even neighbour, when used.
//
// A block of day column d (0 Sunday .. 6 Saturday) spans x from
// nearest(CW (d + 1)) + 1 for nearest(CW) pixels; a timed period from
// nearest(2 RH + S start) + 1 for nearest(S (stop - start)) pixels (S =
// (H - 1 - 2 RH) / 86400 per second of the day), an all-day one from
// nearest(2 RH) + 1 for nearest(12 RH). A stop before the start gives no
// height.
#pragma once

#include <QRect>
#include <QSize>

namespace model {
class TCustomPeriodItem;
}

namespace workspace {

class TCalendarGrid {
public:
    explicit TCalendarGrid(QSize size);

    double RowHeight() const { return rowHeight_; }
    // nearest(column CW), nearest(row RH).
    int X(double column) const;
    int Y(double row) const;
    // The cell from the start of its column and row to the start of the next.
    QRect Cell(int column, int row) const;

private:
    double columnWidth_;
    double rowHeight_;
};

QRect CalendarBlockRect(QSize panel, int day, const model::TCustomPeriodItem &period);

// The Sunday before the Monday of the week (Monday to Sunday) that holds
// `today`: on a Sunday, the Sunday a week before.
double CalendarWeekStart(double today);

// The grid column (1 Sunday .. 7 Saturday) of `today` when it lies within
// the seven days from `weekStart`, else 0.
int CalendarTodayColumn(double weekStart, double today);

}  // namespace workspace
