// One block of the schedule calendar: a painted rectangle kept as data (the
// panel draws and hit-tests it), one per schedule period and day on which
// the period applies.
#pragma once

#include <QRect>
#include <QString>

namespace workspace {

struct TCalendarDrawItem {
    // 0 Sunday .. 6 Saturday.
    int Column = 0;
    QString Text;
    // The period's index within its schedule.
    int PeriodIndex = 0;
    bool Selected = false;
    // In panel pixels; may be empty (a period that stops before it starts).
    QRect Rect;
};

}  // namespace workspace
