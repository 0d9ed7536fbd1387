/*
 * Splits a day count: 2.75 gives day 2 and second 64800, milliseconds dropped.
 */
#include "model/day_count.h"

#include "core/date_time_text.h"

#include <QTime>
#include <cmath>

namespace model {

double DayOf(double dateTime)
{
    return std::trunc(dateTime);
}

int SecondOfTheDay(double dateTime)
{
    return core::DaysToTime(dateTime).msecsSinceStartOfDay() / 1000;
}

}  // namespace model
