// "Image File..." (kind 10): caption, file name (picture filter,
// "dynamic://" and "local://"), the entry effect (EntryEffect 0 to 23), its
// speed (EntrySpeed, a track bar 1 to 100), the scale type (AspectRatio 0 to
// 2, "No Scale" included) and a masked stay time (StayTime). Defaults:
// "EntryEffect", "EntrySpeed", "AspectRatio", "StayTime".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QSlider;

namespace core {
class TTimeEdit;
}

namespace editors {


class TImageFilePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TImageFilePlayEditForm(QWidget *owner, model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QComboBox *entryEffectBox_;
    QSlider *entrySpeedBar_;
    QComboBox *scaleTypeBox_;
    core::TTimeEdit *stayTimeEdit_;
};

}  // namespace editors
