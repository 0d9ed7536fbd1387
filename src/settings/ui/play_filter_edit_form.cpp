/*
 * Keeps a list of filter entries and the editors of the selected entry in step. Selecting a row
 * calls OnSelect, which enables the editors and fills them from the entry; a change in an editor
 * goes through ItemEdited, which writes the editors back and then refreshes the row. The document
 * holds the data, and the list panel is given access to it through callbacks set in the
 * constructor. ShowItem marks the form as updating, so that filling the editors does not count as
 * an edit.
 */
#include "settings/ui/play_filter_edit_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "settings/ui/date_filter_boxes.h"
#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

namespace {

// The group passed in decides which buttons exclude each other; the date pair and the time pair
// each get their own.
QRadioButton *Radio(QWidget *parent, const char *name, const char *caption, QButtonGroup *group)
{
    auto *button = Named(new QRadioButton(QString::fromUtf8(caption), parent), name);
    group->addButton(button);
    return button;
}

}  // namespace

TPlayFilterEditForm::TPlayFilterEditForm(TPlayFilterManager &manager, const TSettingPackageSenders &senders,
                                         QWidget *parent)
    : TKindEditForm(manager, senders, {"TPlayFilterEditForm", "PlayFilter", true}, parent)
{
    resize(804, 472 + 60);
    panel_ = new TSettingListPanel("lsv1", {"Date & Time", "Filter Text"}, {230}, this);
    setCentralWidget(panel_);
    panel_->EditorLayout()->addWidget(CreateEditors(panel_->EditorArea()));

    // The callbacks have to be set before the list is first filled, because LoadDocument does
    // nothing but call Reload on the panel.
    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TPlayFilterPeriodItem &item = Document().GetItem(i);
        return QStringList{item.GetDescription(), item.FilterText()};
    };
    // A negative row means that nothing is selected: the editors are disabled and reset instead of
    // filled.
    panel_->OnSelect = [this](int row) {
        EnableItemControls(row >= 0);
        ShowItem(row);
    };
    panel_->AddNewItem = [this] { Document().AddNewItem(); };
    panel_->DeleteItem = [this](int row) { Document().DeleteItem(row); };
    AddTranslatedList(panel_->List());
    Start();
}

QWidget *TPlayFilterEditForm::CreateEditors(QWidget *parent)
{
    auto *editors = new QWidget(parent);
    auto *layout = new QVBoxLayout(editors);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *date = Named(new QGroupBox("Date Type:", editors), "grpDate");
    auto *dateGrid = new QGridLayout(date);
    auto *dateGroup = new QButtonGroup(date);
    rbForever_ = Radio(date, "rbForever", "Forever", dateGroup);
    rbDate_ = Radio(date, "rbDate", "Date:", dateGroup);
    dtpStartDate_ = NewDatePicker(date, "dtpStartDate");
    dtpStopDate_ = NewDatePicker(date, "dtpStopDate");
    dateGrid->addWidget(rbForever_, 0, 0);
    dateGrid->addWidget(rbDate_, 1, 0);
    dateGrid->addWidget(Named(new QLabel("Start:", date), "lblStartDate"), 1, 1);
    dateGrid->addWidget(dtpStartDate_, 1, 2);
    dateGrid->addWidget(Named(new QLabel("Stop:", date), "lblStopDate"), 1, 3);
    dateGrid->addWidget(dtpStopDate_, 1, 4);
    layout->addWidget(date);

    dateFilter_ = new TDateFilterBoxes(editors);
    layout->addWidget(dateFilter_);

    auto *time = Named(new QGroupBox("Time Type:", editors), "grpTime");
    auto *timeGrid = new QGridLayout(time);
    auto *timeGroup = new QButtonGroup(time);
    rbAllDay_ = Radio(time, "rbAllDay", "All Day", timeGroup);
    rbTime_ = Radio(time, "rbTime", "Time:", timeGroup);
    dtpStartTime_ = NewTimePicker(time, "dtpStartTime");
    dtpStopTime_ = NewTimePicker(time, "dtpStopTime");
    timeGrid->addWidget(rbAllDay_, 0, 0);
    timeGrid->addWidget(rbTime_, 1, 0);
    timeGrid->addWidget(Named(new QLabel("Start:", time), "lblStartTime"), 1, 1);
    timeGrid->addWidget(dtpStartTime_, 1, 2);
    timeGrid->addWidget(Named(new QLabel("Stop:", time), "lblStopTime"), 1, 3);
    timeGrid->addWidget(dtpStopTime_, 1, 4);
    layout->addWidget(time);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(Named(new QLabel("Filter Text:", editors), "lblFilter"));
    edtFilter_ = Named(new QLineEdit(editors), "edtFilter");
    textRow->addWidget(edtFilter_);
    layout->addLayout(textRow);

    // Switching a radio pair emits toggled from both buttons, so ItemEdited runs twice for one
    // click. The second run stores the same values again.
    auto edited = [this] { ItemEdited(); };
    for (QRadioButton *button : {rbForever_, rbDate_, rbAllDay_, rbTime_})
        connect(button, &QRadioButton::toggled, this, edited);
    dateFilter_->OnEdited = edited;
    for (QDateEdit *picker : {dtpStartDate_, dtpStopDate_})
        connect(picker, &QDateEdit::dateChanged, this, edited);
    for (QTimeEdit *picker : {dtpStartTime_, dtpStopTime_})
        connect(picker, &QTimeEdit::timeChanged, this, edited);
    connect(edtFilter_, &QLineEdit::textChanged, this, edited);
    return editors;
}

