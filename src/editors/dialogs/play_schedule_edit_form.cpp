/*
 * Edits a play item's display periods on a copy: LoadPeriods fills the pages, and SavePeriods
 * hands the result back after OK.
 */
#include "editors/dialogs/play_schedule_edit_form.h"

namespace editors {

TPlayScheduleEditForm::TPlayScheduleEditForm(QWidget *owner)
    : TPeriodScheduleEditForm(owner, "Set Display Schedule...", 1)
{
    addButton_->setToolTip("Add");
    deleteButton_->setToolTip("Delete");
    FinishPeriodForm();
}

void TPlayScheduleEditForm::LoadPeriods(const model::TPlayPeriodCopies &periods)
{
    // EndLoadPeriods has to follow the last copy, even when the list is empty.
    for (const auto &source : periods)
        AddPeriodCopy(*source);
    EndLoadPeriods();
}

void TPlayScheduleEditForm::SavePeriods(model::TPlayPeriodCopies &periods) { periods = TakePeriods(); }

bool ExecutePlayScheduleEditForm(QWidget *owner, model::TPlayPeriodCopies &periods)
{
    TPlayScheduleEditForm form(owner);
    form.LoadPeriods(periods);
    // Returning before SavePeriods leaves the caller's list unchanged on Cancel.
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SavePeriods(periods);
    return true;
}

}  // namespace editors
