/*
 * Edits a still picture item: its file, how it enters, how it is scaled and how long it stays. The
 * two lists work by position, so the index of an entry is the number kept in the item and in the
 * defaults. LoadKindValues, SaveKindValues and WriteDefaultParameters therefore all depend on the
 * order in which the constructor fills the lists.
 */
#include "editors/kinds/media/image_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "model/entry_effects.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TImageFilePlayEditForm::TImageFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::ImageFile, "Image File...")
{
    AddFileNameField("Image(*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|All Files|*.*",
                     TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    entryEffectBox_ = NewListBox(this, model::EntryEffectNames(), "cbo1");
    entrySpeedBar_ = NewSpeedBar(this, "trk1");
    // "No Scale" is appended to the shared aspect ratio entries 0 and 1 and so becomes index 2.
    // Putting it anywhere else would change the meaning of values already stored.
    scaleTypeBox_ = NewListBox(this, kAspectRatioItems + QStringList{"No Scale"}, "cbo2");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt2");
    Fields()->addRow(NewLabel(this, "Entry Effect:", "lbl2"), entryEffectBox_);
    Fields()->addRow(NewLabel(this, "Speed:", "lbl3"), entrySpeedBar_);
    Fields()->addRow(NewLabel(this, "Scale Type:", "lbl4"), scaleTypeBox_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl5"), stayTimeEdit_);
    setMinimumSize(431, 206);
    FinishPlayItemForm();
}

void TImageFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    entryEffectBox_->setCurrentIndex(item.EntryEffect());
    // The slider clamps to its range of 1 to 100: a stored speed of 120 shows as 100 and is saved
    // as 100.
    entrySpeedBar_->setValue(item.EntrySpeed());
    scaleTypeBox_->setCurrentIndex(item.AspectRatio());
    stayTimeEdit_->SetSeconds(item.StayTime());
}

void TImageFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // A list without a chosen entry has index -1, which the cast to eight bits turns into 255.
    // Loading 255 is beyond the end of the list and again chooses no entry.
    item.SetEntryEffect(std::uint8_t(entryEffectBox_->currentIndex()));
    item.SetEntrySpeed(entrySpeedBar_->value());
    item.SetAspectRatio(std::uint8_t(scaleTypeBox_->currentIndex()));
    item.SetStayTime(stayTimeEdit_->Seconds());
}

void TImageFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("EntryEffect", entryEffectBox_->currentIndex());
    writer.Integer("EntrySpeed", entrySpeedBar_->value());
    writer.Integer("AspectRatio", scaleTypeBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
