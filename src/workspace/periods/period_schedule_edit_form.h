// Base of the schedule dialogs that show one period page a tab ("Set Display
// Schedule..." of play items and spots, "Edit Schedule..." of a schedule):
// the group "Info:" with the add ("+", Btn1) and delete ("-", Btn2) buttons
// above the tabs (pgc1), then OK and Cancel. The dialog edits its own copies
// of the periods; the delete button works while at least minimumPages pages
// are left, so a dialog with a minimum of two always keeps one period.
// Loading with no period opens one new default period.
//
// Each dialog derives with its own class name, which names its translation
// section: it adds its own rows to GroupLayout() and then calls
// FinishPeriodForm().
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "core/ui/custom_edit_form.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "workspace/periods/period_pages.h"

namespace workspace {

template <class Period>
class TPeriodScheduleEditForm : public core::TCustomEditForm {
public:
    void AddPeriodPage(std::unique_ptr<Period> period)
    {
        pages_->Add(std::move(period));
        UpdateDeleteButton();
    }

    void DeletePeriodPage(int index)
    {
        pages_->Delete(index);
        UpdateDeleteButton();
    }

    void Btn1Click() { AddPeriodPage(std::make_unique<Period>()); }

    void Btn2Click()
    {
        if (pages_->Count() < minimumPages_)
            return;
        DeletePeriodPage(tabs_->currentIndex());
    }

protected:
    TPeriodScheduleEditForm(QWidget *owner, const QString &caption, int minimumPages)
        : TCustomEditForm(owner), minimumPages_(minimumPages)
    {
        setWindowTitle(caption);
        group_ = core::Named(new QGroupBox("Info:", this), "grp1");
        groupLayout_ = new QVBoxLayout(group_);
        addButton_ = core::Named(new QPushButton("+", group_), "Btn1");
        deleteButton_ = core::Named(new QPushButton("-", group_), "Btn2");
        for (QPushButton *button : {addButton_, deleteButton_}) {
            button->setAutoDefault(false);
            button->setFixedWidth(button->sizeHint().height());
        }
        auto *tabButtons = new QHBoxLayout;
        tabButtons->addStretch();
        tabButtons->addWidget(addButton_);
        tabButtons->addWidget(deleteButton_);
        groupLayout_->addLayout(tabButtons);
        tabs_ = core::Named(new QTabWidget(group_), "pgc1");
        groupLayout_->addWidget(tabs_);
        connect(addButton_, &QPushButton::clicked, this, &TPeriodScheduleEditForm::Btn1Click);
        connect(deleteButton_, &QPushButton::clicked, this, &TPeriodScheduleEditForm::Btn2Click);
    }

    QGroupBox *Group() const { return group_; }
    QVBoxLayout *GroupLayout() const { return groupLayout_; }

    // Once the dialog's own rows are in the group: lays out the dialog and
    // translates it under the dialog's class name.
    void FinishPeriodForm()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(group_);
        layout->addLayout(NewButtonRow());
        FinishForm(TSizing::Fixed);
        pages_ = std::make_unique<TPeriodPages<Period>>(tabs_, FormTranslator().Translator());
        FormTranslator().AfterLanguageChange = [this] { pages_->TranslateCaptions(); };
        UpdateDeleteButton();
    }

    // A copy of the source with its page.
    void AddPeriodCopy(const Period &source)
    {
        auto period = std::make_unique<Period>();
        period->Assign(source);
        AddPeriodPage(std::move(period));
    }

    // After the copies: a default period when there was none, the first
    // page shown.
    void EndLoadPeriods()
    {
        if (pages_->Count() == 0)
            AddPeriodPage(std::make_unique<Period>());
        tabs_->setCurrentIndex(0);
    }

    std::vector<std::unique_ptr<Period>> TakePeriods() { return pages_->Take(); }

    QTabWidget *tabs_;
    QPushButton *addButton_;
    QPushButton *deleteButton_;

private:
    void UpdateDeleteButton() { deleteButton_->setEnabled(pages_ && pages_->Count() >= minimumPages_); }

    const int minimumPages_;
    QGroupBox *group_;
    QVBoxLayout *groupLayout_;
    std::unique_ptr<TPeriodPages<Period>> pages_;
};

}  // namespace workspace
