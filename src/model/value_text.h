// Number texts of the project's XML forms, read and written in one fixed
// form: integers in decimal (a "$" prefix reads hexadecimal), day
// counts in the general float form of core::FloatToStr. A text that is not a
// number raises EConvertError with the platform's message.
#pragma once

#include <QString>

namespace model {

// "'abc' is not a valid integer value" for a text that is not a 32-bit integer.
int StrToInt(const QString &text);
// The same, but `defaultValue` instead of the error.
int StrToIntDef(const QString &text, int defaultValue);
// "'abc' is not a valid floating point value" for a text that is not a number.
double StrToFloat(const QString &text);

}  // namespace model
