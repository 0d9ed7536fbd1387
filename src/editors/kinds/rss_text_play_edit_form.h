// TRSSTextPlayEditForm, "RSS Text...", the dialog of the RSS text item
// (kind 22). It contacts no server: "URL:" (FileName) is stored as typed,
// and while not loading each change of it makes the caption its first 50
// characters. Font; "Move Direction:" with "Stay", "Right to Left" and
// "Bottom to Top" (MoveDirection 0, 1 and 3; any other stored direction
// loads as "Stay"); "Stay Time:" (StayTime), shown only for "Stay"; "Move
// Speed:" 1 to 100 (MoveSpeed); the play mode (PlayTimeType, RepeatTimes,
// PlayTime); the background with two colours.
//
// "Stay" forces the play mode to "Play Time" when chosen, and keeps it
// there while chosen; loading applies the panels but forces nothing.
// Defaults: FontName, FontSize, FontColor, MoveDirection, StayTime,
// MoveSpeed, PlayTimeType, RepeatTimes, PlayTime, BackgroundMode,
// BackgroundColor1, BackgroundColor2, BackgroundImage.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QLabel;
class QSlider;

namespace core {
class TTimeEdit;
}

namespace editors {

class TBackgroundPanels;
class TRepeatOrPlayTimePanels;
class TTextFontRows;

class TRSSTextPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TRSSTextPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TRSSTextPlayEditForm() override;

    // The stored code of the chosen direction: 0, 1 or 3.
    int MoveDirectionCode() const;

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    void MoveDirectionChange();
    void PlayModeChange();
    bool StayChosen() const;

    QLineEdit *urlEdit_;
    std::unique_ptr<TTextFontRows> font_;
    QComboBox *moveDirectionBox_;
    QLabel *stayTimeLabel_;
    core::TTimeEdit *stayTimeEdit_;
    QSlider *moveSpeedBar_;
    TRepeatOrPlayTimePanels *play_;
    TBackgroundPanels *background_;
};

}  // namespace editors
