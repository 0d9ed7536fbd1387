/*
 * Edits a list of start and stop times through two time pickers. Selecting a row fills the pickers
 * from the document; a change in either one stores both times in the selected period and then
 * refreshes its row. The callbacks must be set before LoadDocument runs, because it only asks the
 * panel to reload.
 */
#include "settings/ui/play_period_edit_form.h"

#include <QFormLayout>

#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

TPlayPeriodEditForm::TPlayPeriodEditForm(TPlayPeriodManager &manager, const TSettingPackageSenders &senders,
                                         QWidget *parent)
    : TKindEditForm(manager, senders, {"TPlayPeriodEditForm", "PlayPeriod", true}, parent)
{
    resize(675, 286 + 60);
    panel_ = new TSettingListPanel("lsv1", {"Start Time", "Stop Time"}, {200}, this);
    setCentralWidget(panel_);
    auto *form = new QFormLayout;
    dtp1_ = NewTimePicker(panel_->EditorArea(), "dtp1");
    dtp2_ = NewTimePicker(panel_->EditorArea(), "dtp2");
    form->addRow(Named(new QLabel("Start Time:", panel_->EditorArea()), "lbl1"), dtp1_);
    form->addRow(Named(new QLabel("Stop Time:", panel_->EditorArea()), "lbl2"), dtp2_);
    panel_->EditorLayout()->addLayout(form);

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TPlayPeriodItem &item = Document().GetItem(i);
        return QStringList{LongTimeText(item.StartTime()), LongTimeText(item.StopTime())};
    };
    panel_->OnSelect = [this](int row) {
        EnableItemControls(row >= 0);
        ShowItem(row);
    };
    panel_->AddNewItem = [this] { Document().AddNewItem(); };
    panel_->DeleteItem = [this](int row) { Document().DeleteItem(row); };
    for (QTimeEdit *picker : {dtp1_, dtp2_})
        connect(picker, &QTimeEdit::timeChanged, this, [this] {
            // Leaves out changes made by ShowItem, and changes without a selected row, for which
            // StoreItem would have no period to write to.
            if (Updating() || panel_->Selected() < 0)
                return;
            StoreItem();
            panel_->RefreshRow(panel_->Selected());
        });
    AddTranslatedList(panel_->List());
    Start();
}

void TPlayPeriodEditForm::LoadDocument() { panel_->Reload(); }

void TPlayPeriodEditForm::EnableItemControls(bool enable)
{
    EnableEditor(dtp1_, enable);
    EnableEditor(dtp2_, enable);
}

void TPlayPeriodEditForm::ShowItem(int index)
{
    // Without this, setting the first picker would store the new start time together with the
    // previous row's stop time, before the second picker is filled.
    TUpdating updating(*this);
    // With no row selected both pickers go to 0, and GetItem is not called with a negative index.
    SetPickerTime(dtp1_, index >= 0 ? Document().GetItem(index).StartTime() : 0);
    SetPickerTime(dtp2_, index >= 0 ? Document().GetItem(index).StopTime() : 0);
}

void TPlayPeriodEditForm::StoreItem()
{
    TPlayPeriodItem &item = Document().GetItem(panel_->Selected());
    item.SetStartTime(PickerTime(dtp1_));
    item.SetStopTime(PickerTime(dtp2_));
}

}  // namespace settings::ui
