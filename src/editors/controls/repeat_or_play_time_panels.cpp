/*
 * Offers a choice between a repeat count and a play time and shows the panel that belongs to it.
 * The index of the mode list is the stored type, and ShowPanels derives the visible panel from it.
 * A user's choice runs through the connected handler, which also calls OnModeChange, while
 * SetPlayTimeType updates the panels silently. The item and defaults methods all go through the
 * same plain getters and Load.
 */
#include "editors/controls/repeat_or_play_time_panels.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TRepeatOrPlayTimePanels::TRepeatOrPlayTimePanels(QWidget *parent, QFormLayout *layout, const TNames &names)
    : QObject(parent)
{
    mode_ = NewListBox(parent, {"Repeat Times", "Play Time"}, names.Mode);
    repeatPanel_ = Named(new QWidget(parent), names.RepeatPanel);
    auto *repeatRow = new QHBoxLayout(repeatPanel_);
    repeatRow->setContentsMargins(0, 0, 0, 0);
    // A stored count outside 1 to 99 is clamped on loading, so 0 loads as 1 and is saved as 1.
    repeat_ = NewUpDown(repeatPanel_, 1, 99, names.Repeat);
    repeatRow->addWidget(repeat_);
    timePanel_ = Named(new QWidget(parent), names.TimePanel);
    auto *timeRow = new QHBoxLayout(timePanel_);
    timeRow->setContentsMargins(0, 0, 0, 0);
    time_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Free, timePanel_), names.Time);
    time_->setText(QStringLiteral("  :  :  "));
    timeRow->addWidget(time_);
    auto *row = new QHBoxLayout;
    row->addWidget(mode_);
    row->addWidget(repeatPanel_, 1);
    row->addWidget(timePanel_, 1);
    layout->addRow(Named(new QLabel("Play:", parent), names.Label), row);
    // Connected after the list was filled, so its initial selection does not reach the handler;
    // the call below sets the first panel instead.
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] {
        ShowPanels();
        if (OnModeChange)
            OnModeChange();
    });
    ShowPanels();
}

void TRepeatOrPlayTimePanels::Load(int playTimeType, int repeatTimes, int playTime)
{
    SetPlayTimeType(playTimeType);
    repeat_->setValue(repeatTimes);
    time_->SetSeconds(playTime);
}

int TRepeatOrPlayTimePanels::PlayTimeType() const { return mode_->currentIndex(); }

void TRepeatOrPlayTimePanels::SetPlayTimeType(int playTimeType)
{
    // Blocking the list's signals keeps a load from looking like a user's choice to OnModeChange.
    // It also silences the handler that switches the panels, hence the explicit ShowPanels below.
    const QSignalBlocker quiet(mode_);
    // A stored type of 2 selects entry 0, and the next save writes 0 in its place.
    mode_->setCurrentIndex(playTimeType == 1 ? 1 : 0);
    ShowPanels();
}

int TRepeatOrPlayTimePanels::RepeatTimes() const { return repeat_->value(); }

int TRepeatOrPlayTimePanels::PlayTime() const { return time_->Seconds(); }

void TRepeatOrPlayTimePanels::LoadItem(const model::TPlayItem &item)
{
    Load(item.PlayTimeType(), item.RepeatTimes(), item.PlayTime());
}

void TRepeatOrPlayTimePanels::SaveItem(model::TPlayItem &item) const
{
    // The index is 0 or 1 for the two entries, so narrowing it loses nothing.
    item.SetPlayTimeType(std::uint8_t(PlayTimeType()));
    item.SetRepeatTimes(RepeatTimes());
    item.SetPlayTime(PlayTime());
}

void TRepeatOrPlayTimePanels::WriteDefaults(TDefaultParameterWriter &writer) const
{
    writer.Integer("PlayTimeType", PlayTimeType());
    writer.Integer("RepeatTimes", RepeatTimes());
    writer.Integer("PlayTime", PlayTime());
}

void TRepeatOrPlayTimePanels::ShowPanels()
{
    repeatPanel_->setVisible(PlayTimeType() == 0);
    timePanel_->setVisible(PlayTimeType() == 1);
}

}  // namespace editors
