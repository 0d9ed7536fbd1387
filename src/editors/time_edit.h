// The time fields of the edit dialogs, hours, minutes and seconds read with
// core::TTimeUtility::StrToSeconds, which raises its "\"<text>\" is not a
// valid time!" for a text that is no time.
//
// Masked: one or two hour digits (and room for a third, so 100 hours and
// more come back unchanged), two minute and two second digits, all required
// but the first hour digits; an empty field reads "  :  :  " and fails.
// Free: any text ("90", "1:30" and "0:01:30" all read 90 seconds), as typed.
#pragma once

#include <QLineEdit>

namespace editors {

class TTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class TKind { Masked, Free };

    explicit TTimeEdit(TKind kind, QWidget *parent = nullptr);

    void SetSeconds(int seconds);
    int Seconds() const;
    // The text StrToSeconds reads: unfilled places of the mask as blanks.
    QString TimeText() const;

private:
    TKind kind_;
};

}  // namespace editors
