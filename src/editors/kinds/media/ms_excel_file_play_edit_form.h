// "MS Excel File..." (kind 19): the office dialog with the Excel filter and
// the scale type first (cbo1 "No Scale", "Fit Width": RepeatTimes 0, 1; any
// other stored value chooses no entry and saves -1); the colour box is cbo2
// and the direction list cbo3. Defaults: "ScaleType", then those of the
// office dialog.
#pragma once

#include "editors/kinds/media/office_file_play_edit_form.h"

class QComboBox;

namespace editors {

class TMSExcelFilePlayEditForm : public TOfficeFilePlayEditForm {
    Q_OBJECT
public:
    TMSExcelFilePlayEditForm(QWidget *owner, model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QComboBox *scaleTypeBox_;
};

}  // namespace editors
