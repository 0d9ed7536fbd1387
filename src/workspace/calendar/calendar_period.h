// How the schedule calendar reads a schedule period for one day.
//
// A period applies on a date when its date type is 0 (forever) or 1 with the
// date within StartDate..StopDate (days compared without time), and then its
// filter type is 0 (every day), 1 with the date's weekday number (1 Monday
// .. 7 Sunday) in the comma-separated DateFilterWeek, or 2 with the day of
// the month in DateFilterMonth (list entries compared as decimal texts).
//
// A block's text is the time range in the long time format ("08:00:00 -
// 17:00:00") for time type 1, else the all-day text (key "AllDay"). This is
// the calendar's own form; the project tree writes periods differently.
#pragma once

#include <QString>

namespace platform {
class TTranslator;
}

namespace model {
class TCustomPeriodItem;
}

namespace workspace {

// `date`: a day count; its time of day is ignored.
bool PeriodAppliesOn(const model::TCustomPeriodItem &period, double date);

QString CalendarPeriodText(const model::TCustomPeriodItem &period, const platform::TTranslator &translator);

}  // namespace workspace
