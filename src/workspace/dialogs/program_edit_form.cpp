/*
 * Edits one program's caption and its play rule, which is either a repeat count or a duration.
 * ExecuteProgramEditForm copies the program into the controls, runs the dialog and writes back
 * only on acceptance. Both the count and the duration are loaded and saved whichever radio button
 * is chosen, so switching the rule does not lose the other value.
 */
#include "workspace/dialogs/program_edit_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "model/program_item.h"

namespace workspace {

using core::Named;

namespace {

// The usual upper limit of the count box; LoadProgram raises it for a program that already holds
// more.
constexpr int RepeatTimesMaximum = 100;

}  // namespace

TProgramEditForm::TProgramEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Edit Program...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *grid = new QGridLayout(group);
    caption_ = Named(new QLineEdit(group), "edt1");
    // Both radio buttons have the group box as parent, which makes Qt treat them as mutually
    // exclusive.
    repeatTimesRadio_ = Named(new QRadioButton("Repeat Times:", group), "rdo1");
    repeatTimes_ = Named(new QSpinBox(group), "edt2");
    repeatTimes_->setRange(1, RepeatTimesMaximum);
    playTimeRadio_ = Named(new QRadioButton("Play Time:", group), "rdo2");
    playTime_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, group), "edt3");
    grid->addWidget(Named(new QLabel("Caption:", group), "lbl1"), 0, 0);
    grid->addWidget(caption_, 0, 1);
    grid->addWidget(repeatTimesRadio_, 1, 0);
    grid->addWidget(repeatTimes_, 1, 1);
    grid->addWidget(playTimeRadio_, 2, 0);
    grid->addWidget(playTime_, 2, 1);
    grid->setColumnMinimumWidth(1, 200);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    FinishForm(TSizing::Fixed);
}

void TProgramEditForm::LoadProgram(const model::TProgramItem &program)
{
    caption_->setText(program.Caption());
    // Type 0 is by count and 1 by time. With another value neither button is checked, and
    // SaveProgram then writes 1 unless the user picks the count.
    repeatTimesRadio_->setChecked(program.PlayTimeType() == 0);
    playTimeRadio_->setChecked(program.PlayTimeType() == 1);
    // The window editor allows counts the box's range does not hold.
    repeatTimes_->setMaximum(qMax(RepeatTimesMaximum, program.RepeatTimes()));
    // Has to follow setMaximum, since QSpinBox clamps: a stored 250 would become 100 under the
    // normal limit. A count below 1 shows as 1.
    repeatTimes_->setValue(program.RepeatTimes());
    playTime_->SetSeconds(program.PlayTime());
}

void TProgramEditForm::SaveProgram(model::TProgramItem &program) const
{
    program.SetCaption(caption_->text());
    program.SetPlayTimeType(repeatTimesRadio_->isChecked() ? 0 : 1);
    program.SetRepeatTimes(repeatTimes_->value());
    program.SetPlayTime(playTime_->Seconds());
}

// Reads the time only so that an invalid entry raises its error while the dialog is still open.
void TProgramEditForm::CheckFields() { playTime_->Seconds(); }

// The program is dereferenced without a test, so it must not be null.
bool ExecuteProgramEditForm(QWidget *owner, model::TProgramItem *program)
{
    TProgramEditForm form(owner);
    form.LoadProgram(*program);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveProgram(*program);
    return true;
}

}  // namespace workspace
