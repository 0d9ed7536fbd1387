/*
 * Edits an item that shows a live video input, chosen by source, channel and stay time. The
 * channel can be edited just for the tuner, so cbo1Change runs after construction, after a load
 * and whenever the source changes. The item has no fields of its own for these values: the source
 * travels in Orientation and the channel in MoveSpeed.
 */
#include "editors/video_signal_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "core/ui/field_color.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Position of "Tuner" in the list of cbo1; the two must be changed together.
constexpr int kTuner = 0;

}  // namespace

TVideoSignalPlayEditForm::TVideoSignalPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::VideoSignal, "Video Signal...")
{
    cbo1 = NewListBox(this, {"Tuner", "Composite", "S-Video"}, "cbo1");
    edt2 = NewUpDown(this, 1, 100, "edt2");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(NewLabel(this, "Video Source:", "lbl2"), cbo1);
    Fields()->addRow(NewLabel(this, "Channel:", "lbl3"), edt2);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl4"), edt3);
    connect(cbo1, &QComboBox::currentIndexChanged, this, &TVideoSignalPlayEditForm::cbo1Change);
    setMinimumSize(431, 214);
    FinishPlayItemForm();
    // The signal was connected after the list was built, so the handler is called by hand to match
    // the channel field to the first selection.
    cbo1Change();
}

void TVideoSignalPlayEditForm::cbo1Change() { SetChannelEnabled(cbo1->currentIndex() == kTuner); }

// Makes the field read-only and hides its arrows instead of disabling it. The number stays in the
// field, so it is still saved when another source is selected and is there again on return to the
// tuner.
void TVideoSignalPlayEditForm::SetChannelEnabled(bool enabled)
{
    edt2->setReadOnly(!enabled);
    edt2->setButtonSymbols(enabled ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    core::SetFieldColor(edt2, enabled);
}

void TVideoSignalPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    cbo1->setCurrentIndex(item.Orientation());
    edt2->setValue(item.MoveSpeed());
    edt3->SetSeconds(item.StayTime());
    // setCurrentIndex emits nothing when the index stays the same, so the channel state is set
    // here in any case.
    cbo1Change();
}

void TVideoSignalPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetOrientation(cbo1->currentIndex());
    item.SetMoveSpeed(edt2->value());
    item.SetStayTime(edt3->Seconds());
}

void TVideoSignalPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // The list position is written, not the caption: 0 tuner, 1 composite, 2 S-Video.
    writer.Integer("VideoSource", cbo1->currentIndex());
    writer.Integer("Channel", edt2->value());
    writer.Integer("StayTime", edt3->Seconds());
}

}  // namespace editors
