#include "editors/kinds/media/pis_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "editors/controls/media_edit_controls.h"
#include "model/play_item.h"
#include "workspace/form_controls.h"

namespace editors {

using workspace::Named;

TPisPlayEditForm::TPisPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Pis, "PIS...")
{
    edt2 = Named(new QLineEdit(this), "edt2");
    edt3 = Named(new QLineEdit(this), "edt3");
    Fields()->addRow(NewLabel(this, "Style:", "lbl2"), edt2);
    Fields()->addRow(NewLabel(this, "Parameter:", "lbl3"), edt3);
    HideSaveAsDefault();
    setMinimumSize(440, 220);
    FinishPlayItemForm();
}

void TPisPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    edt2->setText(item.FileName());
    edt3->setText(item.InternalText());
}

void TPisPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(edt2->text());
    item.SetInternalText(edt3->text());
}

}  // namespace editors
