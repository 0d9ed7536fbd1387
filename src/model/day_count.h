// Day and second-of-the-day parts of date-time day counts, as the period
// tests compare them: dates by their day, times by their whole second.
#pragma once

namespace model {

// The day of a date-time value (its integer part, towards zero).
double DayOf(double dateTime);
// The second of the day, 0 to 86399, of a date-time value's time.
int SecondOfTheDay(double dateTime);

}  // namespace model
