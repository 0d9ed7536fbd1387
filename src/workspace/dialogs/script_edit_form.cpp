/*
 * Edits a schedule's periods, priority and filter text on top of the shared period form, which
 * supplies the tabs and the group that the two extra fields go into. Periods are copied in on
 * loading and handed over by move on saving, so each load supports one save.
 */
#include "workspace/dialogs/script_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/named.h"
#include "model/script_item.h"

namespace workspace {

using core::Named;

TScriptEditForm::TScriptEditForm(QWidget *owner) : TPeriodScheduleEditForm(owner, "Edit Schedule...", 2)
{
    auto *form = new QFormLayout;
    priority_ = Named(new QComboBox(Group()), "cbo1");
    priority_->addItems({"Highest", "High", "Normal", "Low", "Lowest"});
    filterText_ = Named(new QLineEdit(Group()), "edt1");
    form->addRow(Named(new QLabel("Priority:", Group()), "lbl1"), priority_);
    form->addRow(Named(new QLabel("Filter Text:", Group()), "lbl2"), filterText_);
    GroupLayout()->addLayout(form);
    // Comes after the priority and filter rows have been added to the group.
    FinishPeriodForm();
}

void TScriptEditForm::LoadScript(const model::TScriptItem &script)
{
    for (int i = 0; i < script.GetPeriodCount(); ++i)
        AddPeriodCopy(*script.GetPeriod(i));
    EndLoadPeriods();
    // Priorities 1 to 5 map to indexes 0 to 4, so 3 shows "Normal". A value outside that range
    // selects nothing.
    priority_->setCurrentIndex(script.Priority() >= 1 && script.Priority() <= 5 ? script.Priority() - 1 : -1);
    filterText_->setText(script.FilterText());
}

void TScriptEditForm::SaveScript(model::TScriptItem &script)
{
    // The edited periods are taken out of the form before the old ones are cleared, and each is
    // then moved into the schedule, which keeps their order.
    auto periods = TakePeriods();
    script.ClearPeriods();
    for (auto &period : periods)
        script.AddPeriod(std::move(period));
    // Reverses the shift made on loading: index 2 is stored as 3, and a blank box, index -1, as 0.
    script.SetPriority(static_cast<std::uint8_t>(priority_->currentIndex() + 1));
    script.SetFilterText(filterText_->text());
}

bool ExecuteScriptEditForm(QWidget *owner, model::TScriptItem *script)
{
    TScriptEditForm form(owner);
    form.LoadScript(*script);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveScript(*script);
    return true;
}

}  // namespace workspace
