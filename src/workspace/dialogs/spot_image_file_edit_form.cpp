/*
 * Adds an entry effect, its speed and a stay time to the shared spot dialog for picture files. The
 * constructor adds the rows in display order and ends with the base's finishing call; the load and
 * save methods then carry the values between these widgets and the spot. A picture has no length
 * of its own, so a new file name changes none of them.
 */
#include "workspace/dialogs/spot_image_file_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "model/entry_effects.h"
#include "model/spot_item.h"

namespace workspace {

using core::Named;

TSpotImageFileEditForm::TSpotImageFileEditForm(QWidget *owner)
    : TSpotFileEditForm(owner, "Image File Spot...",
                        "Image Files (*.jpg;*.jpeg;*.bmp;*.png;*.tif;*.tiff)|*.jpg;*.jpeg;*.bmp;*.png;*.tif;*.tiff|"
                        "All Files (*.*)|*.*")
{
    AddAspectRatioRow();
    entryEffect_ = Named(new QComboBox(this), "cbo2");
    entryEffect_->addItems(model::EntryEffectNames());
    Fields()->addRow(Named(new QLabel("Entry Effect:", this), "lbl7"), entryEffect_);
    entrySpeed_ = Named(new QSlider(Qt::Horizontal, this), "trb1");
    entrySpeed_->setRange(1, 100);
    entrySpeed_->setTickInterval(10);
    entrySpeed_->setTickPosition(QSlider::TicksBelow);
    Fields()->addRow(Named(new QLabel("Speed:", this), "lbl8"), entrySpeed_);
    stayTime_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lbl6"), stayTime_);
    AddRepeatTimesRow();
    FinishSpotForm();
}

void TSpotImageFileEditForm::LoadKindValues(const model::TSpotItem &spot)
{
    // A number outside the list selects nothing: with 10 names, 9 is selected but 10 gives -1,
    // which SaveKindValues writes as 0.
    entryEffect_->setCurrentIndex(
        spot.EntryEffect() >= 0 && spot.EntryEffect() < entryEffect_->count() ? spot.EntryEffect() : -1);
    // The slider clamps to its range, so a stored 0 shows as 1 and is saved as 1.
    entrySpeed_->setValue(spot.EntrySpeed());
    // Whole seconds: 12500 ms load as 12 and go back as 12000.
    stayTime_->SetSeconds(spot.StayTime() / 1000);
}

void TSpotImageFileEditForm::SaveKindValues(model::TSpotItem &spot) const
{
    spot.SetAspectRatio(static_cast<std::uint8_t>(qMax(aspectRatio_->currentIndex(), 0)));
    spot.SetEntryEffect(qMax(entryEffect_->currentIndex(), 0));
    spot.SetEntrySpeed(entrySpeed_->value());
    spot.SetStayTime(stayTime_->Seconds() * 1000);
    spot.SetRepeatTimes(repeatTimes_->value());
}

void TSpotImageFileEditForm::CheckFields() { stayTime_->Seconds(); }

bool ExecuteSpotImageFileEditForm(QWidget *owner, model::TSpotItem *spot)
{
    return ExecuteSpotFileEditForm<TSpotImageFileEditForm>(owner, spot);
}

}  // namespace workspace
