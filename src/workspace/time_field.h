// The edit field of a duration as hours, minutes and seconds ("01:30:00"):
// two digits each, with room for a third hour digit so that 100 hours and
// more come back unchanged. Shorter hours are shown behind a blank.
// Seconds() reads the text with TTimeUtility and raises its
// TimeUtilityException ("\"%s\" is not a valid time!") for a text that is
// not a time.
#pragma once

#include <QLineEdit>

namespace workspace {

class TTimeField : public QLineEdit {
    Q_OBJECT
public:
    explicit TTimeField(QWidget *parent = nullptr);

    void SetSeconds(int seconds);
    int Seconds() const;
};

}  // namespace workspace
