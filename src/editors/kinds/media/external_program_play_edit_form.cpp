/*
 * Fills and reads back three fields of a play item: the program goes to FileName, its parameter to
 * InternalText and the stay time to StayTime. The constructor builds the rows, LoadKindValues and
 * SaveKindValues mirror each other field by field, and WriteDefaultParameters hands on the stay
 * time alone.
 */
#include "editors/kinds/media/external_program_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TExternalProgramPlayEditForm::TExternalProgramPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::ExternalProgram, "External Program...")
{
    programEdit_ = Named(new QLineEdit(this), "edt2");
    parameterEdit_ = Named(new QLineEdit(this), "edt3");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(NewLabel(this, "Program:", "lbl2"), programEdit_);
    Fields()->addRow(NewLabel(this, "Parameter:", "lbl3"), parameterEdit_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl4"), stayTimeEdit_);
    setMinimumSize(440, 220);
    // Comes after the rows and the size, so that the base class finishes a form that is already
    // complete.
    FinishPlayItemForm();
}

void TExternalProgramPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    programEdit_->setText(item.FileName());
    parameterEdit_->setText(item.InternalText());
    stayTimeEdit_->SetSeconds(item.StayTime());
}

void TExternalProgramPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(programEdit_->text());
    item.SetInternalText(parameterEdit_->text());
    item.SetStayTime(stayTimeEdit_->Seconds());
}

void TExternalProgramPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // The program and its parameter belong to the one item being edited, so they are left out of
    // the defaults.
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
