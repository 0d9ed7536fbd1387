/*
 * Edits how a still image is shown: entry effect, its speed, scaling and stay time. The list boxes
 * store positions, not names, so an item's number is directly the index of the chosen entry. Load,
 * save and default writing cover the same four values, and a new field has to be added to all
 * three.
 */
#include "editors/image_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/file_name_edit_form.h"
#include "editors/media_edit_controls.h"
#include "model/entry_effects.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TImageFilePlayEditForm::TImageFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::ImageFile, "Image File...")
{
    AddFileNameField("Image(*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|All Files|*.*",
                     TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    // The stored effect number is the position in EntryEffectNames, so reordering that list would
    // change what saved items show.
    cbo1 = NewListBox(this, model::EntryEffectNames(), "cbo1");
    trk1 = NewSpeedBar(this, "trk1");
    // "No Scale" is appended after the shared entries, so their numbers stay the same as in the
    // other forms that use kAspectRatioItems for the same property.
    cbo2 = NewListBox(this, kAspectRatioItems + QStringList{"No Scale"}, "cbo2");
    edt2 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt2");
    Fields()->addRow(NewLabel(this, "Entry Effect:", "lbl2"), cbo1);
    Fields()->addRow(NewLabel(this, "Speed:", "lbl3"), trk1);
    Fields()->addRow(NewLabel(this, "Scale Type:", "lbl4"), cbo2);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl5"), edt2);
    setMinimumSize(431, 206);
    FinishPlayItemForm();
}

void TImageFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    cbo1->setCurrentIndex(item.EntryEffect());
    trk1->setValue(item.EntrySpeed());
    cbo2->setCurrentIndex(item.AspectRatio());
    edt2->SetSeconds(item.StayTime());
}

void TImageFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // The item keeps effect and aspect ratio as 8-bit numbers, hence the explicit narrowing from
    // the int index.
    item.SetEntryEffect(std::uint8_t(cbo1->currentIndex()));
    item.SetEntrySpeed(trk1->value());
    item.SetAspectRatio(std::uint8_t(cbo2->currentIndex()));
    item.SetStayTime(edt2->Seconds());
}

void TImageFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // Defaults are written as plain int indexes, without the narrowing that SaveKindValues does
    // for the item.
    writer.Integer("EntryEffect", cbo1->currentIndex());
    writer.Integer("EntrySpeed", trk1->value());
    writer.Integer("AspectRatio", cbo2->currentIndex());
    writer.Integer("StayTime", edt2->Seconds());
}

}  // namespace editors
