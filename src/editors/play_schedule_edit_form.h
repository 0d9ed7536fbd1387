// "Set Display Schedule...": the display periods of a play item, one period
// page a tab. It edits its own copies of the periods it is given; only OK
// replaces the given list's content by them (the list then owns them).
// Every page may be removed (an item may have no periods; the remove button
// is disabled while no page is left); a list without periods opens with one
// new period: forever, every day, all day.
#pragma once

#include <memory>

#include "model/play_list_edit_dialogs.h"
#include "model/play_period_item.h"
#include "workspace/custom_edit_form.h"
#include "workspace/period_pages.h"

class QPushButton;
class QTabWidget;

namespace editors {

class TPlayScheduleEditForm : public workspace::TCustomEditForm {
    Q_OBJECT
public:
    explicit TPlayScheduleEditForm(QWidget *owner = nullptr);
    ~TPlayScheduleEditForm() override;

    void LoadPeriods(const model::TPlayPeriodCopies &periods);
    void SavePeriods(model::TPlayPeriodCopies &periods);
    void AddPeriodPage(std::unique_ptr<model::TPlayPeriodItem> period);
    void DeletePeriodPage(int index);
    void Btn1Click();
    void Btn2Click();

private:
    QTabWidget *pgc1;
    QPushButton *Btn1;
    QPushButton *Btn2;
    std::unique_ptr<workspace::TPeriodPages<model::TPlayPeriodItem>> pages_;
};

// True on OK, when `periods` holds the edited periods.
bool ExecutePlayScheduleEditForm(QWidget *owner, model::TPlayPeriodCopies &periods);

}  // namespace editors
