// The time field of the forms: a duration in whole seconds as hours, minutes
// and seconds ("01:30:00"), read with TTimeUtility::StrToSeconds.
//
// Masked: two hour digits (the first may be left blank), two minute and two
// second digits, "_" on the places not typed yet. A time below 100 hours
// shows as its eight characters; a longer one gets as many hour places as it
// has digits, so that showing a time never changes it, and the next time
// below 100 hours brings the two places back. A text with a place left open
// (other than the first hour digit) is no time yet.
// Free: any text, as typed ("90", "1:30" and "0:01:30" all read 90 seconds).
//
// Seconds() raises TimeUtilityException ("\"<text>\" is not a valid time!")
// for a text that is no time; the text in the message shows the open places
// as blanks ("  :  :  " for an empty masked field).
#pragma once

#include <QLineEdit>

namespace core {

class TTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class TKind { Masked, Free };

    explicit TTimeEdit(TKind kind, QWidget *parent = nullptr);

    void SetSeconds(int seconds);
    int Seconds() const;
    // The text StrToSeconds reads: the open places of the mask as blanks.
    QString TimeText() const;

private:
    TKind kind_;
};

}  // namespace core
