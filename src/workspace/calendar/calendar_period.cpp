/*
 * Decides whether a schedule period falls on a given day and what its calendar block says.
 * PeriodAppliesOn tests the date range first and the weekday or day-of-month filter after it,
 * while CalendarPeriodText goes by the time type alone.
 */
#include "workspace/calendar/calendar_period.h"

#include "core/date_time_text.h"
#include "model/custom_period_item.h"
#include "model/day_count.h"
#include "platform/translator.h"
#include "workspace/periods/period_range_text.h"

#include <QDate>

namespace workspace {

namespace {

// Whole entries are compared, with surrounding spaces ignored: "1, 3" holds 3, but "13" does not.
// An empty list matches nothing.
bool Listed(const QString &list, int number)
{
    const QString wanted = QString::number(number);
    for (QStringView entry : QStringView(list).split(u','))
        if (entry.trimmed() == wanted)
            return true;
    return false;
}

}  // namespace

bool PeriodAppliesOn(const model::TCustomPeriodItem &period, double date)
{
    const double day = model::DayOf(date);
    const bool inRange = period.DateType() == 0 ||
                         (period.DateType() == 1 && model::DayOf(period.StartDate()) <= day &&
                          day <= model::DayOf(period.StopDate()));
    if (!inRange)
        return false;
    // An unknown filter type hides the period instead of showing it daily.
    switch (period.DateFilterType()) {
    case 0:
        return true;
    case 1:
        return Listed(period.DateFilterWeek(), core::DaysToDate(day).dayOfWeek());
    case 2:
        return Listed(period.DateFilterMonth(), core::DaysToDate(day).day());
    default:
        return false;
    }
}

QString CalendarPeriodText(const model::TCustomPeriodItem &period, const platform::TTranslator &translator)
{
    if (period.TimeType() != 1)
        return translator.Lookup(QStringLiteral("AllDay"), QStringLiteral("All Day"));
    return PeriodTimeRangeText(period);
}

}  // namespace workspace
