/*
 * Edits an item that shows a video input: the source, a tuner channel and a stay time. The
 * selected source decides whether the channel can be edited, and cbo1Change applies that rule from
 * the current index, both as the list's slot and when called directly. The play item has its
 * values in general-purpose fields: the source goes into Orientation and the channel into
 * MoveSpeed.
 */
#include "editors/kinds/media/video_signal_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "core/ui/field_color.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

constexpr int kTuner = 0;

}  // namespace

TVideoSignalPlayEditForm::TVideoSignalPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::VideoSignal, "Video Signal...")
{
    videoSourceBox_ = NewListBox(this, {"Tuner", "Composite", "S-Video"}, "cbo1");
    channelEdit_ = NewUpDown(this, 1, 100, "edt2");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(NewLabel(this, "Video Source:", "lbl2"), videoSourceBox_);
    Fields()->addRow(NewLabel(this, "Channel:", "lbl3"), channelEdit_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl4"), stayTimeEdit_);
    connect(videoSourceBox_, &QComboBox::currentIndexChanged, this, &TVideoSignalPlayEditForm::cbo1Change);
    setMinimumSize(431, 214);
    FinishPlayItemForm();
    // The list signals only a change of index, so the channel's initial state has to be set by
    // hand.
    cbo1Change();
}

void TVideoSignalPlayEditForm::cbo1Change() { SetChannelEnabled(videoSourceBox_->currentIndex() == kTuner); }

// Read-only instead of disabled; the value stays in the spin box and is still read on saving.
void TVideoSignalPlayEditForm::SetChannelEnabled(bool enabled)
{
    channelEdit_->setReadOnly(!enabled);
    channelEdit_->setButtonSymbols(enabled ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    core::SetFieldColor(channelEdit_, enabled);
}

void TVideoSignalPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    videoSourceBox_->setCurrentIndex(item.Orientation());
    // The spin box clamps to 1 to 100, so a stored 0 shows as channel 1 and is saved as 1.
    channelEdit_->setValue(item.MoveSpeed());
    stayTimeEdit_->SetSeconds(item.StayTime());
    // Needed although the signal is connected: loading source 0 while entry 0 is already selected
    // changes no index and emits nothing.
    cbo1Change();
}

void TVideoSignalPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetOrientation(videoSourceBox_->currentIndex());
    item.SetMoveSpeed(channelEdit_->value());
    item.SetStayTime(stayTimeEdit_->Seconds());
}

void TVideoSignalPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("VideoSource", videoSourceBox_->currentIndex());
    writer.Integer("Channel", channelEdit_->value());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
