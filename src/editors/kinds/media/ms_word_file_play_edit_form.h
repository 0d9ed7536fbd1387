// "MS Word File..." (kind 18): the office dialog with the Word filter; the
// colour box is cbo1 and the direction list cbo2. Defaults:
// "BackgroundColor", "MoveDirection", "StayTime", "MoveSpeed".
#pragma once

#include "editors/kinds/media/office_file_play_edit_form.h"

namespace editors {

class TMSWordFilePlayEditForm : public TOfficeFilePlayEditForm {
    Q_OBJECT
public:
    TMSWordFilePlayEditForm(QWidget *owner, model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override { LoadOfficeValues(item); }
    void SaveKindValues(model::TPlayItem &item) const override { SaveOfficeValues(item); }
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override { WriteOfficeDefaults(writer); }
};

}  // namespace editors
