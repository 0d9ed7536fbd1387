/*
 * Edits a list of timed reboot and shutdown entries, one selected entry at a time. Selecting a row
 * runs EnableItemControls and ShowItem, which copy the entry into the editors; an edit runs
 * ItemEdited, which copies the editors back through StoreItem and redraws that row. The two
 * directions share the same change signals, so the Updating flag tells a fill from a user's edit.
 * The panel works on the document through the callbacks set in the constructor.
 */
#include "settings/ui/reboot_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QTreeWidget>

#include "settings/ui/date_filter_boxes.h"
#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

TRebootEditForm::TRebootEditForm(TRebootManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TRebootEditForm", "Reboot", true}, parent)
{
    resize(754, 349 + 60);
    panel_ = new TSettingListPanel("lsv1", {"Type", "Time"}, {}, this);
    setCentralWidget(panel_);
    // "Type" fills the width, "Time" keeps 193 pixels.
    QHeaderView *header = panel_->List()->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->resizeSection(1, 193);
    panel_->EditorArea()->setFixedWidth(473);

    QWidget *area = panel_->EditorArea();
    auto *form = new QFormLayout;
    cmbType_ = Named(new QComboBox(area), "cmbType");
    cmbType_->addItems({"Reboot", "Shutdown"});
    dtpTime_ = NewTimePicker(area, "dtpTime");
    form->addRow(Named(new QLabel("Type:", area), "lblType"), cmbType_);
    form->addRow(Named(new QLabel("Time:", area), "lblTime"), dtpTime_);
    panel_->EditorLayout()->addLayout(form);
    dateFilter_ = new TDateFilterBoxes(area);
    panel_->EditorLayout()->addWidget(dateFilter_);

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TRebootItem &item = Document().GetItem(i);
        return QStringList{TypeText(item.Action()), LongTimeText(item.Time())};
    };
    // A negative row means that nothing is selected; ShowItem then resets the editors instead of
    // reading an entry.
    panel_->OnSelect = [this](int row) {
        EnableItemControls(row >= 0);
        ShowItem(row);
    };
    panel_->AddNewItem = [this] { Document().AddNewItem(); };
    panel_->DeleteItem = [this](int row) { Document().DeleteItem(row); };
    // These signals also fire when code sets a value, so ItemEdited has to sort out the fills
    // itself.
    connect(cmbType_, &QComboBox::currentIndexChanged, this, &TRebootEditForm::ItemEdited);
    connect(dtpTime_, &QTimeEdit::timeChanged, this, &TRebootEditForm::ItemEdited);
    dateFilter_->OnEdited = [this] { ItemEdited(); };
    AddTranslatedList(panel_->List());
    // Must stay last: Start reloads the panel at once, which needs the callbacks and editors
    // above.
    Start();
}

// A hand-edited action other than 0 or 1 shuts the terminal down but names
// no type in the list.
QString TRebootEditForm::TypeText(int action) const
{
    if (action == 0)
        return Translated("Reboot", "Reboot");
    if (action == 1)
        return Translated("Shutdown", "Shutdown");
    return QString();
}

void TRebootEditForm::LoadDocument() { panel_->Reload(); }

void TRebootEditForm::EnableItemControls(bool enable)
{
    EnableEditor(cmbType_, enable);
    EnableEditor(dtpTime_, enable);
}

void TRebootEditForm::ShowItem(int index)
{
    // Without this, setting the type would already call ItemEdited and could store the previous
    // entry's time and date filter into the new one.
    TUpdating updating(*this);
    if (index < 0) {
        cmbType_->setCurrentIndex(0);
        dateFilter_->Clear();
        SetPickerTime(dtpTime_, 0);
        return;
    }
    const TRebootItem &item = Document().GetItem(index);
    ShowCode(cmbType_, item.Action());
    dateFilter_->Show(item.DateFilterType(), item.DateFilterWeek(), item.DateFilterMonth());
    SetPickerTime(dtpTime_, item.Time());
}

void TRebootEditForm::StoreItem()
{
    // Needs a selected row, which ItemEdited checks first. Every field is written, whichever
    // editor changed.
    TRebootItem &item = Document().GetItem(panel_->Selected());
    item.SetAction(cmbType_->currentIndex());
    item.SetDateFilterType(dateFilter_->Type());
    item.SetDateFilterWeek(dateFilter_->Week());
    item.SetDateFilterMonth(dateFilter_->Month());
    item.SetTime(PickerTime(dtpTime_));
}

void TRebootEditForm::ItemEdited()
{
    if (Updating() || panel_->Selected() < 0)
        return;
    StoreItem();
    panel_->RefreshRow(panel_->Selected());
}

}  // namespace settings::ui
