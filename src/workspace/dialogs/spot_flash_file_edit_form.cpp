/*
 * Adds the stay time to the shared spot dialog for Flash files. The constructor appends its rows
 * and then lets the base finish the form. Loading fills the field from the spot, a newly chosen
 * file overwrites it with the media's length, and saving writes it back with the aspect ratio and
 * repeat times. The field works in seconds, the spot in milliseconds.
 */
#include "workspace/dialogs/spot_flash_file_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "model/spot_item.h"
#include "render/media_length_reader.h"

namespace workspace {

using core::Named;

TSpotFlashFileEditForm::TSpotFlashFileEditForm(QWidget *owner)
    : TSpotFileEditForm(owner, "Flash File Spot...", "Flash Files (*.swf)|*.swf|All Files|*.*")
{
    AddAspectRatioRow();
    stayTime_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lbl6"), stayTime_);
    AddRepeatTimesRow();
    FinishSpotForm();
}

void TSpotFlashFileEditForm::LoadKindValues(const model::TSpotItem &spot)
{
    stayTime_->SetSeconds(spot.StayTime() / 1000);
}

void TSpotFlashFileEditForm::SaveKindValues(model::TSpotItem &spot) const
{
    // Without a selection currentIndex() is -1; qMax makes it 0, where the bare cast would store
    // 255.
    spot.SetAspectRatio(static_cast<std::uint8_t>(qMax(aspectRatio_->currentIndex(), 0)));
    spot.SetStayTime(stayTime_->Seconds() * 1000);
    spot.SetRepeatTimes(repeatTimes_->value());
}

void TSpotFlashFileEditForm::FileNameChanged(const QString &fileName)
{
    stayTime_->SetSeconds(render::TMediaLengthReader::Instance().MediaLength(fileName) / 1000);
}

// The value is dropped: reading the field is itself the check.
void TSpotFlashFileEditForm::CheckFields() { stayTime_->Seconds(); }

bool ExecuteSpotFlashFileEditForm(QWidget *owner, model::TSpotItem *spot)
{
    return ExecuteSpotFileEditForm<TSpotFlashFileEditForm>(owner, spot);
}

}  // namespace workspace
