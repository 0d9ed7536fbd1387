/*
 * Edits a list of addresses, each with its own list of times. Selecting an address fills the URL
 * box and the time list, and selecting a time fills the picker; edits go the other way, into the
 * document first and then into the visible rows. Nothing is cached: the current item and time are
 * looked up from the selected rows, whose numbers serve as indexes into the document. Handlers
 * that write to the document first check Updating(), so that filling a control is not taken for an
 * edit.
 */
#include "settings/ui/dynamic_content_edit_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

// The panel comes first because the other editors are placed in its area. Start comes last, when
// the widgets and callbacks that LoadDocument needs are in place.
TDynamicContentEditForm::TDynamicContentEditForm(TDynamicContentManager &manager, const TSettingPackageSenders &senders,
                                                 QWidget *parent)
    : TKindEditForm(manager, senders, {"TDynamicContentEditForm", "DynamicContent", false}, parent)
{
    resize(673, 363 + 60);
    panel_ = new TSettingListPanel("lsv1", {"URL", "Time"}, {}, this);
    setCentralWidget(panel_);
    QWidget *area = panel_->EditorArea();
    area->setFixedWidth(233);
    auto *form = new QFormLayout;
    edtURL_ = Named(new QLineEdit(area), "edtURL");
    dtpTime_ = NewTimePicker(area, "dtpTime");
    form->addRow(Named(new QLabel("URL:", area), "lblURL"), edtURL_);
    form->addRow(Named(new QLabel("Time:", area), "lblTime"), dtpTime_);
    panel_->EditorLayout()->addLayout(form);
    lstTimes_ = Named(new QTreeWidget(area), "lsv1_1");
    lstTimes_->setRootIsDecorated(false);
    lstTimes_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTimes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTimes_->setHeaderLabels({"Time"});
    lstTimes_->setColumnWidth(0, 193);
    panel_->EditorLayout()->addWidget(lstTimes_);
    auto *timeButtons = new QHBoxLayout;
    btnAddTime_ = Named(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString(), area),
                        "btnAddTime");
    btnAddTime_->setToolTip("Add Time");
    btnDeleteTime_ = Named(new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), area),
                           "btnDeleteTime");
    btnDeleteTime_->setToolTip("Delete Time");
    timeButtons->addWidget(btnAddTime_);
    timeButtons->addWidget(btnDeleteTime_);
    timeButtons->addStretch();
    panel_->EditorLayout()->addLayout(timeButtons);
    // Here the first column fills the rest.
    QHeaderView *header = panel_->List()->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->resizeSection(1, 193);

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TDynamicContentItem &item = Document().GetItem(i);
        return QStringList{item.URL(), GetTimesText(item)};
    };
    // A row of -1 means no selection: the controls are disabled and ShowItem gets null, which
    // empties them.
    panel_->OnSelect = [this](int row) {
        EnableItemControls(row >= 0);
        ShowItem(row >= 0 ? &Document().GetItem(row) : nullptr);
    };
    panel_->AddNewItem = [this] { Document().AddNewItem(); };
    panel_->DeleteItem = [this](int row) { Document().DeleteItem(row); };

    // ShowItem's setText also arrives here; without the Updating() check the displayed text would
    // be written back to the item as an edit.
    connect(edtURL_, &QLineEdit::textChanged, this, [this] {
        if (Updating() || !SelectedItem())
            return;
        SelectedItem()->SetURL(edtURL_->text());
        panel_->RefreshRow(panel_->Selected());
    });
    connect(lstTimes_, &QTreeWidget::itemSelectionChanged, this, [this] { TimeSelectionChanged(); });
    connect(btnAddTime_, &QPushButton::clicked, this, [this] { AddTime(); });
    connect(btnDeleteTime_, &QPushButton::clicked, this, [this] { DeleteTime(); });
    connect(dtpTime_, &QTimeEdit::timeChanged, this, [this] { PickerChanged(); });
    AddTranslatedList(panel_->List());
    AddTranslatedList(lstTimes_);
    Start();
}

QString TDynamicContentEditForm::GetTimesText(const TDynamicContentItem &Item)
{
    QStringList times;
    // Two times give a text like "08:00:00;12:30:00"; an item without times gives an empty one.
    for (int i = 0; i < Item.GetTimeCount(); ++i)
        times << LongTimeText(Item.GetTime(i).Time());
    return times.join(';');
}

void TDynamicContentEditForm::LoadDocument() { panel_->Reload(); }

TDynamicContentItem *TDynamicContentEditForm::SelectedItem() const
{
    // The pointer is fetched anew on each call, so deleting an item leaves no stale pointer in the
    // form.
    const int row = panel_->Selected();
    return row >= 0 ? &Document().GetItem(row) : nullptr;
}

