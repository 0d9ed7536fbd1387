// "Edit Schedule...": a schedule's periods, one period page a tab, its
// priority and its filter text. The dialog edits copies of the periods; only
// OK replaces the schedule's periods by them, in tab order. A schedule
// always keeps at least one period: one without periods opens with a new
// default one, and the last tab cannot be deleted.
#pragma once

#include <memory>

#include "model/period_item.h"
#include "workspace/custom_edit_form.h"
#include "workspace/period_pages.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace model {
class TScriptItem;
}

namespace workspace {

class TScriptEditForm : public TCustomEditForm {
    Q_OBJECT
public:
    explicit TScriptEditForm(QWidget *owner = nullptr);
    ~TScriptEditForm() override;

    void LoadScript(const model::TScriptItem &script);
    void SaveScript(model::TScriptItem &script);
    void AddPeriodPage(std::unique_ptr<model::TPeriodItem> period);
    void DeletePage(int index);
    void Btn1Click();
    void Btn2Click();

    QTabWidget *Pages() const { return pgc1; }

private:
    QTabWidget *pgc1;
    QPushButton *Btn1;
    QPushButton *Btn2;
    QComboBox *cbo1;
    QLineEdit *edt1;
    std::unique_ptr<TPeriodPages<model::TPeriodItem>> periods_;
};

// Loads the schedule, runs the dialog and, on OK, writes it back; true on OK.
bool ExecuteScriptEditForm(QWidget *owner, model::TScriptItem *script);

}  // namespace workspace
