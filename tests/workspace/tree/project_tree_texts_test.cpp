// The node texts of the project tree: regions, windows and schedules.
#include "workspace/tree/project_tree_texts.h"

#include "core/date_time_text.h"
#include "model/region_item.h"
#include "platform/translator.h"

#include "workspace/support/workspace_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using workspacetest::AddTimedPeriod;

// Shared by the window and schedule texts, which hold translated words. RegionNodeText takes no
// translator because its text is made of the region's own name, code and screen size.
const platform::TTranslator kTranslator(QStringLiteral("TWindowSelectForm"));

TEST(ProjectTreeTextsTest, RegionShowsItsOwnScreenOnly)
{
    model::TRegionItem root(nullptr);
    root.SetRegionName("All");
    root.SetRegionCode("00");
    // No size yet. The region has not been told to use its own screen, so just the name and the
    // code show, joined by a colon.
    EXPECT_EQ(workspace::RegionNodeText(root), "All:00");
    root.SetUseParentScreenSettings(false);
    model::TRegionScreenProperty prop;
    prop.ScreenWidth = 800;
    prop.ScreenHeight = 600;
    root.SetScreenProperty(prop);
    // The size is appended once the parent's settings are switched off and a screen is set: width
    // 800 and height 600 become "(800x600)".
    EXPECT_EQ(workspace::RegionNodeText(root), "All:00 (800x600)");
}

TEST(ProjectTreeTextsTest, WindowShowsItsLetterAndEdges)
{
    model::TProgramItem program(nullptr);
    model::TWindowItem *window = program.AddNewWindow({10, 20, 330, 240}, model::TWindowItem::kAllKinds);
    EXPECT_EQ(workspace::WindowNodeText(*window, 0, kTranslator), "Window A (10,20,330,240)");
    // The letter comes from the index the caller passes, not from the window's place in its
    // program. This program has a single window, yet index 2 gives the letter C.
    EXPECT_EQ(workspace::WindowNodeText(*window, 2, kTranslator), "Window C (10,20,330,240)");
}

struct ScheduleCase {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // hold nothing but letters, digits or underscores.
    const char *name;
    // Receives a schedule without any periods. The NoPeriods case leaves it that way and expects
    // an empty text.
    std::function<void(model::TScriptItem *)> build;
    const char *text;
};

class ScheduleTextTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTextTest, ReadsAsTheTreeWritesIt)
{
    model::TScriptItem script(nullptr);
    GetParam().build(&script);
    // Converted to std::string so that the comparison is by content and a failure prints both
    // texts readably.
    EXPECT_EQ(workspace::ScheduleNodeText(script, kTranslator).toStdString(), GetParam().text);
}

// Periods take their start and stop dates as a day count in a double, so calendar dates are
// converted here.
double Day(int y, int m, int d)
{
    return core::DateToDays(QDate(y, m, d));
}

// The rows fix how a text is put together. Periods are joined by ";". Within a period the date
// range and the week or month filter are separated by a space, and ", " comes before the time
// part. The priority is added at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleTextTest,
    testing::Values(
        ScheduleCase{"NewSchedule", [](model::TScriptItem *s) { s->AddNewPeriod(); }, "All Day"},
        ScheduleCase{"NoPeriods", [](model::TScriptItem *) {}, ""},
        ScheduleCase{"TimeRange", [](model::TScriptItem *s) { AddTimedPeriod(s, "08:00", "17:30"); },
                     "08:00:00 - 17:30:00"},
        ScheduleCase{"SecondPeriodAllDay",
                     [](model::TScriptItem *s) {
                         AddTimedPeriod(s, "08:00", "09:00");
                         s->AddNewPeriod();
                     },
                     "08:00:00 - 09:00:00;All Day"},
        ScheduleCase{"WeekendOnly",
                     [](model::TScriptItem *s) {
                         model::TPeriodItem *p = s->AddNewPeriod();
                         p->SetDateFilterType(1);
                         // Day 1 is Monday and day 7 Sunday. The text follows the order of the
                         // week and not that of the string, so "7,6" reads "SAT,SUN".
                         p->SetDateFilterWeek("7,6");
                     },
                     "Every Week: SAT,SUN, All Day"},
        ScheduleCase{"MonthDays",
                     [](model::TScriptItem *s) {
                         model::TPeriodItem *p = s->AddNewPeriod();
                         p->SetDateFilterType(2);
                         p->SetDateFilterMonth("1,15");
                     },
                     "Every Month: 1,15, All Day"},
        ScheduleCase{"DateRangeWeekAndTime",
                     [](model::TScriptItem *s) {
                         model::TPeriodItem *p = AddTimedPeriod(s, "06:05", "23:59");
                         p->SetDateType(1);
                         p->SetStartDate(Day(2024, 3, 1));
                         p->SetStopDate(Day(2024, 12, 31));
                         p->SetDateFilterType(1);
                         p->SetDateFilterWeek("1,3,5");
                     },
                     "2024/03/01 - 2024/12/31 Every Week: MON,WED,FRI, 06:05:00 - 23:59:00"},
        ScheduleCase{"DateRangeOnly",
                     [](model::TScriptItem *s) {
                         model::TPeriodItem *p = s->AddNewPeriod();
                         p->SetDateType(1);
                         p->SetStartDate(Day(2025, 1, 2));
                         p->SetStopDate(Day(2025, 1, 9));
                     },
                     "2025/01/02 - 2025/01/09, All Day"},
        ScheduleCase{"HighPriority",
                     [](model::TScriptItem *s) {
                         s->AddNewPeriod();
                         // The schedules above set no priority and show none. Here 2 reads "High",
                         // as 1 reads "Highest" and 5 "Lowest" below.
                         s->SetPriority(2);
                     },
                     "All Day (Priority:High)"},
        ScheduleCase{"LowestPriority",
                     [](model::TScriptItem *s) {
                         s->AddNewPeriod();
                         s->SetPriority(5);
                     },
                     "All Day (Priority:Lowest)"},
        ScheduleCase{"HighestPriorityTwoPeriods",
                     [](model::TScriptItem *s) {
                         s->AddNewPeriod();
                         s->AddNewPeriod();
                         // Priority belongs to the schedule and not to a period, so it appears
                         // once, behind both periods.
                         s->SetPriority(1);
                     },
                     "All Day;All Day (Priority:Highest)"}),
    [](const testing::TestParamInfo<ScheduleCase> &info) { return info.param.name; });

}  // namespace
