/*
 * Edits a PIS item through two plain text fields, reusing the general item fields FileName for the
 * style and InternalText for the parameter. Loading and saving copy the text unchanged in both
 * directions.
 */
#include "editors/kinds/media/pis_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "editors/controls/media_edit_controls.h"
#include "core/ui/named.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TPisPlayEditForm::TPisPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Pis, "PIS...")
{
    styleEdit_ = Named(new QLineEdit(this), "edt2");
    parameterEdit_ = Named(new QLineEdit(this), "edt3");
    Fields()->addRow(NewLabel(this, "Style:", "lbl2"), styleEdit_);
    Fields()->addRow(NewLabel(this, "Parameter:", "lbl3"), parameterEdit_);
    // Goes together with the empty WriteDefaultParameters of this class: if the menu entry is ever
    // offered, that method must be filled in too.
    HideSaveAsDefault();
    setMinimumSize(440, 220);
    FinishPlayItemForm();
}

void TPisPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    styleEdit_->setText(item.FileName());
    parameterEdit_->setText(item.InternalText());
}

void TPisPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(styleEdit_->text());
    item.SetInternalText(parameterEdit_->text());
}

}  // namespace editors
