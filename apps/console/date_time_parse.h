// The console's date and time texts, read in the process's date and time
// forms. Both raise model::EConvertError with the platform's message.
#pragma once

#include <QString>

namespace console {

// "yyyy-mm-dd", split at the first and the second "-", as a day count. A part
// that is no number gives "'x' is not a valid integer value"; a day that does
// not exist gives "Invalid argument to date encode".
double ParseDate(const QString &Text);

// A date and time text in the process's formats (core::kShortDateFormat and
// core::kLongTimeFormat): "hh:nn[:ss]" for a time of day, "yyyy/mm/dd" for a
// day, or both separated by a space; a day count. Anything else gives
// "'x' is not a valid date and time".
double StrToDateTime(const QString &Text);

}  // namespace console
