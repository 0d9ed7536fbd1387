/*
 * Edits a schedule's periods on tab pages, together with its priority and filter text. LoadScript
 * copies the periods into pages, the two buttons add and delete pages, and SaveScript puts the
 * edited copies in place of the schedule's own periods. ExecuteScriptEditForm runs these steps in
 * that order and saves only when the dialog is accepted.
 */
#include "workspace/script_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ui/form_translator.h"
#include "model/script_item.h"
#include "workspace/form_controls.h"

namespace workspace {

TScriptEditForm::TScriptEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Edit Schedule...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *groupLayout = new QVBoxLayout(group);
    Btn1 = Named(new QPushButton("+", group), "Btn1");
    Btn2 = Named(new QPushButton("-", group), "Btn2");
    for (QPushButton *button : {Btn1, Btn2}) {
        // Push buttons in a dialog are auto-default, so without this the Enter key could add or
        // delete a period.
        button->setAutoDefault(false);
        button->setFixedWidth(button->sizeHint().height());
    }
    auto *tabButtons = new QHBoxLayout;
    tabButtons->addStretch();
    tabButtons->addWidget(Btn1);
    tabButtons->addWidget(Btn2);
    groupLayout->addLayout(tabButtons);
    pgc1 = Named(new QTabWidget(group), "pgc1");
    groupLayout->addWidget(pgc1);
    auto *form = new QFormLayout;
    cbo1 = Named(new QComboBox(group), "cbo1");
    // The order is part of the stored value: priority 1 is the first entry and 5 the last, so
    // entries must not be reordered or inserted.
    cbo1->addItems({"Highest", "High", "Normal", "Low", "Lowest"});
    edt1 = Named(new QLineEdit(group), "edt1");
    form->addRow(Named(new QLabel("Priority:", group), "lbl1"), cbo1);
    form->addRow(Named(new QLabel("Filter Text:", group), "lbl2"), edt1);
    groupLayout->addLayout(form);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    connect(Btn1, &QPushButton::clicked, this, &TScriptEditForm::Btn1Click);
    connect(Btn2, &QPushButton::clicked, this, &TScriptEditForm::Btn2Click);
    FinishForm(TSizing::Fixed);
    periods_ = std::make_unique<TPeriodPages<model::TPeriodItem>>(pgc1, FormTranslator().Translator());
    // The callback uses periods_, so it is set only once the pages object exists.
    FormTranslator().AfterLanguageChange = [this] { periods_->TranslateCaptions(); };
}

TScriptEditForm::~TScriptEditForm() = default;

// Adds its pages to those already there and clears none, so it is meant for one call on a new
// form.
void TScriptEditForm::LoadScript(const model::TScriptItem &script)
{
    for (int i = 0; i < script.GetPeriodCount(); ++i) {
        auto period = std::make_unique<model::TPeriodItem>();
        // The page edits a copy, which leaves the schedule untouched when the dialog is cancelled.
        period->Assign(*script.GetPeriod(i));
        AddPeriodPage(std::move(period));
    }
    if (script.GetPeriodCount() == 0)
        AddPeriodPage(std::make_unique<model::TPeriodItem>());
    // Priorities 1 to 5 become indexes 0 to 4, so 3 selects "Normal". Any other value gives -1,
    // which leaves the box without a choice.
    cbo1->setCurrentIndex(script.Priority() >= 1 && script.Priority() <= 5 ? script.Priority() - 1 : -1);
    edt1->setText(script.FilterText());
    pgc1->setCurrentIndex(0);
}

void TScriptEditForm::SaveScript(model::TScriptItem &script)
{
    // The edited periods are taken out before the old ones are cleared, so a failure in Take
    // leaves the schedule as it was.
    auto periods = periods_->Take();
    script.ClearPeriods();
    for (auto &period : periods)
        script.AddPeriod(std::move(period));
    script.SetPriority(static_cast<std::uint8_t>(cbo1->currentIndex() + 1));
    script.SetFilterText(edt1->text());
}

void TScriptEditForm::AddPeriodPage(std::unique_ptr<model::TPeriodItem> period)
{
    periods_->Add(std::move(period));
    // Deleting is offered from two pages up, so that one period remains.
    Btn2->setEnabled(periods_->Count() >= 2);
}

void TScriptEditForm::DeletePage(int index)
{
    periods_->Delete(index);
    Btn2->setEnabled(periods_->Count() >= 2);
}

void TScriptEditForm::Btn1Click() { AddPeriodPage(std::make_unique<model::TPeriodItem>()); }

void TScriptEditForm::Btn2Click()
{
    // DeletePage does not check the count itself; this test keeps the last page when the method is
    // called without the button.
    if (periods_->Count() < 2)
        return;
    DeletePage(pgc1->currentIndex());
}

// The schedule is dereferenced at once, so it must not be null.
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
