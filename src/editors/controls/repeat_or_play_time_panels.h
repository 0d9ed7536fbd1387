// How long a moving text plays: the list "Play:" with "Repeat Times" and
// "Play Time" (PlayTimeType 0 or 1), the panel of the repeat count with its
// up-down, 1 to 99 (RepeatTimes), shown for "Repeat Times", and the panel of
// the free time field, starting as "  :  :  " (PlayTime, read as hours,
// minutes and seconds), shown for "Play Time". Hidden values are kept and
// read like the shown ones; a stored type other than 1 loads as "Repeat
// Times". OnModeChange follows the user's choices after
// the panels were updated.
#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QFormLayout;
class QSpinBox;
class QWidget;

namespace core {
class TTimeEdit;
}

namespace model {
class TPlayItem;
}

namespace editors {

class TDefaultParameterWriter;

class TRepeatOrPlayTimePanels : public QObject {
    Q_OBJECT
public:
    struct TNames {
        const char *Mode;
        const char *RepeatPanel;
        const char *Repeat;
        const char *TimePanel;
        const char *Time;
        const char *Label = "lblPlay";
    };

    // Adds the row "Play:" to the layout.
    TRepeatOrPlayTimePanels(QWidget *parent, QFormLayout *layout, const TNames &names);

    std::function<void()> OnModeChange;

    void Load(int playTimeType, int repeatTimes, int playTime);
    int PlayTimeType() const;
    void SetPlayTimeType(int playTimeType);
    int RepeatTimes() const;
    // Raises the time error of a text that is no time.
    int PlayTime() const;

    // The item's PlayTimeType, RepeatTimes and PlayTime, under the same
    // keys among the defaults.
    void LoadItem(const model::TPlayItem &item);
    void SaveItem(model::TPlayItem &item) const;
    void WriteDefaults(TDefaultParameterWriter &writer) const;

    QComboBox *ModeBox() const { return mode_; }
    QWidget *RepeatPanel() const { return repeatPanel_; }
    QWidget *TimePanel() const { return timePanel_; }

private:
    void ShowPanels();

    QComboBox *mode_;
    QWidget *repeatPanel_;
    QSpinBox *repeat_;
    QWidget *timePanel_;
    core::TTimeEdit *time_;
};

}  // namespace editors
