/*
 * Edits a PIS item through two text fields that are loaded and saved without any check of their
 * content.
 */
#include "editors/pis_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/named.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TPisPlayEditForm::TPisPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Pis, "PIS...")
{
    // Despite their labels, Style is kept in the item's file name and Parameter in its internal
    // text.
    edt2 = Named(new QLineEdit(this), "edt2");
    edt3 = Named(new QLineEdit(this), "edt3");
    Fields()->addRow(NewLabel(this, "Style:", "lbl2"), edt2);
    Fields()->addRow(NewLabel(this, "Parameter:", "lbl3"), edt3);
    HideSaveAsDefault();
    setMinimumSize(440, 220);
    // Called last, once both rows exist and the minimum size is set.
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
