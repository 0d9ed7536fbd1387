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
    cbo2 = Named(new QComboBox(this), "cbo2");
    cbo2->addItems(model::EntryEffectNames());
    Fields()->addRow(Named(new QLabel("Entry Effect:", this), "lbl7"), cbo2);
    trb1 = Named(new QSlider(Qt::Horizontal, this), "trb1");
    trb1->setRange(1, 100);
    trb1->setTickInterval(10);
    trb1->setTickPosition(QSlider::TicksBelow);
    Fields()->addRow(Named(new QLabel("Speed:", this), "lbl8"), trb1);
    edt4 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lbl6"), edt4);
    AddRepeatTimesRow();
    FinishSpotForm();
}

void TSpotImageFileEditForm::LoadKindValues(const model::TSpotItem &spot)
{
    cbo2->setCurrentIndex(spot.EntryEffect() >= 0 && spot.EntryEffect() < cbo2->count() ? spot.EntryEffect() : -1);
    trb1->setValue(spot.EntrySpeed());
    edt4->SetSeconds(spot.StayTime() / 1000);
}

void TSpotImageFileEditForm::SaveKindValues(model::TSpotItem &spot) const
{
    spot.SetAspectRatio(static_cast<std::uint8_t>(qMax(cbo1->currentIndex(), 0)));
    spot.SetEntryEffect(qMax(cbo2->currentIndex(), 0));
    spot.SetEntrySpeed(trb1->value());
    spot.SetStayTime(edt4->Seconds() * 1000);
    spot.SetRepeatTimes(edt3->value());
}

void TSpotImageFileEditForm::CheckFields() { edt4->Seconds(); }

bool ExecuteSpotImageFileEditForm(QWidget *owner, model::TSpotItem *spot)
{
    return ExecuteSpotFileEditForm<TSpotImageFileEditForm>(owner, spot);
}

}  // namespace workspace
