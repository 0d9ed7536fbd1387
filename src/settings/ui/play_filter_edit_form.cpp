#include "settings/ui/play_filter_edit_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

TPlayFilterEditForm *PlayFilterEditForm = nullptr;

namespace {

const char *const kWeekDays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

QSet<int> Numbers(const QString &list)
{
    QSet<int> numbers;
    for (const QString &part : list.split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts))
        numbers.insert(part.toInt());
    return numbers;
}

QString Ticked(const QList<QCheckBox *> &boxes)
{
    QStringList numbers;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            numbers << QString::number(i + 1);
    return numbers.join(',');
}

QRadioButton *Radio(QWidget *parent, const char *name, const char *caption, QButtonGroup *group)
{
    auto *button = Named(new QRadioButton(QString::fromUtf8(caption), parent), name);
    group->addButton(button);
    return button;
}

// Radio buttons of one group show none checked for a value none stands for.
void Choose(const QList<QRadioButton *> &buttons, int value)
{
    QButtonGroup *group = buttons.first()->group();
    group->setExclusive(false);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == value);
    group->setExclusive(true);
}

}  // namespace

TPlayFilterEditForm::TPlayFilterEditForm(TPlayFilterManager &manager, QWidget *parent)
    : TSettingEditForm(manager, {"TPlayFilterEditForm", "PlayFilter", true},
                       [&manager](const QString &target) { manager.ExportConfigure(target); }, parent),
      manager_(manager)
{
    resize(804, 472 + 60);
    panel_ = new TSettingListPanel("lsv1", {"Date & Time", "Filter Text"}, {230}, this);
    setCentralWidget(panel_);
    panel_->EditorLayout()->addWidget(CreateEditors(panel_->EditorArea()));

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TPlayFilterPeriodItem &item = Document().GetItem(i);
        return QStringList{item.GetDescription(), item.FilterText()};
    };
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

    auto *filter = Named(new QGroupBox("Date Filter:", editors), "grpDateFilter");
    auto *filterGrid = new QGridLayout(filter);
    filterGrid->setHorizontalSpacing(2);
    auto *filterGroup = new QButtonGroup(filter);
    rbEveryDay_ = Radio(filter, "rbEveryDay", "Every Day", filterGroup);
    rbEveryWeek_ = Radio(filter, "rbEveryWeek", "Every Week:", filterGroup);
    rbEveryMonth_ = Radio(filter, "rbEveryMonth", "Every Month:", filterGroup);
    filterGrid->addWidget(rbEveryDay_, 0, 0);
    filterGrid->addWidget(rbEveryWeek_, 1, 0);
    for (int i = 0; i < 7; ++i) {
        auto *box = Named(new QCheckBox(kWeekDays[i], filter), QString("chkWeek%1").arg(i + 1).toLatin1().constData());
        weekDays_ << box;
        filterGrid->addWidget(box, 1, 1 + i);
    }
    filterGrid->addWidget(rbEveryMonth_, 2, 0);
    for (int i = 0; i < 31; ++i) {
        auto *box = Named(new QCheckBox(QString::number(i + 1), filter),
                          QString("chkDay%1").arg(i + 1).toLatin1().constData());
        monthDays_ << box;
        filterGrid->addWidget(box, 2 + i / 8, 1 + i % 8);
    }
    layout->addWidget(filter);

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

    auto edited = [this] { ItemEdited(); };
    for (QRadioButton *button : {rbForever_, rbDate_, rbEveryDay_, rbEveryWeek_, rbEveryMonth_, rbAllDay_, rbTime_})
        connect(button, &QRadioButton::toggled, this, edited);
    for (QCheckBox *box : weekDays_ + monthDays_)
        connect(box, &QCheckBox::toggled, this, edited);
    for (QDateEdit *picker : {dtpStartDate_, dtpStopDate_})
        connect(picker, &QDateEdit::dateChanged, this, edited);
    for (QTimeEdit *picker : {dtpStartTime_, dtpStopTime_})
        connect(picker, &QTimeEdit::timeChanged, this, edited);
    connect(edtFilter_, &QLineEdit::textChanged, this, edited);
    return editors;
}

