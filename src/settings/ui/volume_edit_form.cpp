/*
 * Edits the volume document as a list with one editor for the selected row. The list panel holds
 * no items of its own: it asks for the count and row texts, and requests additions and deletions,
 * through the callbacks set in the constructor. Selecting a row loads it into the pickers and the
 * track bar with ShowItem; changing one of them runs ControlChanged, which stores the whole editor
 * in the item and refreshes its row.
 */
#include "settings/ui/volume_edit_form.h"

#include <QFormLayout>
#include <QSlider>

#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

TVolumeEditForm::TVolumeEditForm(TVolumeManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TVolumeEditForm", "Volume", true}, parent)
{
    resize(668, 292 + 60);
    panel_ = new TSettingListPanel("lsv1", {"Time", "Level"}, {220}, this);
    setCentralWidget(panel_);
    panel_->EditorArea()->setFixedWidth(225);
    auto *form = new QFormLayout;
    dtp1_ = NewTimePicker(panel_->EditorArea(), "dtp1");
    dtp2_ = NewTimePicker(panel_->EditorArea(), "dtp2");
    trb1_ = Named(new QSlider(Qt::Horizontal, panel_->EditorArea()), "trb1");
    trb1_->setRange(0, 100);
    // Arrow keys and page steps move by 10, in line with the ticks, while dragging can still give
    // values between them.
    trb1_->setSingleStep(10);
    trb1_->setPageStep(10);
    trb1_->setTickInterval(10);
    trb1_->setTickPosition(QSlider::TicksBelow);
    form->addRow(Named(new QLabel("Start Time:", panel_->EditorArea()), "lbl1"), dtp1_);
    form->addRow(Named(new QLabel("Stop Time:", panel_->EditorArea()), "lbl2"), dtp2_);
    form->addRow(Named(new QLabel("Volume:", panel_->EditorArea()), "lbl3"), trb1_);
    panel_->EditorLayout()->addLayout(form);

    // The callbacks look the document up at each call instead of keeping items, so they follow
    // additions and deletions.
    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TVolumeItem &item = Document().GetItem(i);
        return QStringList{LongTimeText(item.StartTime()) + " - " + LongTimeText(item.StopTime()),
                           QString::number(item.VolumeValue())};
    };
    // A negative row means that nothing is selected: the controls are then disabled and show
    // zeros.
    panel_->OnSelect = [this](int row) {
        EnableItemControls(row >= 0);
        ShowItem(row);
    };
    panel_->AddNewItem = [this] { Document().AddNewItem(); };
    panel_->DeleteItem = [this](int row) { Document().DeleteItem(row); };
    for (QTimeEdit *picker : {dtp1_, dtp2_})
        connect(picker, &QTimeEdit::timeChanged, this, &TVolumeEditForm::ControlChanged);
    connect(trb1_, &QSlider::valueChanged, this, &TVolumeEditForm::ControlChanged);
    AddTranslatedList(panel_->List());
    Start();
}

void TVolumeEditForm::LoadDocument() { panel_->Reload(); }

void TVolumeEditForm::EnableItemControls(bool enable)
{
    EnableEditor(dtp1_, enable);
    EnableEditor(dtp2_, enable);
    trb1_->setEnabled(enable);
}

// Accepts a negative index, for which both times and the volume become 0.
void TVolumeEditForm::ShowItem(int index)
{
    // Keeps ControlChanged quiet while the controls are filled one by one. Without it, setting the
    // first picker would store the new start time together with the stop time and volume still
    // shown from the previous row.
    TUpdating updating(*this);
    SetPickerTime(dtp1_, index >= 0 ? Document().GetItem(index).StartTime() : 0);
    SetPickerTime(dtp2_, index >= 0 ? Document().GetItem(index).StopTime() : 0);
    trb1_->setValue(index >= 0 ? Document().GetItem(index).VolumeValue() : 0);
}

// Needs a selected row, which ControlChanged checks beforehand. All three values are written,
// whichever control changed.
void TVolumeEditForm::StoreItem()
{
    TVolumeItem &item = Document().GetItem(panel_->Selected());
    item.SetStartTime(PickerTime(dtp1_));
    item.SetStopTime(PickerTime(dtp2_));
    item.SetVolumeValue(trb1_->value());
}

void TVolumeEditForm::ControlChanged()
{
    if (Updating() || panel_->Selected() < 0)
        return;
    StoreItem();
    // The row text is built from the item, so the item has to be stored before the row is
    // refreshed.
    panel_->RefreshRow(panel_->Selected());
}

}  // namespace settings::ui
