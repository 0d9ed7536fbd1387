// "PIS..." (kind 60): caption, the style (FileName) and the parameter
// (InternalText), all as typed. No defaults of the kind are read anywhere,
// so the Options menu does not offer "Save as Default Parameter".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QLineEdit;

namespace editors {

class TPisPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TPisPlayEditForm(QWidget *owner, model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &) const override {}

private:
    QLineEdit *styleEdit_;
    QLineEdit *parameterEdit_;
};

}  // namespace editors
