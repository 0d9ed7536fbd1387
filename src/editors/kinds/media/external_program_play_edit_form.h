// "External Program..." (kind 50): caption, the program as typed
// (FileName), its parameter (InternalText) and a masked stay time
// (StayTime). The program field leaves the caption alone. Defaults:
// "StayTime".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QLineEdit;

namespace core {
class TTimeEdit;
}

namespace editors {


class TExternalProgramPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TExternalProgramPlayEditForm(QWidget *owner, model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QLineEdit *programEdit_;
    QLineEdit *parameterEdit_;
    core::TTimeEdit *stayTimeEdit_;
};

}  // namespace editors
