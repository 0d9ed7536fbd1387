/*
 * Edits the dates, the day filter and the times of one period. LoadPeriod copies a period into the
 * controls and SavePeriod writes the controls back; the form keeps no copy, so the controls are
 * the whole state in between. A click on a radio button enables the controls that its choice uses,
 * and a changed picker selects the range it belongs to. Loading therefore has to block the
 * pickers' signals, or filling them would change the chosen types.
 */
#include "workspace/periods/period_edit_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimeEdit>

#include "core/date_time_text.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "model/custom_period_item.h"

namespace workspace {

using core::Named;

namespace {

QFrame *NewLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Checks the button of `code` in an exclusive group, or none for another code.
void CheckCode(QButtonGroup *group, int code)
{
    if (QAbstractButton *button = group->button(code)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

// Box k stands for the number k + 1. Whole entries are compared, so "1, 12" checks boxes 1 and 12
// but not 2. An empty list unchecks every box.
template <std::size_t N>
void CheckListed(const std::array<QCheckBox *, N> &boxes, const QString &list)
{
    QStringList numbers = list.split(QLatin1Char(','));
    for (QString &number : numbers)
        number = number.trimmed();
    for (std::size_t k = 0; k < N; ++k)
        boxes[k]->setChecked(numbers.contains(QString::number(k + 1)));
}

// The reverse of CheckListed, in ascending order and without spaces: "5, 3" comes back as "3,5".
// Numbers that have no box are dropped, and no checked box gives an empty text.
template <std::size_t N>
QString CheckedList(const std::array<QCheckBox *, N> &boxes)
{
    QStringList numbers;
    for (std::size_t k = 0; k < N; ++k)
        if (boxes[k]->isChecked())
            numbers << QString::number(k + 1);
    return numbers.join(QLatin1Char(','));
}

// Leaves the check marks alone, so disabled boxes still count in CheckedList.
template <std::size_t N>
void EnableBoxes(const std::array<QCheckBox *, N> &boxes, bool enabled)
{
    for (QCheckBox *box : boxes)
        box->setEnabled(enabled);
}

template <std::size_t N>
void UncheckBoxes(const std::array<QCheckBox *, N> &boxes)
{
    for (QCheckBox *box : boxes)
        box->setChecked(false);
}

// "Start:" picker "Stop:" picker, in one row.
QHBoxLayout *NewRange(QWidget *parent, const char *startLabel, QWidget *start, const char *stopLabel, QWidget *stop)
{
    auto *row = new QHBoxLayout;
    row->addWidget(Named(new QLabel("Start:", parent), startLabel));
    row->addWidget(start);
    row->addSpacing(12);
    row->addWidget(Named(new QLabel("Stop:", parent), stopLabel));
    row->addWidget(stop);
    row->addStretch();
    return row;
}

}  // namespace

TPeriodEditForm::TPeriodEditForm(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(2, 1);

    forever_ = Named(new QRadioButton("Forever", this), "rdo1_1");
    dateRange_ = Named(new QRadioButton("Date:", this), "rdo1_2");
    startDate_ = Named(new QDateEdit(this), "dtp1_1");
    stopDate_ = Named(new QDateEdit(this), "dtp1_2");
    for (QDateEdit *picker : {startDate_, stopDate_}) {
        picker->setDisplayFormat("yyyy/MM/dd");
        picker->setCalendarPopup(true);
        // Day 0 is the earliest date a picker accepts, which keeps negative day counts out of the
        // period.
        picker->setMinimumDate(core::DaysToDate(0));
        picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance("0000/00/00") + 48);
    }
    grid->addWidget(Named(new QLabel("Date Type:", this), "lbl1_1"), 0, 0);
    grid->addWidget(forever_, 0, 1);
    grid->addWidget(dateRange_, 1, 1);
    grid->addLayout(NewRange(this, "lbl1_2", startDate_, "lbl1_3", stopDate_), 1, 2);
    grid->addWidget(NewLine(this), 2, 0, 1, 3);

    everyDay_ = Named(new QRadioButton("Every Day", this), "rdo2_1");
    everyWeek_ = Named(new QRadioButton("Every Week:", this), "rdo2_2");
    everyMonth_ = Named(new QRadioButton("Every Month:", this), "rdo2_3");
    static const char *const weekdays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    auto *weekRow = new QHBoxLayout;
    // The order of the names matters: MON is box 0 and is stored as 1, SUN as 7.
    for (int k = 0; k < 7; ++k) {
        weekBoxes_[k] = new QCheckBox(QString::fromLatin1(weekdays[k]), this);
        weekBoxes_[k]->setObjectName(QStringLiteral("chk2_%1").arg(k + 1));
        weekRow->addWidget(weekBoxes_[k]);
    }
    weekRow->addStretch();
    auto *dayGrid = new QGridLayout;
    for (int k = 0; k < 31; ++k) {
        dayBoxes_[k] = new QCheckBox(QString::number(k + 1), this);
        // The numbering goes on after the seven weekday boxes: day 1 is chk2_8 and day 31 is
        // chk2_38.
        dayBoxes_[k]->setObjectName(QStringLiteral("chk2_%1").arg(k + 8));
        // Twelve days to a row: day 13 (k = 12) opens the second row, and day 31 (k = 30) lands in
        // row 2, column 6.
        dayGrid->addWidget(dayBoxes_[k], k / 12, k % 12);
    }
    grid->addWidget(Named(new QLabel("Date Filter:", this), "lbl2_1"), 3, 0);
    grid->addWidget(everyDay_, 3, 1);
    grid->addWidget(everyWeek_, 4, 1);
    grid->addLayout(weekRow, 4, 2);
    grid->addWidget(everyMonth_, 5, 1, Qt::AlignTop);
    grid->addLayout(dayGrid, 5, 2);
    grid->addWidget(NewLine(this), 6, 0, 1, 3);

    allDay_ = Named(new QRadioButton("All Day", this), "rdo3_1");
    timeRange_ = Named(new QRadioButton("Time:", this), "rdo3_2");
    startTime_ = Named(new QTimeEdit(this), "dtp3_1");
    stopTime_ = Named(new QTimeEdit(this), "dtp3_2");
    for (QTimeEdit *picker : {startTime_, stopTime_})
        picker->setDisplayFormat("HH:mm:ss");
    grid->addWidget(Named(new QLabel("Time Type:", this), "lbl3_1"), 7, 0);
    grid->addWidget(allDay_, 7, 1);
    grid->addWidget(timeRange_, 8, 1);
    grid->addLayout(NewRange(this, "lbl3_2", startTime_, "lbl3_3", stopTime_), 8, 2);
    grid->setRowStretch(9, 1);

    // Radio buttons with the same parent exclude one another, so without separate groups only one
    // of all seven could be checked. The ids are the codes stored in the period and must agree
    // with those SavePeriod writes.
    dateTypeGroup_ = new QButtonGroup(this);
    dateTypeGroup_->addButton(forever_, 0);
    dateTypeGroup_->addButton(dateRange_, 1);
    filterGroup_ = new QButtonGroup(this);
    filterGroup_->addButton(everyDay_, 0);
    filterGroup_->addButton(everyWeek_, 1);
    filterGroup_->addButton(everyMonth_, 2);
    timeTypeGroup_ = new QButtonGroup(this);
    timeTypeGroup_->addButton(allDay_, 0);
    timeTypeGroup_->addButton(timeRange_, 1);

    // buttonClicked reports clicks, not setChecked, so code that checks a button has to call the
    // handler itself.
    connect(dateTypeGroup_, &QButtonGroup::buttonClicked, this, &TPeriodEditForm::rdo1_1Click);
    connect(filterGroup_, &QButtonGroup::buttonClicked, this, &TPeriodEditForm::rdo2_1Click);
    connect(timeTypeGroup_, &QButtonGroup::buttonClicked, this, &TPeriodEditForm::rdo3_1Click);
    // Unlike the buttons' signal, dateChanged also comes when code sets the date.
    for (QDateEdit *picker : {startDate_, stopDate_})
        connect(picker, &QDateEdit::dateChanged, this, &TPeriodEditForm::dtp1_1Change);
    for (QTimeEdit *picker : {startTime_, stopTime_})
        connect(picker, &QTimeEdit::timeChanged, this, &TPeriodEditForm::dtp3_1Change);

    translator_ = std::make_unique<core::TFormTranslator>(this, "TPeriodEditForm");
}

// Defined here, where TFormTranslator is a complete type, as deleting it through translator_
// requires.
TPeriodEditForm::~TPeriodEditForm() = default;

void TPeriodEditForm::LoadPeriod(const model::TCustomPeriodItem &period)
{
    // Without the blockers, setting a date would run dtp1_1Change and turn a loaded "Forever" into
    // a date range; the times would do the same to "All Day".
    const QSignalBlocker blockStart(startDate_), blockStop(stopDate_), blockFrom(startTime_), blockTo(stopTime_);
    CheckCode(dateTypeGroup_, period.DateType());
    startDate_->setDate(core::DaysToDate(period.StartDate()));
    stopDate_->setDate(core::DaysToDate(period.StopDate()));
    CheckCode(filterGroup_, period.DateFilterType());
    // Both lists are shown whatever the filter, so a list the filter does not
    // use survives an edit of the other values.
    CheckListed(weekBoxes_, period.DateFilterWeek());
    CheckListed(dayBoxes_, period.DateFilterMonth());
    CheckCode(timeTypeGroup_, period.TimeType());
    startTime_->setTime(core::DaysToTime(period.StartTime()));
    stopTime_->setTime(core::DaysToTime(period.StopTime()));
    // The checks above sent no click, so the enabled states are brought up to date by hand.
    rdo1_1Click();
    // Not rdo2_1Click, which would also clear the list that the filter does not use.
    EnableFilterBoxes();
    rdo3_1Click();
}

// Dates, times and both day lists are written whatever the chosen types, so values behind disabled
// controls are kept for a later change of type.
void TPeriodEditForm::SavePeriod(model::TCustomPeriodItem &period) const
{
    period.SetDateType(forever_->isChecked() ? 0 : 1);
    period.SetStartDate(core::DateToDays(startDate_->date()));
    period.SetStopDate(core::DateToDays(stopDate_->date()));
    // The codes are the button ids of filterGroup_: 0 for every day, 1 for every week, 2 for every
    // month.
    period.SetDateFilterType(everyDay_->isChecked() ? 0 : everyWeek_->isChecked() ? 1 : 2);
    period.SetDateFilterWeek(CheckedList(weekBoxes_));
    period.SetDateFilterMonth(CheckedList(dayBoxes_));
    period.SetTimeType(allDay_->isChecked() ? 0 : 1);
    period.SetStartTime(core::TimeToDays(startTime_->time()));
    period.SetStopTime(core::TimeToDays(stopTime_->time()));
}

void TPeriodEditForm::rdo1_1Click()
{
    startDate_->setEnabled(dateRange_->isChecked());
    stopDate_->setEnabled(dateRange_->isChecked());
}

// Only enables and disables; LoadPeriod relies on the check marks staying as they are.
void TPeriodEditForm::EnableFilterBoxes()
{
    EnableBoxes(weekBoxes_, everyWeek_->isChecked());
    EnableBoxes(dayBoxes_, everyMonth_->isChecked());
}

// A click, unlike a load, drops the lists of the filters not chosen: "Every Week" clears the days
// of the month, and "Every Day" clears both lists.
void TPeriodEditForm::rdo2_1Click()
{
    EnableFilterBoxes();
    if (!everyWeek_->isChecked())
        UncheckBoxes(weekBoxes_);
    if (!everyMonth_->isChecked())
        UncheckBoxes(dayBoxes_);
}

void TPeriodEditForm::rdo3_1Click()
{
    startTime_->setEnabled(timeRange_->isChecked());
    stopTime_->setEnabled(timeRange_->isChecked());
}

void TPeriodEditForm::dtp1_1Change()
{
    // Checking the button unchecks "Forever" through the group but sends no buttonClicked, so the
    // pickers are enabled by the call below.
    dateRange_->setChecked(true);
    rdo1_1Click();
}

// The counterpart of dtp1_1Change for the times: a changed time selects "Time:" in place of "All
// Day".
void TPeriodEditForm::dtp3_1Change()
{
    timeRange_->setChecked(true);
    rdo3_1Click();
}

}  // namespace workspace
