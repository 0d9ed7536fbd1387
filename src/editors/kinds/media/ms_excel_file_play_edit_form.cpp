/*
 * Adds a scale type to the shared office dialog. The constructor places that row ahead of the
 * common ones, and each of the three overrides handles the scale type itself and leaves the rest
 * to the office base class.
 */
#include "editors/kinds/media/ms_excel_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "editors/default_parameter_writer.h"
#include "editors/controls/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

TMSExcelFilePlayEditForm::TMSExcelFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TOfficeFilePlayEditForm(owner, window, model::TPlayItemType::MSExcelFile, "MS Excel File...",
                              "MS Excel File (*.xls;*.xlsx)|*.xls;*.xlsx|All Files|*.*", "cbo2", "cbo3")
{
    scaleTypeBox_ = NewListBox(this, {"No Scale", "Fit Width"}, "cbo1");
    Fields()->addRow(NewLabel(this, "Scale Type:", "lbl2"), scaleTypeBox_);
    // Called after the scale type row, since rows appear in the order they are added.
    AddOfficeRows();
    setMinimumSize(440, 249);
    FinishPlayItemForm();
}

void TMSExcelFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // This kind keeps its scale type in RepeatTimes: 1 selects "Fit Width", while 5 selects
    // nothing.
    const int scale = item.RepeatTimes();
    scaleTypeBox_->setCurrentIndex(scale == 0 || scale == 1 ? scale : -1);
    LoadOfficeValues(item);
}

void TMSExcelFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetRepeatTimes(scaleTypeBox_->currentIndex());
    SaveOfficeValues(item);
}

void TMSExcelFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // The default is named "ScaleType", although the item holds the same number in RepeatTimes.
    writer.Integer("ScaleType", scaleTypeBox_->currentIndex());
    WriteOfficeDefaults(writer);
}

}  // namespace editors
