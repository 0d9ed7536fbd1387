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
    edt4 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lbl6"), edt4);
    AddRepeatTimesRow();
    FinishSpotForm();
}

void TSpotFlashFileEditForm::LoadKindValues(const model::TSpotItem &spot) { edt4->SetSeconds(spot.StayTime() / 1000); }

void TSpotFlashFileEditForm::SaveKindValues(model::TSpotItem &spot) const
{
    spot.SetAspectRatio(static_cast<std::uint8_t>(qMax(cbo1->currentIndex(), 0)));
    spot.SetStayTime(edt4->Seconds() * 1000);
    spot.SetRepeatTimes(edt3->value());
}

void TSpotFlashFileEditForm::FileNameChanged(const QString &fileName)
{
    edt4->SetSeconds(render::TMediaLengthReader::Instance().MediaLength(fileName) / 1000);
}

void TSpotFlashFileEditForm::CheckFields() { edt4->Seconds(); }

bool ExecuteSpotFlashFileEditForm(QWidget *owner, model::TSpotItem *spot)
{
    return ExecuteSpotFileEditForm<TSpotFlashFileEditForm>(owner, spot);
}

}  // namespace workspace