void TPlayFilterEditForm::LoadDocument() { panel_->Reload(); }

void TPlayFilterEditForm::EnableItemControls(bool enable)
{
    for (QWidget *editor : std::initializer_list<QWidget *>{rbForever_, rbDate_, rbEveryDay_, rbEveryWeek_,
                                                            rbEveryMonth_, rbAllDay_, rbTime_})
        editor->setEnabled(enable);
    for (QCheckBox *box : weekDays_ + monthDays_)
        box->setEnabled(enable);
    for (QWidget *editor :
         std::initializer_list<QWidget *>{dtpStartDate_, dtpStopDate_, dtpStartTime_, dtpStopTime_, edtFilter_})
        EnableEditor(editor, enable);
}

void TPlayFilterEditForm::ShowItem(int index)
{
    TUpdating updating(*this);
    if (index < 0) {
        Choose({rbForever_, rbDate_}, 0);
        SetPickerDate(dtpStartDate_, core::NowDays());
        SetPickerDate(dtpStopDate_, core::NowDays());
        Choose({rbEveryDay_, rbEveryWeek_, rbEveryMonth_}, 0);
        for (QCheckBox *box : weekDays_ + monthDays_)
            box->setChecked(false);
        Choose({rbAllDay_, rbTime_}, 0);
        SetPickerTime(dtpStartTime_, 0);
        SetPickerTime(dtpStopTime_, 0);
        edtFilter_->clear();
        return;
    }
    const TPlayFilterPeriodItem &item = Document().GetItem(index);
    Choose({rbForever_, rbDate_}, item.DateType());
    SetPickerDate(dtpStartDate_, item.StartDate());
    SetPickerDate(dtpStopDate_, item.StopDate());
    Choose({rbEveryDay_, rbEveryWeek_, rbEveryMonth_}, item.DateFilterType());
    const QSet<int> week = Numbers(item.DateFilterWeek());
    for (int i = 0; i < weekDays_.size(); ++i)
        weekDays_[i]->setChecked(week.contains(i + 1));
    const QSet<int> month = Numbers(item.DateFilterMonth());
    for (int i = 0; i < monthDays_.size(); ++i)
        monthDays_[i]->setChecked(month.contains(i + 1));
    Choose({rbAllDay_, rbTime_}, item.TimeType());
    SetPickerTime(dtpStartTime_, item.StartTime());
    SetPickerTime(dtpStopTime_, item.StopTime());
    edtFilter_->setText(item.FilterText());
}

void TPlayFilterEditForm::StoreItem()
{
    TPlayFilterPeriodItem &item = Document().GetItem(panel_->Selected());
    item.SetDateType(rbForever_->isChecked() ? 0 : 1);
    item.SetStartDate(PickerDate(dtpStartDate_));
    item.SetStopDate(PickerDate(dtpStopDate_));
    item.SetDateFilterType(rbEveryDay_->isChecked() ? 0 : rbEveryWeek_->isChecked() ? 1 : 2);
    item.SetDateFilterWeek(Ticked(weekDays_));
    item.SetDateFilterMonth(Ticked(monthDays_));
    item.SetTimeType(rbAllDay_->isChecked() ? 0 : 1);
    item.SetStartTime(PickerTime(dtpStartTime_));
    item.SetStopTime(PickerTime(dtpStopTime_));
    item.SetFilterText(edtFilter_->text());
}

void TPlayFilterEditForm::ItemEdited()
{
    if (Updating() || panel_->Selected() < 0)
        return;
    StoreItem();
    panel_->RefreshRow(panel_->Selected());
}

}  // namespace settings::ui
