/*
 * Builds the dialog for a text shown from a file or typed in, and moves its settings between the
 * controls and a play item. The text source, with its radios and memo, comes from
 * TTextSourcePlayEditForm; this class adds the look, the movement and the background.
 * LoadKindValues fills the controls from an item, SaveKindValues writes them back, and
 * WriteDefaultParameters hands the look settings to a writer without touching an item. The three
 * have to agree on how a control maps to its stored value.
 */
#include "editors/kinds/media/text_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/font_name_box.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// These stored codes are not positions in the direction list: "Bottom to Top" is entry 1 but code
// 3, so the index is translated both on loading and on saving.
constexpr std::uint8_t kStay = 0;
constexpr std::uint8_t kBottomToTop = 3;

}  // namespace

TTextFilePlayEditForm::TTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TTextSourcePlayEditForm(owner, window, model::TPlayItemType::TextFile, "Text File...")
{
    fontNameBox_ = Named(new TFontNameBox(this), "cbo1");
    fontSizeEdit_ = NewUpDown(this, 1, 200, "edt2");
    fontColorBox_ = Named(new core::TColorBox(this), "cbo2");
    outline_ = NewOutlineRow(this, "chk1", "lbl4", "cbo3");
    moveDirectionBox_ = NewListBox(this, {"Stay", "Bottom to Top"}, "cbo4");
    moveSpeedBar_ = NewSpeedBar(this, "trk1");
    alignBox_ = NewListBox(this, {"Left", "Center", "Right"}, "cbo5");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    background_ = new TBackgroundPanels(this, {"cbo6", "pnl2", "cbo7", nullptr, "pnl3", "edt4", "btn3"});

    // The base constructor has already made the radios and the memo; this call gives them their
    // rows, so its place here puts them above the font row.
    AddSourceRows();
    auto *font = new QHBoxLayout;
    font->addWidget(fontNameBox_, 1);
    font->addWidget(fontSizeEdit_);
    font->addWidget(fontColorBox_);
    Fields()->addRow(NewLabel(this, "Font :", "lbl3"), font);
    Fields()->addRow(QString(), outline_.Row);
    Fields()->addRow(NewLabel(this, "Move Direction:", "lbl5"), moveDirectionBox_);
    Fields()->addRow(NewLabel(this, "Move Speed:", "lbl6"), moveSpeedBar_);
    Fields()->addRow(NewLabel(this, "Align:", "lbl7"), alignBox_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl8"), stayTimeEdit_);
    Fields()->addRow(NewLabel(this, "Background:", "lbl9"), background_->NewRow());
    setMinimumSize(613, 375);
    FinishPlayItemForm();
}

// Shared by saving and by the defaults, so both store the same number. Entry 1 gives 3; entry 0,
// or no selection (-1), gives 0.
std::uint8_t TTextFilePlayEditForm::MoveDirectionCode() const
{
    return moveDirectionBox_->currentIndex() == 1 ? kBottomToTop : kStay;
}

void TTextFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    LoadSource(item);
    fontNameBox_->SetFontName(item.FontName());
    // The spin box clamps to its range, so a stored size of 0 shows as 1 and is then saved as 1.
    fontSizeEdit_->setValue(item.FontSize());
    fontColorBox_->SetColor(item.FontColor());
    outline_.Load(item);
    moveDirectionBox_->setCurrentIndex(item.MoveDirection() == kBottomToTop ? 1 : 0);
    moveSpeedBar_->setValue(item.MoveSpeed());
    alignBox_->setCurrentIndex(item.Align());
    stayTimeEdit_->SetSeconds(item.StayTime());
    background_->LoadItem(item);
}

void TTextFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // Writes the memo only; whether the text is typed or comes from a file is stored by the base
    // class's SaveFileName.
    SaveText(item);
    item.SetFontName(fontNameBox_->FontName());
    item.SetFontSize(fontSizeEdit_->value());
    item.SetFontColor(fontColorBox_->Color());
    outline_.Save(item);
    item.SetMoveDirection(MoveDirectionCode());
    item.SetMoveSpeed(moveSpeedBar_->value());
    // The list position is the stored code (0 left, 1 center, 2 right), so the order of the
    // entries must not change.
    item.SetAlign(std::uint8_t(alignBox_->currentIndex()));
    item.SetStayTime(stayTimeEdit_->Seconds());
    background_->SaveItem(item);
}

// Covers the look, movement and background; neither the memo nor the choice of source is written
// here.
void TTextFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.String("FontName", fontNameBox_->FontName());
    writer.Integer("FontSize", fontSizeEdit_->value());
    writer.Integer("FontColor", fontColorBox_->Color());
    outline_.WriteDefaults(writer);
    writer.Integer("MoveDirection", MoveDirectionCode());
    writer.Integer("MoveSpeed", moveSpeedBar_->value());
    writer.Integer("Align", alignBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
    background_->WriteDefaults(writer);
}

}  // namespace editors
