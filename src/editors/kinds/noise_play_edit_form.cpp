/*
 * Shows font rows and one masked stay-time field, copies both from the item on load and back on
 * save, and offers the same values as defaults.
 */
#include "editors/kinds/noise_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/text_font_rows.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TNoisePlayEditForm::TNoisePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Noise, "Noise...")
{
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), stayTimeEdit_);
    FinishPlayItemForm();
}

// Kept out of the header, where TTextFontRows is only declared; deleting font_ through
// std::unique_ptr needs the complete type.
TNoisePlayEditForm::~TNoisePlayEditForm() = default;

void TNoisePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    font_->LoadItem(item);
    stayTimeEdit_->SetSeconds(item.StayTime());
}

void TNoisePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    font_->SaveItem(item);
    // The edit works in whole seconds both ways, matching SetSeconds in LoadKindValues.
    item.SetStayTime(stayTimeEdit_->Seconds());
}

void TNoisePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
