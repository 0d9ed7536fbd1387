/*
 * Edits a play item that shows plain text, together with its look, movement, stay time and
 * background. The base class brings the choice between a file and typed text, and this form adds
 * the rest. Loading and saving copy the same values between the controls and a TPlayItem, while
 * the default parameters are taken from the controls, so they reflect what the dialog shows at
 * that moment. The outline and background groups handle their own values and are passed the item
 * or the writer whole.
 */
#include "editors/text_file_play_edit_form.h"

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
#include "editors/background_panels.h"
#include "editors/default_parameter_writer.h"
#include "editors/font_name_box.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Direction codes as the item stores them. They differ from the list positions: "Bottom to Top" is
// entry 1 of cbo4 but code 3 in the item.
constexpr std::uint8_t kStay = 0;
constexpr std::uint8_t kBottomToTop = 3;

}  // namespace

TTextFilePlayEditForm::TTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TTextSourcePlayEditForm(owner, window, model::TPlayItemType::TextFile, "Text File...")
{
    cbo1 = Named(new TFontNameBox(this), "cbo1");
    edt2 = NewUpDown(this, 1, 200, "edt2");
    cbo2 = Named(new core::TColorBox(this), "cbo2");
    outline_ = NewOutlineRow(this, "chk1", "lbl4", "cbo3");
    cbo4 = NewListBox(this, {"Stay", "Bottom to Top"}, "cbo4");
    trk1 = NewSpeedBar(this, "trk1");
    cbo5 = NewListBox(this, {"Left", "Center", "Right"}, "cbo5");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    background_ = new TBackgroundPanels(this, {"cbo6", "pnl2", "cbo7", nullptr, "pnl3", "edt4", "btn3"});

    // Rows appear in the order they are added, so this call puts the text source above the font
    // row.
    AddSourceRows();
    auto *font = new QHBoxLayout;
    font->addWidget(cbo1, 1);
    font->addWidget(edt2);
    font->addWidget(cbo2);
    Fields()->addRow(NewLabel(this, "Font :", "lbl3"), font);
    Fields()->addRow(QString(), outline_.Row);
    Fields()->addRow(NewLabel(this, "Move Direction:", "lbl5"), cbo4);
    Fields()->addRow(NewLabel(this, "Move Speed:", "lbl6"), trk1);
    Fields()->addRow(NewLabel(this, "Align:", "lbl7"), cbo5);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl8"), edt3);
    Fields()->addRow(NewLabel(this, "Background:", "lbl9"), background_->NewRow());
    setMinimumSize(613, 375);
    FinishPlayItemForm();
}

// Turns the list position into the stored code: index 1 gives 3, and anything else, including -1
// for no selection, gives 0. Saving and the default parameters both go through here, so they
// cannot disagree.
std::uint8_t TTextFilePlayEditForm::MoveDirectionCode() const
{
    return cbo4->currentIndex() == 1 ? kBottomToTop : kStay;
}

void TTextFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    LoadSource(item);
    cbo1->SetFontName(item.FontName());
    edt2->setValue(item.FontSize());
    cbo2->SetColor(item.FontColor());
    outline_.Load(item);
    // Reverse of MoveDirectionCode. A code other than 3 shows as "Stay", so an item holding 1
    // would be saved again as 0.
    cbo4->setCurrentIndex(item.MoveDirection() == kBottomToTop ? 1 : 0);
    trk1->setValue(item.MoveSpeed());
    cbo5->setCurrentIndex(item.Align());
    edt3->SetSeconds(item.StayTime());
    background_->LoadItem(item);
}

void TTextFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // Stores the typed text alone. Whether the file or the text is used is recorded by
    // SaveFileName in the base class.
    SaveText(item);
    item.SetFontName(cbo1->FontName());
    item.SetFontSize(edt2->value());
    item.SetFontColor(cbo2->Color());
    outline_.Save(item);
    item.SetMoveDirection(MoveDirectionCode());
    item.SetMoveSpeed(trk1->value());
    // The list position is the stored value: 0 left, 1 center, 2 right.
    item.SetAlign(std::uint8_t(cbo5->currentIndex()));
    item.SetStayTime(edt3->Seconds());
    background_->SaveItem(item);
}

void TTextFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.String("FontName", cbo1->FontName());
    writer.Integer("FontSize", edt2->value());
    writer.Integer("FontColor", cbo2->Color());
    outline_.WriteDefaults(writer);
    writer.Integer("MoveDirection", MoveDirectionCode());
    writer.Integer("MoveSpeed", trk1->value());
    writer.Integer("Align", cbo5->currentIndex());
    writer.Integer("StayTime", edt3->Seconds());
    background_->WriteDefaults(writer);
}

}  // namespace editors
