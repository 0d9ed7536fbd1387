/*
 * Handles the four settings that office-file play items share: background colour, move direction,
 * stay time and move speed. The constructor creates the controls, but AddOfficeRows puts them into
 * the layout, so the caller decides where the rows stand. LoadOfficeValues and SaveOfficeValues
 * copy between an item and the controls, and WriteOfficeDefaults hands the same values to a
 * defaults writer.
 */
#include "editors/office_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/file_name_edit_form.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

constexpr int kStay = 0;

}  // namespace

TOfficeFilePlayEditForm::TOfficeFilePlayEditForm(QWidget *owner, model::TWindowItem *window,
                                                 model::TPlayItemType kind, const QString &title,
                                                 const QString &filter, const char *colorName,
                                                 const char *directionName)
    : TCustomPlayItemEditForm(owner, window, kind, title)
{
    AddFileNameField(filter, TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    color_ = Named(new core::TColorBox(this), colorName);
    direction_ = NewListBox(this, kMoveDirectionItems, directionName);
    edt2 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Free, this), "edt2");
    trk1 = NewSpeedBar(this, "trk1");
    connect(direction_, &QComboBox::currentIndexChanged, this, &TOfficeFilePlayEditForm::MoveDirectionChange);
    // The signal reports later changes only, so the first enabled states are set here.
    MoveDirectionChange();
}

void TOfficeFilePlayEditForm::AddOfficeRows()
{
    Fields()->addRow(NewLabel(this, "Background:", "lbl3"), color_);
    Fields()->addRow(NewLabel(this, "Move Direction:", "lbl4"), direction_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl5"), edt2);
    Fields()->addRow(NewLabel(this, "Move Speed:", "lbl6"), trk1);
}

// Index 0 enables the stay time alone, and a later index in the list the speed alone. With nothing
// selected the index is -1 and both are disabled.
void TOfficeFilePlayEditForm::MoveDirectionChange()
{
    const int direction = direction_->currentIndex();
    edt2->setEnabled(direction == kStay);
    trk1->setEnabled(direction > kStay && direction < kMoveDirectionItems.size());
}

void TOfficeFilePlayEditForm::LoadOfficeValues(const model::TPlayItem &item)
{
    color_->SetColor(item.BackgroundColor1());
    direction_->setCurrentIndex(item.MoveDirection());
    edt2->SetSeconds(item.StayTime());
    trk1->setValue(item.MoveSpeed());
    // Selecting the index that is already current emits no signal, so the states are refreshed
    // explicitly.
    MoveDirectionChange();
}

// Both timing values are saved whichever is enabled, so switching the direction does not lose the
// other one.
void TOfficeFilePlayEditForm::SaveOfficeValues(model::TPlayItem &item) const
{
    item.SetBackgroundColor1(color_->Color());
    item.SetMoveDirection(std::uint8_t(direction_->currentIndex()));
    item.SetStayTime(edt2->Seconds());
    item.SetMoveSpeed(trk1->value());
}

void TOfficeFilePlayEditForm::WriteOfficeDefaults(TDefaultParameterWriter &writer) const
{
    writer.Integer("BackgroundColor", color_->Color());
    writer.Integer("MoveDirection", direction_->currentIndex());
    writer.Integer("StayTime", edt2->Seconds());
    writer.Integer("MoveSpeed", trk1->value());
}

}  // namespace editors
