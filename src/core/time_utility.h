// A duration in whole seconds and its clock text "hh:nn:ss", as the edit
// dialogs show and read play and stay times.
//
// SecondsToStr writes hours (not limited to 24), minutes and seconds, two digits
// each, joined by ":": 3725 -> "01:02:05". Hours of 100 or more are written in
// full ("100:00:00"), so a dialog that shows a time and reads it back keeps it.
// StrToSeconds reads "s", "m:s" or "h:m:s"; blanks around the parts are
// skipped, each part is a decimal integer (a leading "-" and the "$"
// hexadecimal prefix are accepted) with no upper limit of its own ("1:75" is
// 135). Anything else, and a total outside the 32-bit range, raises
// TimeUtilityException: "\"<text>\" is not a valid time!".
#pragma once

#include <QString>

#include "platform/exception.h"

namespace core {

class TimeUtilityException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TTimeUtility {
public:
    TTimeUtility() = default;
    explicit TTimeUtility(int seconds) : seconds_(seconds) {}

    int Seconds() const { return seconds_; }
    void SetSeconds(int seconds) { seconds_ = seconds; }

    static QString SecondsToStr(int seconds);
    static int StrToSeconds(const QString &text);

private:
    int seconds_ = 0;
};

}  // namespace core
