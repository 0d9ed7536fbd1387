/*
 * Edits a rich text item through an embedded RTF editor, with outline, background and movement
 * settings beside it. Each text change reported by the editor goes to the caption, and a
 * background colour picked in the list goes to the editor, so the text is seen on its real
 * background. Loading fills both the colour list and the editor from the item, and saving reads
 * the RTF back from the editor.
 */
#include "editors/text_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/rich_edit_ex.h"
#include "editors/rtf_edit_form.h"
#include "editors/stay_move_controls.h"
#include "model/play_item.h"
#include "model/window_item.h"

namespace editors {

using core::Named;

namespace {

// Right edge minus left edge, so 100 and 420 give 320. Without a window the result is 0, and the
// editor is created with that width.
int WindowWidth(const model::TWindowItem *window) { return window ? window->Right() - window->Left() : 0; }

}  // namespace

TTextPlayEditForm::TTextPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Text, "Text...")
{
    pnl1 = Named(new QWidget(this), "pnl1");
    auto *panel = new QVBoxLayout(pnl1);
    panel->setContentsMargins(0, 0, 0, 0);
    rtfEditForm_ = new TRtfEditForm(pnl1, WindowWidth(window));
    panel->addWidget(rtfEditForm_);
    // The sender argument is ignored because the form has a single editor.
    rtfEditForm_->OnTextChange = [this](TRtfEditForm *, const QString &text) { SetCaptionFrom(text); };
    pnl1->setMinimumSize(480, 240);
    Body()->addWidget(pnl1, 1);

    chk1 = Named(new QCheckBox("Show Outline of Text.", this), "chk1");
    Fields()->addRow(chk1);
    cbo1 = Named(new core::TColorBox(this), "cbo1");
    Fields()->addRow(Named(new QLabel("Outline Color:", this), "lblcbo1"), cbo1);
    cbo2 = Named(new core::TColorBox(this), "cbo2");
    Fields()->addRow(Named(new QLabel("Background:", this), "lblcbo2"), cbo2);
    move_ = new TStayMoveControls(this, Fields(), {"cbo3", "edt2", "trk1"});
    // Qt emits activated when the user picks an entry, not when code changes the index. That is
    // why LoadKindValues sets the editor colour itself.
    connect(cbo2, &QComboBox::activated, this, [this] {
        if (!Loading())
            rtfEditForm_->SetEditorColor(cbo2->Color());
    });

    FinishPlayItemForm();
}

TTextPlayEditForm::~TTextPlayEditForm() = default;

// The base class handles the event first; the focus then moves to the editor, so the user can type
// as soon as the form appears.
void TTextPlayEditForm::showEvent(QShowEvent *event)
{
    TCustomPlayItemEditForm::showEvent(event);
    rtfEditForm_->Editor()->setFocus();
}

void TTextPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    rtfEditForm_->SetRtfText(item.InternalText().toUtf8());
    chk1->setChecked(item.ShowOutline());
    cbo1->SetColor(item.OutlineColor());
    cbo2->SetColor(item.BackgroundColor1());
    // Uses the same item value as cbo2 above, which keeps the list and the editor in step.
    rtfEditForm_->SetEditorColor(item.BackgroundColor1());
    move_->Load(item.MoveDirection(), item.StayTime(), item.MoveSpeed());
}

void TTextPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // The editor works with UTF-8 bytes and the item with a QString, so this conversion must
    // mirror the toUtf8 in LoadKindValues, or letters outside ASCII would change on each round
    // trip.
    item.SetInternalText(QString::fromUtf8(rtfEditForm_->GetRtfText()));
    item.SetShowOutline(chk1->isChecked());
    item.SetOutlineColor(cbo1->Color());
    item.SetBackgroundColor1(cbo2->Color());
    item.SetMoveDirection(std::uint8_t(move_->DirectionValue()));
    item.SetStayTime(move_->StayTimeValue());
    item.SetMoveSpeed(move_->SpeedValue());
}

// The RTF text is not among the defaults. The value named BackgroundColor here is the one the item
// keeps as BackgroundColor1.
void TTextPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Bool("ShowOutline", chk1->isChecked());
    writer.Integer("OutlineColor", cbo1->Color());
    writer.Integer("BackgroundColor", cbo2->Color());
    writer.Integer("MoveDirection", move_->DirectionValue());
    writer.Integer("StayTime", move_->StayTimeValue());
    writer.Integer("MoveSpeed", move_->SpeedValue());
}

}  // namespace editors
