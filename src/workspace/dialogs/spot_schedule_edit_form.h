// "Set Display Schedule...": the display periods of a spot, one period page
// a tab. It edits its own copies of the periods it is given; only OK
// replaces the given list's content by them. Every page may be deleted: a
// spot may have no periods. A list without periods opens with one new
// default period.
#pragma once

#include <memory>
#include <vector>

#include "model/spot_period_item.h"
#include "workspace/periods/period_schedule_edit_form.h"

namespace workspace {

using TSpotPeriodList = std::vector<std::unique_ptr<model::TSpotPeriodItem>>;

class TSpotScheduleEditForm : public TPeriodScheduleEditForm<model::TSpotPeriodItem> {
    Q_OBJECT
public:
    explicit TSpotScheduleEditForm(QWidget *owner = nullptr);

    void LoadPeriods(const TSpotPeriodList &periods);
    void SavePeriods(TSpotPeriodList &periods);
};

// True on OK, when `periods` holds the edited periods.
bool ExecuteSpotScheduleEditForm(QWidget *owner, TSpotPeriodList &periods);

}  // namespace workspace
