/*
 * Edits a spot's display periods on copies made by the base form, and replaces the caller's list
 * by them after OK.
 */
#include "workspace/dialogs/spot_schedule_edit_form.h"

namespace workspace {

TSpotScheduleEditForm::TSpotScheduleEditForm(QWidget *owner)
    : TPeriodScheduleEditForm(owner, "Set Display Schedule...", 1)
{
    FinishPeriodForm();
}

void TSpotScheduleEditForm::LoadPeriods(const TSpotPeriodList &periods)
{
    for (const auto &source : periods)
        AddPeriodCopy(*source);
    EndLoadPeriods();
}

// The assignment destroys the periods the list held, so pointers to them end here.
void TSpotScheduleEditForm::SavePeriods(TSpotPeriodList &periods) { periods = TakePeriods(); }

bool ExecuteSpotScheduleEditForm(QWidget *owner, TSpotPeriodList &periods)
{
    TSpotScheduleEditForm form(owner);
    form.LoadPeriods(periods);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SavePeriods(periods);
    return true;
}

}  // namespace workspace
