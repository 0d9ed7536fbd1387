// TSensorPlayEditForm, "Sensor...", the dialog of the sensor-readings item
// (kind 30): caption, "Text:" (InternalText, the text with the readings'
// placeholders, stored unchanged), font, "Show Outline of Text." and
// "Outline Color:", "Stay Time:" and "Temperature Calibrate:", an integer
// kept in EntrySpeed (a text that is no integer keeps the dialog open with
// the conversion error). Defaults: FontName, FontSize, FontColor,
// ShowOutline, OutlineColor, StayTime.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/controls/media_edit_controls.h"

class QPlainTextEdit;

namespace core {
class TTimeEdit;
}

namespace editors {

class TTextFontRows;

class TSensorPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TSensorPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TSensorPlayEditForm() override;

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    QPlainTextEdit *textMemo_;
    std::unique_ptr<TTextFontRows> font_;
    TOutlineRow outline_;
    core::TTimeEdit *stayTimeEdit_;
    QLineEdit *calibrateEdit_;
};

}  // namespace editors
