/*
 * Shows a date filter as three radio buttons and two sets of check boxes, and reads the choice
 * back as a type and two number lists. A box's number is its index plus one, and both Tick and
 * Ticked rely on that. Show fills the controls from a document, user changes reach the owner
 * through OnEdited, and the owner then reads Type, Week and Month.
 */
#include "settings/ui/date_filter_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <utility>

#include "settings/ui/setting_controls.h"

namespace settings::ui {

namespace {

const char *const kWeekDays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

QSet<int> Numbers(const QString &list)
{
    QSet<int> numbers;
    // Commas and spaces in any run separate the numbers, so "1, 3,,5" gives 1, 3 and 5. A part
    // that is no number becomes 0, which matches no box.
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

void Tick(const QList<QCheckBox *> &boxes, const QString &list)
{
    // A number without a box, such as 9 among the weekdays, ticks nothing, so Ticked no longer
    // returns it.
    const QSet<int> numbers = Numbers(list);
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(numbers.contains(i + 1));
}

}  // namespace

TDateFilterBoxes::TDateFilterBoxes(QWidget *parent) : QGroupBox(QStringLiteral("Date Filter:"), parent)
{
    setObjectName(QStringLiteral("grpDateFilter"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(2);
    auto *group = new QButtonGroup(this);
    // The button group makes the three choices exclude one another.
    auto radio = [this, group](const char *name, const char *caption) {
        auto *button = Named(new QRadioButton(QString::fromUtf8(caption), this), name);
        group->addButton(button);
        return button;
    };
    rbEveryDay_ = radio("rbEveryDay", "Every Day");
    rbEveryWeek_ = radio("rbEveryWeek", "Every Week:");
    rbEveryMonth_ = radio("rbEveryMonth", "Every Month:");
    // Each button on a row of its own with its boxes below, so that the
    // captions keep their width in a narrow column.
    grid->addWidget(rbEveryDay_, 0, 0, 1, 8);
    grid->addWidget(rbEveryWeek_, 1, 0, 1, 8);
    for (int i = 0; i < 7; ++i) {
        auto *box = Named(new QCheckBox(kWeekDays[i], this), QString("chkWeek%1").arg(i + 1).toLatin1().constData());
        weekDays_ << box;
        grid->addWidget(box, 2, i);
    }
    grid->addWidget(rbEveryMonth_, 3, 0, 1, 8);
    for (int i = 0; i < 31; ++i) {
        auto *box =
            Named(new QCheckBox(QString::number(i + 1), this), QString("chkDay%1").arg(i + 1).toLatin1().constData());
        monthDays_ << box;
        // Eight days to a row: day 9 has i = 8 and goes to row 5, column 0; day 31 ends in row 7,
        // column 6.
        grid->addWidget(box, 4 + i / 8, i % 8);
    }
    // OnEdited is looked up at each change, so the owner may set it after construction or leave it
    // empty.
    auto edited = [this] {
        if (OnEdited)
            OnEdited();
    };
    // Moving from one radio button to another toggles both, so OnEdited runs twice for that click.
    for (QRadioButton *button : {rbEveryDay_, rbEveryWeek_, rbEveryMonth_})
        connect(button, &QRadioButton::toggled, this, edited);
    for (QCheckBox *box : weekDays_ + monthDays_)
        connect(box, &QCheckBox::toggled, this, edited);
}

void TDateFilterBoxes::Show(int type, const QString &week, const QString &month)
{
    // The calls below emit toggled for each control they change. With OnEdited taken away
    // meanwhile, loading a document does not look like an edit.
    const std::function<void()> edited = std::exchange(OnEdited, nullptr);
    ShowChoice({rbEveryDay_, rbEveryWeek_, rbEveryMonth_}, type);
    Tick(weekDays_, week);
    Tick(monthDays_, month);
    OnEdited = edited;
}

int TDateFilterBoxes::Type() const { return rbEveryDay_->isChecked() ? 0 : rbEveryWeek_->isChecked() ? 1 : 2; }
QString TDateFilterBoxes::Week() const { return Ticked(weekDays_); }
QString TDateFilterBoxes::Month() const { return Ticked(monthDays_); }

}  // namespace settings::ui