int TDynamicContentEditForm::SelectedTime() const
{
    // The list allows a single selection, so the first entry is the only one; -1 stands for none.
    const QList<QTreeWidgetItem *> selected = lstTimes_->selectedItems();
    return selected.isEmpty() ? -1 : lstTimes_->indexOfTopLevelItem(selected.first());
}

void TDynamicContentEditForm::EnableItemControls(bool enable)
{
    EnableEditor(edtURL_, enable);
    btnAddTime_->setEnabled(enable);
    btnDeleteTime_->setEnabled(enable);
}

void TDynamicContentEditForm::EnableTimeControls(bool enable) { EnableEditor(dtpTime_, enable); }

void TDynamicContentEditForm::ShowItem(TDynamicContentItem *item)
{
    // Stays in force to the end of the function, so it covers both the URL text and the picker
    // that LoadTimes fills.
    TUpdating updating(*this);
    edtURL_->setText(item ? item->URL() : QString());
    LoadTimes(item);
}

void TDynamicContentEditForm::LoadTimes(TDynamicContentItem *item)
{
    {
        // Clearing the list and selecting a row would each report a selection change while the
        // list is half built. The blocker's scope ends before TimeSelectionChanged, which then
        // runs once on the finished list.
        const QSignalBlocker blocker(lstTimes_);
        lstTimes_->clear();
        // A null item skips the loop, and the list stays empty.
        for (int i = 0; item && i < item->GetTimeCount(); ++i)
            lstTimes_->addTopLevelItem(new QTreeWidgetItem(QStringList{LongTimeText(item->GetTime(i).Time())}));
        if (lstTimes_->topLevelItemCount() > 0)
            lstTimes_->setCurrentItem(lstTimes_->topLevelItem(0));
    }
    TimeSelectionChanged();
}

void TDynamicContentEditForm::TimeSelectionChanged()
{
    TUpdating updating(*this);
    const int row = SelectedTime();
    // The picker takes its time from the row's text, so LongTimeText must keep giving HH:mm:ss;
    // with another format fromString would return an invalid time. Without a selected row the
    // picker shows midnight and is disabled.
    dtpTime_->setTime(row >= 0 ? QTime::fromString(lstTimes_->topLevelItem(row)->text(0), "HH:mm:ss") : QTime(0, 0));
    EnableTimeControls(row >= 0);
}

void TDynamicContentEditForm::AddTime()
{
    TDynamicContentItem *item = SelectedItem();
    if (Updating() || !item)
        return;
    // The item's time is added and set before its row appears, so the row's text can be taken from
    // the stored value.
    TDynamicContentTimeItem &time = item->AddNewTime();
    time.SetTime(PickerTime(dtpTime_));
    auto *row = new QTreeWidgetItem(QStringList{LongTimeText(time.Time())});
    lstTimes_->addTopLevelItem(row);
    // Selecting the new row runs TimeSelectionChanged, which loads the picker from it and enables
    // it.
    lstTimes_->setCurrentItem(row);
    panel_->RefreshRow(panel_->Selected());
}

void TDynamicContentEditForm::DeleteTime()
{
    TDynamicContentItem *item = SelectedItem();
    const int row = SelectedTime();
    if (!item || row < 0)
        return;
    // The same row number addresses the item's time and the list row, so both must be removed
    // together or later edits would hit the wrong time.
    item->DeleteTime(row);
    {
        // Removing a row can move the selection. Its signal is held back, and TimeSelectionChanged
        // runs once when the row is gone.
        const QSignalBlocker blocker(lstTimes_);
        // takeTopLevelItem hands the row over to the caller, which must delete it.
        delete lstTimes_->takeTopLevelItem(row);
    }
    TimeSelectionChanged();
    panel_->RefreshRow(panel_->Selected());
}

void TDynamicContentEditForm::PickerChanged()
{
    TDynamicContentItem *item = SelectedItem();
    const int row = SelectedTime();
    // TimeSelectionChanged sets the picker under TUpdating, so merely selecting a time ends here
    // and stores nothing.
    if (Updating() || !item || row < 0)
        return;
    TDynamicContentTimeItem &time = item->GetTime(row);
    time.SetTime(PickerTime(dtpTime_));
    lstTimes_->topLevelItem(row)->setText(0, LongTimeText(time.Time()));
    lstTimes_->setCurrentItem(lstTimes_->topLevelItem(row));
    // The address row shows the joined times, so it has to be rebuilt after a time changes.
    panel_->RefreshRow(panel_->Selected());
}

}  // namespace settings::ui
