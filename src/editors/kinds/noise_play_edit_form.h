// TNoisePlayEditForm, "Noise...", the dialog of the noise-level item
// (kind 31): caption, font (FontName, FontSize, FontColor) and "Stay Time:"
// (StayTime). It has no outline controls: the item's ShowOutline and
// OutlineColor stay as they were. Defaults: FontName, FontSize, FontColor,
// StayTime.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"

namespace core {
class TTimeEdit;
}

namespace editors {

class TTextFontRows;

class TNoisePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TNoisePlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TNoisePlayEditForm() override;

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    std::unique_ptr<TTextFontRows> font_;
    core::TTimeEdit *stayTimeEdit_;
};

}  // namespace editors
