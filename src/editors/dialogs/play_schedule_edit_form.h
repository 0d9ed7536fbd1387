// "Set Display Schedule...": the display periods of a play item, one period
// page a tab. It edits its own copies of the periods it is given; only OK
// replaces the given list's content by them (the list then owns them).
// Every page may be removed (an item may have no periods; the remove button
// is disabled while no page is left); a list without periods opens with one
// new period: forever, every day, all day.
#pragma once

#include "model/play_list_edit_dialogs.h"
#include "model/play_period_item.h"
#include "workspace/periods/period_schedule_edit_form.h"

namespace editors {

class TPlayScheduleEditForm : public workspace::TPeriodScheduleEditForm<model::TPlayPeriodItem> {
    Q_OBJECT
public:
    explicit TPlayScheduleEditForm(QWidget *owner = nullptr);

    void LoadPeriods(const model::TPlayPeriodCopies &periods);
    void SavePeriods(model::TPlayPeriodCopies &periods);
};

// True on OK, when `periods` holds the edited periods.
bool ExecutePlayScheduleEditForm(QWidget *owner, model::TPlayPeriodCopies &periods);

}  // namespace editors
