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

constexpr int RepeatTimesMaximum = 100;

}  // namespace

TProgramEditForm::TProgramEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Edit Program...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *grid = new QGridLayout(group);
    edt1 = Named(new QLineEdit(group), "edt1");
    rdo1 = Named(new QRadioButton("Repeat Times:", group), "rdo1");
    edt2 = Named(new QSpinBox(group), "edt2");
    edt2->setRange(1, RepeatTimesMaximum);
    rdo2 = Named(new QRadioButton("Play Time:", group), "rdo2");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, group), "edt3");
    grid->addWidget(Named(new QLabel("Caption:", group), "lbl1"), 0, 0);
    grid->addWidget(edt1, 0, 1);
    grid->addWidget(rdo1, 1, 0);
    grid->addWidget(edt2, 1, 1);
    grid->addWidget(rdo2, 2, 0);
    grid->addWidget(edt3, 2, 1);
    grid->setColumnMinimumWidth(1, 200);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    FinishForm(TSizing::Fixed);
}

void TProgramEditForm::LoadProgram(const model::TProgramItem &program)
{
    edt1->setText(program.Caption());
    rdo1->setChecked(program.PlayTimeType() == 0);
    rdo2->setChecked(program.PlayTimeType() == 1);
    // The window editor allows counts the box's range does not hold.
    edt2->setMaximum(qMax(RepeatTimesMaximum, program.RepeatTimes()));
    edt2->setValue(program.RepeatTimes());
    edt3->SetSeconds(program.PlayTime());
}

void TProgramEditForm::SaveProgram(model::TProgramItem &program) const
{
    program.SetCaption(edt1->text());
    program.SetPlayTimeType(rdo1->isChecked() ? 0 : 1);
    program.SetRepeatTimes(edt2->value());
    program.SetPlayTime(edt3->Seconds());
}

void TProgramEditForm::CheckFields() { edt3->Seconds(); }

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