void TPlayFilterEditForm::LoadDocument() { panel_->Reload(); }

// Depends only on whether a row is selected. The date and time pickers stay enabled under Forever
// and All Day, so their values can be edited whatever type is chosen.
void TPlayFilterEditForm::EnableItemControls(bool enable)
{
    for (QWidget *editor : std::initializer_list<QWidget *>{rbForever_, rbDate_, dateFilter_, rbAllDay_, rbTime_})
        editor->setEnabled(enable);
    for (QWidget *editor :
         std::initializer_list<QWidget *>{dtpStartDate_, dtpStopDate_, dtpStartTime_, dtpStopTime_, edtFilter_})
        EnableEditor(editor, enable);
}

void TPlayFilterEditForm::ShowItem(int index)
{
    // Holds the updating state until the method returns. Without it, the first radio button to
    // change would trigger ItemEdited, and StoreItem would write the previous entry's dates and
    // text, still in the editors, into the newly selected entry.
    TUpdating updating(*this);
    if (index < 0) {
        ShowChoice({rbForever_, rbDate_}, 0);
        SetPickerDate(dtpStartDate_, core::NowDays());
        SetPickerDate(dtpStopDate_, core::NowDays());
        dateFilter_->Clear();
        ShowChoice({rbAllDay_, rbTime_}, 0);
        SetPickerTime(dtpStartTime_, 0);
        SetPickerTime(dtpStopTime_, 0);
        edtFilter_->clear();
        return;
    }
    const TPlayFilterPeriodItem &item = Document().GetItem(index);
    ShowChoice({rbForever_, rbDate_}, item.DateType());
    SetPickerDate(dtpStartDate_, item.StartDate());
    SetPickerDate(dtpStopDate_, item.StopDate());
    dateFilter_->Show(item.DateFilterType(), item.DateFilterWeek(), item.DateFilterMonth());
    ShowChoice({rbAllDay_, rbTime_}, item.TimeType());
    SetPickerTime(dtpStartTime_, item.StartTime());
    SetPickerTime(dtpStopTime_, item.StopTime());
    edtFilter_->setText(item.FilterText());
}

// Needs a selected row, which ItemEdited checks first. Values that the chosen type does not use
// are stored as well, so a date range survives a switch to Forever and back.
void TPlayFilterEditForm::StoreItem()
{
    TPlayFilterPeriodItem &item = Document().GetItem(panel_->Selected());
    item.SetDateType(rbForever_->isChecked() ? 0 : 1);
    item.SetStartDate(PickerDate(dtpStartDate_));
    item.SetStopDate(PickerDate(dtpStopDate_));
    item.SetDateFilterType(dateFilter_->Type());
    item.SetDateFilterWeek(dateFilter_->Week());
    item.SetDateFilterMonth(dateFilter_->Month());
    item.SetTimeType(rbAllDay_->isChecked() ? 0 : 1);
    item.SetStartTime(PickerTime(dtpStartTime_));
    item.SetStopTime(PickerTime(dtpStopTime_));
    item.SetFilterText(edtFilter_->text());
}

void TPlayFilterEditForm::ItemEdited()
{
    if (Updating() || panel_->Selected() < 0)
        return;
    // The entry is stored before the row is refreshed, because RowTexts builds the row from the
    // document and not from the editors.
    StoreItem();
    panel_->RefreshRow(panel_->Selected());
}

}  // namespace settings::ui
