/*
 * Adds the direction, stay time and speed rows to a form and enables either the time or the speed
 * according to the direction. ApplyEnableRule derives this from the list's index and runs after
 * construction, after each load and on every index change. Disabled fields keep their values and
 * are still read by the getters.
 */
#include "editors/controls/stay_move_controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/media_edit_controls.h"

namespace editors {

using core::Named;

TStayMoveControls::TStayMoveControls(QWidget *parent, QFormLayout *rows, const TNames &names) : QObject(parent)
{
    direction_ = NewListBox(parent, kMoveDirectionItems, names.Direction);
    stayTime_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Free, parent), names.StayTime);
    stayTime_->setText("  :  :  ");
    speed_ = NewSpeedBar(parent, names.Speed);
    const auto label = [parent](const char *text, const char *name) {
        // A label's object name is "lbl" followed by the name of the control it stands beside.
        return Named(new QLabel(text, parent), (QByteArray("lbl") + name).constData());
    };
    rows->addRow(label("Move Direction:", names.Direction), direction_);
    rows->addRow(label("Stay Time:", names.StayTime), stayTime_);
    rows->addRow(label("Move Speed:", names.Speed), speed_);
    connect(direction_, &QComboBox::currentIndexChanged, this, &TStayMoveControls::ApplyEnableRule);
    ApplyEnableRule();
}

void TStayMoveControls::Load(int direction, int stayTime, int speed)
{
    // With five entries, a direction of 7 leaves the list without a selection (index -1).
    // DirectionValue then returns this 7 until an entry is chosen.
    loadedDirection_ = direction;
    direction_->setCurrentIndex(direction);
    stayTime_->SetSeconds(stayTime);
    speed_->setValue(speed);
    // The index signal comes only on a change, so the rule is applied here whatever was selected
    // before.
    ApplyEnableRule();
}

int TStayMoveControls::DirectionValue() const
{
    // A stored direction the list lacks is kept.
    return direction_->currentIndex() < 0 ? loadedDirection_ : direction_->currentIndex();
}

int TStayMoveControls::StayTimeValue() const { return stayTime_->Seconds(); }

int TStayMoveControls::SpeedValue() const { return speed_->value(); }

void TStayMoveControls::ApplyEnableRule()
{
    // No selection counts as moving: index -1 enables the speed and disables the stay time.
    const bool stay = direction_->currentIndex() == 0;
    stayTime_->setEnabled(stay);
    speed_->setEnabled(!stay);
}

}  // namespace editors
