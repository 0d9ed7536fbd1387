/*
 * Edits a list of spot periods on tab pages, one page for each period. LoadPeriods copies the list
 * into pages, the buttons add and delete them, and SavePeriods puts the result in place of the
 * list. ExecuteSpotScheduleEditForm ties the steps together and saves only when the dialog is
 * accepted. The last page may be deleted too, so the saved list can be empty.
 */
#include "workspace/spot_schedule_edit_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ui/form_translator.h"
#include "workspace/form_controls.h"

namespace workspace {

TSpotScheduleEditForm::TSpotScheduleEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Set Display Schedule...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *groupLayout = new QVBoxLayout(group);
    Btn1 = Named(new QPushButton("+", group), "Btn1");
    Btn2 = Named(new QPushButton("-", group), "Btn2");
    for (QPushButton *button : {Btn1, Btn2}) {
        // Keeps the Enter key from pressing these buttons, since push buttons in a dialog are
        // auto-default.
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    connect(Btn1, &QPushButton::clicked, this, &TSpotScheduleEditForm::Btn1Click);
    connect(Btn2, &QPushButton::clicked, this, &TSpotScheduleEditForm::Btn2Click);
    FinishForm(TSizing::Fixed);
    periods_ = std::make_unique<TPeriodPages<model::TSpotPeriodItem>>(pgc1, FormTranslator().Translator());
    FormTranslator().AfterLanguageChange = [this] { periods_->TranslateCaptions(); };
    // There is no page yet; AddPeriodPage enables the button with the first one.
    Btn2->setEnabled(false);
}

TSpotScheduleEditForm::~TSpotScheduleEditForm() = default;

// Appends to the pages already there, so it is meant for one call on a new form.
void TSpotScheduleEditForm::LoadPeriods(const TSpotPeriodList &periods)
{
    for (const auto &source : periods) {
        auto period = std::make_unique<model::TSpotPeriodItem>();
        // Only the copy is edited, so cancelling leaves the caller's list unchanged.
        period->Assign(*source);
        AddPeriodPage(std::move(period));
    }
    // An empty list opens with one default period. Accepting at once therefore saves a list of
    // one; to keep the list empty the user deletes that page first.
    if (periods.empty())
        AddPeriodPage(std::make_unique<model::TSpotPeriodItem>());
    pgc1->setCurrentIndex(0);
}

// The assignment replaces the whole list, so pointers to its earlier periods must not be used
// afterwards.
void TSpotScheduleEditForm::SavePeriods(TSpotPeriodList &periods) { periods = periods_->Take(); }

void TSpotScheduleEditForm::AddPeriodPage(std::unique_ptr<model::TSpotPeriodItem> period)
{
    periods_->Add(std::move(period));
    // One page is enough to allow deleting, because an empty list is a valid result here.
    Btn2->setEnabled(periods_->Count() > 0);
}

void TSpotScheduleEditForm::DeletePeriodPage(int index)
{
    periods_->Delete(index);
    Btn2->setEnabled(periods_->Count() > 0);
}

void TSpotScheduleEditForm::Btn1Click() { AddPeriodPage(std::make_unique<model::TSpotPeriodItem>()); }

// Without tabs currentIndex is -1, but the button is disabled then and the click cannot come from
// the user.
void TSpotScheduleEditForm::Btn2Click() { DeletePeriodPage(pgc1->currentIndex()); }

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
