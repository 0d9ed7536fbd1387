/*
 * Maps three input rows onto a play item: the program goes to its file name, the parameter to its
 * internal text, and the stay time to its stay time in seconds. LoadKindValues and SaveKindValues
 * are mirror images and must stay so, or a value would change place on a round trip.
 */
#include "editors/external_program_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TExternalProgramPlayEditForm::TExternalProgramPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::ExternalProgram, "External Program...")
{
    edt2 = Named(new QLineEdit(this), "edt2");
    edt3 = Named(new QLineEdit(this), "edt3");
    edt4 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(NewLabel(this, "Program:", "lbl2"), edt2);
    Fields()->addRow(NewLabel(this, "Parameter:", "lbl3"), edt3);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl4"), edt4);
    setMinimumSize(440, 220);
    FinishPlayItemForm();
}

void TExternalProgramPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    edt2->setText(item.FileName());
    // InternalText is a general slot whose meaning depends on the item type: here it is the bare
    // parameter text, with no keys around it.
    edt3->setText(item.InternalText());
    edt4->SetSeconds(item.StayTime());
}

void TExternalProgramPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(edt2->text());
    item.SetInternalText(edt3->text());
    item.SetStayTime(edt4->Seconds());
}

void TExternalProgramPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // Program and parameter are not written as defaults; the stay time is the one value passed on
    // from here.
    writer.Integer("StayTime", edt4->Seconds());
}

}  // namespace editors
