/*
 * Joins the two ends of a period into one line of text. Both public functions hand Range a format
 * and two values, so the date and the time text differ in nothing but those.
 */
#include "workspace/periods/period_range_text.h"

#include "core/date_time_text.h"
#include "model/custom_period_item.h"

namespace workspace {

namespace {

QString Range(const char *format, double start, double stop)
{
    const QString pattern = QString::fromLatin1(format);
    return core::FormatDateTime(pattern, start) + QStringLiteral(" - ") + core::FormatDateTime(pattern, stop);
}

}  // namespace

QString PeriodDateRangeText(const model::TCustomPeriodItem &period)
{
    return Range(core::kShortDateFormat, period.StartDate(), period.StopDate());
}

QString PeriodTimeRangeText(const model::TCustomPeriodItem &period)
{
    return Range(core::kLongTimeFormat, period.StartTime(), period.StopTime());
}

}  // namespace workspace
