// "Video Stream..." (kind 3): caption, the stream address as typed
// (FileName, "URL:"), aspect ratio (AspectRatio 0, 1) and a masked stay
// time (StayTime). Typing the address makes the caption its first 50
// characters, except while loading. Defaults: "url", "AspectRatio",
// "StayTime".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QLineEdit;

namespace core {
class TTimeEdit;
}

namespace editors {


class TVideoStreamPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TVideoStreamPlayEditForm(QWidget *owner, model::TWindowItem *window);

    void edt2Change();

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QLineEdit *urlEdit_;
    QComboBox *aspectRatioBox_;
    core::TTimeEdit *stayTimeEdit_;
};

}  // namespace editors
