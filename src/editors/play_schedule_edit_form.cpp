/*
 * Lays out a tab widget with add and remove buttons and leaves the pages, with the periods behind
 * them, to pages_. LoadPeriods fills the pages with copies, the buttons add or delete pages, and
 * SavePeriods takes the periods out again, which ExecutePlayScheduleEditForm does only after OK.
 * Adding and deleting both set the remove button from the page count.
 */
#include "editors/play_schedule_edit_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ui/form_translator.h"
#include "workspace/form_controls.h"

namespace editors {

using workspace::Named;

TPlayScheduleEditForm::TPlayScheduleEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Set Display Schedule...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *groupLayout = new QVBoxLayout(group);
    Btn1 = Named(new QPushButton("+", group), "Btn1");
    Btn2 = Named(new QPushButton("-", group), "Btn2");
    for (QPushButton *button : {Btn1, Btn2}) {
        button->setAutoDefault(false);
        // Makes the one-character buttons square: a height hint of 24 gives a width of 24.
        button->setFixedWidth(button->sizeHint().height());
    }
    Btn1->setToolTip("Add");
    Btn2->setToolTip("Delete");
    auto *tabButtons = new QHBoxLayout;
    tabButtons->addStretch();
    tabButtons->addWidget(Btn1);
    tabButtons->addWidget(Btn2);
    groupLayout->addLayout(tabButtons);
    pgc1 = Named(new QTabWidget(group), "pgc1");
    groupLayout->addWidget(pgc1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    connect(Btn1, &QPushButton::clicked, this, &TPlayScheduleEditForm::Btn1Click);
    connect(Btn2, &QPushButton::clicked, this, &TPlayScheduleEditForm::Btn2Click);
    FinishForm(TSizing::Fixed);
    // pages_ works on pgc1 and so is made after it. The click handlers are connected earlier but
    // need pages_; no click can arrive before the constructor ends.
    pages_ = std::make_unique<workspace::TPeriodPages<model::TPlayPeriodItem>>(pgc1, FormTranslator().Translator());
    FormTranslator().AfterLanguageChange = [this] { pages_->TranslateCaptions(); };
    Btn2->setEnabled(false);
}

TPlayScheduleEditForm::~TPlayScheduleEditForm() = default;

void TPlayScheduleEditForm::LoadPeriods(const model::TPlayPeriodCopies &periods)
{
    for (const auto &source : periods) {
        auto period = std::make_unique<model::TPlayPeriodItem>();
        period->Assign(*source);
        AddPeriodPage(std::move(period));
    }
    if (periods.empty())
        AddPeriodPage(std::make_unique<model::TPlayPeriodItem>());
    // Opens on the first period, whichever tab was current after the pages were added.
    pgc1->setCurrentIndex(0);
}

void TPlayScheduleEditForm::SavePeriods(model::TPlayPeriodCopies &periods) { periods = pages_->Take(); }

void TPlayScheduleEditForm::AddPeriodPage(std::unique_ptr<model::TPlayPeriodItem> period)
{
    pages_->Add(std::move(period));
    Btn2->setEnabled(pages_->Count() > 0);
}

void TPlayScheduleEditForm::DeletePeriodPage(int index)
{
    pages_->Delete(index);
    Btn2->setEnabled(pages_->Count() > 0);
}

void TPlayScheduleEditForm::Btn1Click() { AddPeriodPage(std::make_unique<model::TPlayPeriodItem>()); }

// currentIndex is -1 without tabs, but the button is disabled then, so a click has a page to
// delete.
void TPlayScheduleEditForm::Btn2Click() { DeletePeriodPage(pgc1->currentIndex()); }

bool ExecutePlayScheduleEditForm(QWidget *owner, model::TPlayPeriodCopies &periods)
{
    TPlayScheduleEditForm form(owner);
    form.LoadPeriods(periods);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SavePeriods(periods);
    return true;
}

}  // namespace editors
