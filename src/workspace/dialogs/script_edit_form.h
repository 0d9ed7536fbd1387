// "Edit Schedule...": a schedule's periods, one period page a tab, its
// priority and its filter text. The dialog edits copies of the periods; only
// OK replaces the schedule's periods by them, in tab order. A schedule
// always keeps at least one period: one without periods opens with a new
// default one, and the last tab cannot be deleted.
#pragma once

#include "model/period_item.h"
#include "workspace/periods/period_schedule_edit_form.h"

class QComboBox;
class QLineEdit;

namespace model {
class TScriptItem;
}

namespace workspace {

class TScriptEditForm : public TPeriodScheduleEditForm<model::TPeriodItem> {
    Q_OBJECT
public:
    explicit TScriptEditForm(QWidget *owner = nullptr);

    void LoadScript(const model::TScriptItem &script);
    void SaveScript(model::TScriptItem &script);

    QTabWidget *Pages() const { return tabs_; }

private:
    QComboBox *priority_;
    QLineEdit *filterText_;
};

// Loads the schedule, runs the dialog and, on OK, writes it back; true on OK.
bool ExecuteScriptEditForm(QWidget *owner, model::TScriptItem *script);

}  // namespace workspace
