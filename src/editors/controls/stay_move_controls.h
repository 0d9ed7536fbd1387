// The movement rows of the text dialogs: "Move Direction:" ("Stay", "Right
// to Left", "Left to Right", "Bottom to Top", "Top to Bottom": the item's
// MoveDirection 0 to 4), "Stay Time:" (a free time text, "  :  :  " at
// first: StayTime in seconds) and "Move Speed:" (1 to 100, ticks every 10:
// MoveSpeed). The stay time is enabled only for "Stay", the speed only for
// the other directions. Each dialog names the controls.
#pragma once

#include <QObject>

class QComboBox;
class QFormLayout;
class QSlider;

namespace core {
class TTimeEdit;
}

namespace editors {


class TStayMoveControls : public QObject {
    Q_OBJECT
public:
    struct TNames {
        const char *Direction;
        const char *StayTime;
        const char *Speed;
    };

    // Adds the three rows to the form.
    TStayMoveControls(QWidget *parent, QFormLayout *rows, const TNames &names);

    QComboBox *Direction() const { return direction_; }
    core::TTimeEdit *StayTime() const { return stayTime_; }
    QSlider *Speed() const { return speed_; }

    void Load(int direction, int stayTime, int speed);
    int DirectionValue() const;
    // Raises "\"<text>\" is not a valid time!" for a text that is no time.
    int StayTimeValue() const;
    int SpeedValue() const;
    void ApplyEnableRule();

private:
    QComboBox *direction_;
    core::TTimeEdit *stayTime_;
    QSlider *speed_;
    int loadedDirection_ = 0;
};

}  // namespace editors
