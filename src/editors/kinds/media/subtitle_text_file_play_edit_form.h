// "Subtitle Text File..." (kind 20): the text source of the text-file
// dialog (TTextSourcePlayEditForm), font, size (1 to 200), colour, outline,
// the move direction (MoveDirection 0 to 4), move speed, a masked stay
// time, the display lines (EntrySpeed, a whole number), the play type
// ("Repeat Times" PlayTimeType 0 with RepeatTimes 1 to 99, "Play Time" 1
// with PlayTime as free text) and a background of two colours or a picture.
//
// The stay time takes input for "Stay", "Bottom to Top" and "Top to Bottom",
// the display lines for the last two. The user's choice of "Stay" turns the
// play type to "Play Time", and "Repeat Times" cannot be chosen with
// "Stay"; loading applies neither rule. Disabled and hidden values are
// saved too. Defaults: "FontName", "FontSize", "FontColor", "ShowOutline",
// "OutlineColor", "MoveDirection", "StayTime", "DisplayLineNumber",
// "MoveSpeed", "PlayTimeType", "RepeatTimes", "PlayTime", "BackgroundMode",
// "BackgroundColor1", "BackgroundColor2", "BackgroundImage".
#pragma once

#include "editors/controls/media_edit_controls.h"
#include "editors/kinds/media/text_source_play_edit_form.h"

class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace core {
class TColorBox;
class TTimeEdit;
}

namespace editors {

class TBackgroundPanels;
class TFontNameBox;
class TRepeatOrPlayTimePanels;

class TSubtitleTextFilePlayEditForm : public TTextSourcePlayEditForm {
    Q_OBJECT
public:
    TSubtitleTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window);

    void cbo4Change();
    void cbo5Change();

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    void ApplyEnabling();
    // Raises the conversion error for a text that is no whole number.
    int DisplayLines() const;

    TFontNameBox *fontNameBox_;
    QSpinBox *fontSizeEdit_;
    core::TColorBox *fontColorBox_;
    TOutlineRow outline_;
    QComboBox *moveDirectionBox_;
    QSlider *moveSpeedBar_;
    core::TTimeEdit *stayTimeEdit_;
    QLineEdit *displayLinesEdit_;
    TRepeatOrPlayTimePanels *play_;
    TBackgroundPanels *background_;
};

}  // namespace editors
