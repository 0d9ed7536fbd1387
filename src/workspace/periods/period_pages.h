// The tabs of a schedule dialog: one period page (TPeriodEditForm) a tab,
// each loaded from a period that the dialog edits. The periods are the
// dialog's own copies, held here until Take hands them over in tab order;
// whatever is still held goes with this object, and the pages go with their
// tabs. Each tab's caption is the translation of the key "period" (default
// "Period") in the dialog's section.
#pragma once

#include <QTabWidget>

#include <memory>
#include <vector>

#include "platform/translator.h"
#include "workspace/periods/period_edit_form.h"

namespace workspace {

template <class Period>
class TPeriodPages {
public:
    TPeriodPages(QTabWidget *tabs, const platform::TTranslator &translator) : tabs_(tabs), translator_(translator)
    {
    }

    int Count() const { return static_cast<int>(periods_.size()); }
    TPeriodEditForm *Page(int index) const { return static_cast<TPeriodEditForm *>(tabs_->widget(index)); }

    // A new tab at the end, made current, with a page loaded from the period.
    void Add(std::unique_ptr<Period> period)
    {
        auto *page = new TPeriodEditForm;
        page->LoadPeriod(*period);
        periods_.push_back(std::move(period));
        tabs_->setCurrentIndex(tabs_->addTab(page, Caption()));
    }

    // Frees the period and the page at index; the tab before it (or the
    // first) becomes current.
    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            return;
        periods_.erase(periods_.begin() + index);
        QWidget *page = tabs_->widget(index);
        tabs_->removeTab(index);
        delete page;
        if (Count() > 0)
            tabs_->setCurrentIndex(index > 0 ? index - 1 : 0);
    }

    // Each page written into its period, then the periods handed over.
    std::vector<std::unique_ptr<Period>> Take()
    {
        for (int i = 0; i < Count(); ++i)
            Page(i)->SavePeriod(*periods_[i]);
        std::vector<std::unique_ptr<Period>> taken = std::move(periods_);
        periods_.clear();
        return taken;
    }

    // After a language change.
    void TranslateCaptions()
    {
        for (int i = 0; i < tabs_->count(); ++i)
            tabs_->setTabText(i, Caption());
    }

private:
    QString Caption() const { return translator_.Lookup("period", "Period"); }

    QTabWidget *tabs_;
    const platform::TTranslator &translator_;
    std::vector<std::unique_ptr<Period>> periods_;
};

}  // namespace workspace
