// The period page over the three period classes: what a load shows, what a
// save stores, and the radios' handlers.
#include "workspace/periods/period_edit_form.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "model/period_item.h"
#include "model/play_period_item.h"
#include "model/spot_period_item.h"
#include "workspace/dialog_driver.h"

namespace {

using workspace::TPeriodEditForm;
using workspacetest::Child;

// Runs the same tests of the period page against three period classes, which need no common base
// here, only the same getters and setters. A test fills a period, loads it into the page, works
// the widgets by object name and often saves into a second, fresh period, so that what it compares
// must have come from the page. Checked and enabled are tested separately, since the page keeps
// the values of choices that are not active.
template <class Period>
class PeriodEditFormTest : public testing::Test {
protected:
    QRadioButton *Radio(const char *name) { return Child<QRadioButton>(&page, name); }
    // The weekdays are boxes 1 to 7 and the days of the month follow as 8 to 38, so day 2 is box 9
    // and day 31 is box 38.
    QCheckBox *Box(int number) { return Child<QCheckBox>(&page, QStringLiteral("chk2_%1").arg(number).toLatin1()); }
    QDateEdit *Date(const char *name) { return Child<QDateEdit>(&page, name); }
    QTimeEdit *Time(const char *name) { return Child<QTimeEdit>(&page, name); }

    // Fills both day lists although filter type 1 uses the weekdays, so tests can see what becomes
    // of the inactive list.
    static void Fill(Period &period)
    {
        period.SetDateType(1);
        period.SetStartDate(core::DateToDays(QDate(2024, 3, 1)));
        period.SetStopDate(core::DateToDays(QDate(2024, 3, 31)));
        period.SetDateFilterType(1);
        period.SetDateFilterWeek("1,3,5");
        period.SetDateFilterMonth("2,31");
        period.SetTimeType(1);
        period.SetStartTime(core::TimeToDays(QTime(9, 0, 0)));
        period.SetStopTime(core::TimeToDays(QTime(17, 30, 15)));
    }

    static void ExpectSameValues(const Period &a, const Period &b)
    {
        EXPECT_EQ(a.DateType(), b.DateType());
        EXPECT_EQ(a.StartDate(), b.StartDate());
        EXPECT_EQ(a.StopDate(), b.StopDate());
        EXPECT_EQ(a.DateFilterType(), b.DateFilterType());
        EXPECT_EQ(a.DateFilterWeek(), b.DateFilterWeek());
        EXPECT_EQ(a.DateFilterMonth(), b.DateFilterMonth());
        EXPECT_EQ(a.TimeType(), b.TimeType());
        // Times are compared as clock times because a fraction of a day is rarely exact: 17:30:15
        // is 63015/86400, which binary floating point can only approximate.
        EXPECT_EQ(core::DaysToTime(a.StartTime()), core::DaysToTime(b.StartTime()));
        EXPECT_EQ(core::DaysToTime(a.StopTime()), core::DaysToTime(b.StopTime()));
    }

    // GoogleTest builds a new fixture for each test, so no widget state carries over from one to
    // the next.
    TPeriodEditForm page;
};

using PeriodClasses = testing::Types<model::TPeriodItem, model::TPlayPeriodItem, model::TSpotPeriodItem>;
// Each test body is a template over these types, which is why fixture members are reached through
// this->.
TYPED_TEST_SUITE(PeriodEditFormTest, PeriodClasses);

TYPED_TEST(PeriodEditFormTest, LoadShowsTheValuesAndSaveStoresThemBack)
{
    TypeParam period;
    this->Fill(period);
    this->page.LoadPeriod(period);
    EXPECT_TRUE(this->Radio("rdo1_2")->isChecked());
    EXPECT_TRUE(this->Date("dtp1_1")->isEnabled());
    EXPECT_EQ(this->Date("dtp1_2")->date(), QDate(2024, 3, 31));
    EXPECT_TRUE(this->Radio("rdo2_2")->isChecked());
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(this->Box(k)->isChecked(), k == 1 || k == 3 || k == 5) << k;
        EXPECT_TRUE(this->Box(k)->isEnabled()) << k;
    }
    for (int day = 1; day <= 31; ++day) {
        // The month list is shown even though the weekday filter is active: days 2 and 31 are
        // checked, but their boxes are disabled.
        EXPECT_EQ(this->Box(day + 7)->isChecked(), day == 2 || day == 31) << day;
        EXPECT_FALSE(this->Box(day + 7)->isEnabled()) << day;
    }
    EXPECT_TRUE(this->Radio("rdo3_2")->isChecked());
    EXPECT_EQ(this->Time("dtp3_2")->time(), QTime(17, 30, 15));

    TypeParam saved;
    this->page.SavePeriod(saved);
    this->ExpectSameValues(saved, period);
}

