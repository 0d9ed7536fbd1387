// "Text File..." (kind 15): caption, the text source (file or typed, see
// TTextSourcePlayEditForm), font name, size (1 to 200) and colour, outline
// switch and colour, the movement ("Stay" code 0 or "Bottom to Top" code 3;
// any other stored code loads as "Stay"), move speed, alignment (Align), a
// masked stay time, and the background: a colour (BackgroundColor1) or a
// picture (BackgroundImage). Defaults: "FontName", "FontSize", "FontColor",
// "ShowOutline", "OutlineColor", "MoveDirection", "MoveSpeed", "Align",
// "StayTime", "BackgroundMode", "BackgroundColor", "BackgroundImage".
#pragma once

#include "editors/controls/media_edit_controls.h"
#include "editors/kinds/media/text_source_play_edit_form.h"

class QComboBox;
class QSlider;
class QSpinBox;

namespace core {
class TColorBox;
class TTimeEdit;
}

namespace editors {

class TBackgroundPanels;
class TFontNameBox;

class TTextFilePlayEditForm : public TTextSourcePlayEditForm {
    Q_OBJECT
public:
    TTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    std::uint8_t MoveDirectionCode() const;

    TFontNameBox *fontNameBox_;
    QSpinBox *fontSizeEdit_;
    core::TColorBox *fontColorBox_;
    TOutlineRow outline_;
    QComboBox *moveDirectionBox_;
    QSlider *moveSpeedBar_;
    QComboBox *alignBox_;
    core::TTimeEdit *stayTimeEdit_;
    TBackgroundPanels *background_;
};

}  // namespace editors
