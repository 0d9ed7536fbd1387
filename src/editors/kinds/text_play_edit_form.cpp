/*
 * Edits a rich-text item by embedding an RTF editor above the ordinary rows and moving values
 * between them and the item. Typing in the editor feeds the caption through a callback, and
 * choosing a background colour repaints the editor at once. Loading sets the same widgets from the
 * item, and saving reads them back without touching the form.
 */
#include "editors/kinds/text_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/rich_text/rich_edit_ex.h"
#include "editors/rich_text/rtf_edit_form.h"
#include "editors/controls/stay_move_controls.h"
#include "model/play_item.h"
#include "model/window_item.h"

namespace editors {

using core::Named;

namespace {

// Gives the width the editor is created with: Left 100 and Right 420 make 320. Without a window it
// is 0, so a null pointer is never dereferenced.
int WindowWidth(const model::TWindowItem *window) { return window ? window->Right() - window->Left() : 0; }

}  // namespace

TTextPlayEditForm::TTextPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Text, "Text...")
{
    editorPanel_ = Named(new QWidget(this), "pnl1");
    auto *panel = new QVBoxLayout(editorPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    rtfEditForm_ = new TRtfEditForm(editorPanel_, WindowWidth(window));
    panel->addWidget(rtfEditForm_);
    // The callback captures this form, so it must not be called after the form is gone; the editor
    // is a child widget and goes with it.
    rtfEditForm_->OnTextChange = [this](TRtfEditForm *, const QString &text) { SetCaptionFrom(text); };
    editorPanel_->setMinimumSize(480, 240);
    Body()->addWidget(editorPanel_, 1);

    showOutlineCheck_ = Named(new QCheckBox("Show Outline of Text.", this), "chk1");
    Fields()->addRow(showOutlineCheck_);
    outlineColorBox_ = Named(new core::TColorBox(this), "cbo1");
    Fields()->addRow(Named(new QLabel("Outline Color:", this), "lblcbo1"), outlineColorBox_);
    backgroundColorBox_ = Named(new core::TColorBox(this), "cbo2");
    Fields()->addRow(Named(new QLabel("Background:", this), "lblcbo2"), backgroundColorBox_);
    move_ = new TStayMoveControls(this, Fields(), {"cbo3", "edt2", "trk1"});
    // The activated signal comes from a user's choice only, not from a colour set by code.
    // LoadKindValues therefore has to call SetEditorColor itself.
    connect(backgroundColorBox_, &QComboBox::activated, this, [this] {
        if (!Loading())
            rtfEditForm_->SetEditorColor(backgroundColorBox_->Color());
    });

    FinishPlayItemForm();
}

TTextPlayEditForm::~TTextPlayEditForm() = default;

void TTextPlayEditForm::showEvent(QShowEvent *event)
{
    // The base class handles the event first; the focus is set afterwards so that the editor ends
    // up with it.
    TCustomPlayItemEditForm::showEvent(event);
    rtfEditForm_->Editor()->setFocus();
}

void TTextPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // The item keeps the RTF as a QString while the editor works on bytes. Both directions use
    // UTF-8, and changing one alone would garble characters outside ASCII.
    rtfEditForm_->SetRtfText(item.InternalText().toUtf8());
    showOutlineCheck_->setChecked(item.ShowOutline());
    outlineColorBox_->SetColor(item.OutlineColor());
    backgroundColorBox_->SetColor(item.BackgroundColor1());
    rtfEditForm_->SetEditorColor(item.BackgroundColor1());
    move_->Load(item.MoveDirection(), item.StayTime(), item.MoveSpeed());
}

void TTextPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetInternalText(QString::fromUtf8(rtfEditForm_->GetRtfText()));
    item.SetShowOutline(showOutlineCheck_->isChecked());
    item.SetOutlineColor(outlineColorBox_->Color());
    item.SetBackgroundColor1(backgroundColorBox_->Color());
    // The item stores the direction in eight bits, so the value must stay within 0 to 255 to
    // survive the cast.
    item.SetMoveDirection(std::uint8_t(move_->DirectionValue()));
    item.SetStayTime(move_->StayTimeValue());
    item.SetMoveSpeed(move_->SpeedValue());
}

void TTextPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Bool("ShowOutline", showOutlineCheck_->isChecked());
    writer.Integer("OutlineColor", outlineColorBox_->Color());
    // The default is named "BackgroundColor", although the item's own property for this colour is
    // BackgroundColor1.
    writer.Integer("BackgroundColor", backgroundColorBox_->Color());
    writer.Integer("MoveDirection", move_->DirectionValue());
    writer.Integer("StayTime", move_->StayTimeValue());
    writer.Integer("MoveSpeed", move_->SpeedValue());
}

}  // namespace editors