TYPED_TEST(PeriodEditFormTest, ANewPeriodShowsForeverEveryDayAllDayWithEverythingDisabled)
{
    // A default-constructed period stands for a new one; its codes select the first radio of each
    // group.
    this->page.LoadPeriod(TypeParam());
    EXPECT_TRUE(this->Radio("rdo1_1")->isChecked());
    EXPECT_TRUE(this->Radio("rdo2_1")->isChecked());
    EXPECT_TRUE(this->Radio("rdo3_1")->isChecked());
    EXPECT_FALSE(this->Date("dtp1_1")->isEnabled());
    EXPECT_FALSE(this->Time("dtp3_1")->isEnabled());
    EXPECT_FALSE(this->Box(1)->isEnabled());
    EXPECT_FALSE(this->Box(8)->isEnabled());
    EXPECT_EQ(this->Date("dtp1_1")->date(), QDate::currentDate());
}

TYPED_TEST(PeriodEditFormTest, SwitchingToEveryDayEmptiesTheDayList)
{
    TypeParam period;
    this->Fill(period);
    period.SetDateFilterType(2);
    this->page.LoadPeriod(period);
    EXPECT_TRUE(this->Box(9)->isEnabled());
    // A click runs the radio's handler as a user's would. It clears both lists, including the
    // weekday boxes that were already disabled under the month filter.
    this->Radio("rdo2_1")->click();
    EXPECT_FALSE(this->Box(9)->isChecked());
    EXPECT_FALSE(this->Box(1)->isChecked());
    // Saving over the same period shows that the old lists "1,3,5" and "2,31" are overwritten with
    // empty text, not left in place.
    this->page.SavePeriod(period);
    EXPECT_EQ(period.DateFilterType(), 0);
    EXPECT_EQ(period.DateFilterMonth(), "");
    EXPECT_EQ(period.DateFilterWeek(), "");
}

TYPED_TEST(PeriodEditFormTest, AWeekdayListUnderTheMonthFilterSurvivesLoadAndSave)
{
    TypeParam period;
    this->Fill(period);
    period.SetDateFilterType(2);
    this->page.LoadPeriod(period);
    EXPECT_TRUE(this->Box(3)->isChecked());
    EXPECT_FALSE(this->Box(3)->isEnabled());
    TypeParam saved;
    // Saving reads the checked state whether or not a box is enabled. Skipping disabled boxes
    // would lose "1,3,5" here.
    this->page.SavePeriod(saved);
    EXPECT_EQ(saved.DateFilterType(), 2);
    EXPECT_EQ(saved.DateFilterWeek(), "1,3,5");
    EXPECT_EQ(saved.DateFilterMonth(), "2,31");
}

TYPED_TEST(PeriodEditFormTest, ForeverKeepsThePickersDates)
{
    TypeParam period;
    this->Fill(period);
    period.SetDateType(0);
    period.SetTimeType(0);
    this->page.LoadPeriod(period);
    // Loading set the pickers without checking "Date:" or "Time:".
    EXPECT_TRUE(this->Radio("rdo1_1")->isChecked());
    EXPECT_TRUE(this->Radio("rdo3_1")->isChecked());
    TypeParam saved;
    this->page.SavePeriod(saved);
    EXPECT_EQ(saved.DateType(), 0);
    // The dates are stored even with type 0, so switching back to a date range later finds the old
    // ones.
    EXPECT_EQ(saved.StartDate(), period.StartDate());
    EXPECT_EQ(saved.StopDate(), period.StopDate());
    EXPECT_EQ(saved.TimeType(), 0);
}

TYPED_TEST(PeriodEditFormTest, ChangingAPickerChecksItsRadio)
{
    this->page.LoadPeriod(TypeParam());
    // QDateEdit signals only a real change, so the date has to differ from the one loaded. The
    // signal checks the radio, which in turn enables the other picker as well.
    this->Date("dtp1_2")->setDate(QDate(2030, 1, 1));
    EXPECT_TRUE(this->Radio("rdo1_2")->isChecked());
    EXPECT_TRUE(this->Date("dtp1_1")->isEnabled());
    this->Time("dtp3_1")->setTime(QTime(8, 0));
    EXPECT_TRUE(this->Radio("rdo3_2")->isChecked());
    EXPECT_TRUE(this->Time("dtp3_2")->isEnabled());
}

TYPED_TEST(PeriodEditFormTest, ACodeOutsideTheValuesChecksNoRadio)
{
    TypeParam period;
    this->Fill(period);
    // Loading accepts codes with no matching radio and leaves the group unchecked. Such a code is
    // not kept: a save turns 7 into 1 and 9 into 2, the last value of each group.
    period.SetDateType(7);
    period.SetDateFilterType(9);
    this->page.LoadPeriod(period);
    EXPECT_FALSE(this->Radio("rdo1_1")->isChecked());
    EXPECT_FALSE(this->Radio("rdo1_2")->isChecked());
    EXPECT_FALSE(this->Date("dtp1_1")->isEnabled());
    EXPECT_FALSE(this->Radio("rdo2_1")->isChecked());
    EXPECT_FALSE(this->Radio("rdo2_2")->isChecked());
    EXPECT_FALSE(this->Radio("rdo2_3")->isChecked());
    TypeParam saved;
    this->page.SavePeriod(saved);
    EXPECT_EQ(saved.DateType(), 1);
    EXPECT_EQ(saved.DateFilterType(), 2);
}

}  // namespace
