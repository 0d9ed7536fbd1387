/*
 * Holds the controls that the Word and Excel dialogs have in common and moves their values to and
 * from the item. The constructor creates the controls, but the rows wait for AddOfficeRows, so
 * that a subclass can put its own row first. MoveDirectionChange decides whether the stay time or
 * the speed takes input; it runs on construction, on a change of the list and after loading.
 */
#include "editors/kinds/media/office_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Index of "Stay" in the direction list and its stored MoveDirection value.
constexpr int kStay = 0;

}  // namespace

TOfficeFilePlayEditForm::TOfficeFilePlayEditForm(QWidget *owner, model::TWindowItem *window,
                                                 model::TPlayItemType kind, const QString &title,
                                                 const QString &filter, const char *colorName,
                                                 const char *directionName)
    : TCustomPlayItemEditForm(owner, window, kind, title)
{
    AddFileNameField(filter, TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    backgroundColorBox_ = Named(new core::TColorBox(this), colorName);
    moveDirectionBox_ = NewListBox(this, kMoveDirectionItems, directionName);
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Free, this), "edt2");
    moveSpeedBar_ = NewSpeedBar(this, "trk1");
    connect(moveDirectionBox_, &QComboBox::currentIndexChanged, this, &TOfficeFilePlayEditForm::MoveDirectionChange);
    // No change signal has come yet at this point, so the rule is applied once by hand to match
    // the list's first state.
    MoveDirectionChange();
}

void TOfficeFilePlayEditForm::AddOfficeRows()
{
    // The labels start at lbl3 because lbl2 is the scale type's label in the Excel dialog; the
    // Word dialog has no lbl2.
    Fields()->addRow(NewLabel(this, "Background:", "lbl3"), backgroundColorBox_);
    Fields()->addRow(NewLabel(this, "Move Direction:", "lbl4"), moveDirectionBox_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl5"), stayTimeEdit_);
    Fields()->addRow(NewLabel(this, "Move Speed:", "lbl6"), moveSpeedBar_);
}

void TOfficeFilePlayEditForm::MoveDirectionChange()
{
    const int direction = moveDirectionBox_->currentIndex();
    stayTimeEdit_->setEnabled(direction == kStay);
    // With five entries, direction 0 enables the stay time alone and 1 to 4 the speed alone. With
    // no entry chosen the index is -1 and both are disabled.
    moveSpeedBar_->setEnabled(direction > kStay && direction < kMoveDirectionItems.size());
}

void TOfficeFilePlayEditForm::LoadOfficeValues(const model::TPlayItem &item)
{
    backgroundColorBox_->SetColor(item.BackgroundColor1());
    moveDirectionBox_->setCurrentIndex(item.MoveDirection());
    stayTimeEdit_->SetSeconds(item.StayTime());
    moveSpeedBar_->setValue(item.MoveSpeed());
    // The list signals only a real change of index, so loading the direction it already shows
    // would not run the rule.
    MoveDirectionChange();
}

void TOfficeFilePlayEditForm::SaveOfficeValues(model::TPlayItem &item) const
{
    item.SetBackgroundColor1(backgroundColorBox_->Color());
    // With no direction chosen, -1 becomes 255 in eight bits, and loading that again chooses no
    // entry. The defaults below receive the plain -1 instead.
    item.SetMoveDirection(std::uint8_t(moveDirectionBox_->currentIndex()));
    item.SetStayTime(stayTimeEdit_->Seconds());
    item.SetMoveSpeed(moveSpeedBar_->value());
}

void TOfficeFilePlayEditForm::WriteOfficeDefaults(TDefaultParameterWriter &writer) const
{
    writer.Integer("BackgroundColor", backgroundColorBox_->Color());
    writer.Integer("MoveDirection", moveDirectionBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
    writer.Integer("MoveSpeed", moveSpeedBar_->value());
}

}  // namespace editors
