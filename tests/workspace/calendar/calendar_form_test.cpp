// The schedule calendar offscreen: blocks of weekly, monthly and date-range
// periods, week navigation and today's column from the suite's clock, the
// popup commands, and the calendar wired to the project tree as the main
// window wires them.
#include "workspace/calendar/calendar_form.h"

#include "core/date_time_text.h"
#include "core/manual_clock.h"
#include "core/ui/dorun_application.h"
#include "model/file_db.h"
#include "workspace/calendar/calendar_layout.h"
#include "workspace/calendar/calendar_panel.h"
#include "workspace/calendar/calendar_script_item.h"
#include "workspace/tree/tree_node_lookup.h"
#include "workspace/tree/window_select_form.h"

#include "workspace/support/workspace_fixture.h"

#include <QAction>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using model::TScriptItem;
using workspace::TCalendarDrawItem;
using workspace::TCalendarForm;

// A day as a number whose fraction is the time of day, so 10:00 adds 10/24 and a week is 7.
double Day(int y, int m, int d)
{
    return core::DateToDays(QDate(y, m, d));
}

// Wednesday 2025-01-15, 10:00; its week runs from Sunday 2025-01-12.
const double kNow = Day(2025, 1, 15) + 10.0 / 24;
// Three days before kNow, and column 0 of the blocks in the week shown first.
const double kSunday = Day(2025, 1, 12);

// Sets up a calendar over a project with one schedule, at a fixed time. Members are built in the
// order declared, so the clock is in place before the form exists, and the form is destroyed
// before the project whose notifier it was given.
class CalendarFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TCalendarForm>(project_.FileDB().Notifier());
        // The pixel values expected in the tests below depend on this size.
        form_->resize(1000, 632);  // a 1000 x 600 panel
        form_->show();
        // Collects what escapes from a command, so that a test can compare the messages.
        core::TDorunApplication::SetExceptionHandler(
            [this](const std::exception &e) { errors_ << QString::fromUtf8(e.what()); });
    }
    // The handler captures this fixture, so it must not outlive it.
    void TearDown() override { core::TDorunApplication::SetExceptionHandler(nullptr); }

    workspace::TCalendarPanel &Panel() { return *form_->Panel(); }
    model::TContentItem *Content() { return project_.Content(); }
    void Show() { form_->SetRegion(project_.Root(), project_.Script(0)); }

    // The blocks of schedule `index` as "column:text" entries.
    QStringList Blocks(int index)
    {
        QStringList blocks;
        // Columns count from 0 for Sunday to 6 for Saturday, so "3:All Day" is an all-day block on
        // Wednesday.
        for (const TCalendarDrawItem &block : Panel().ScriptItem(index).Blocks())
            blocks << QString::number(block.Column) + u':' + block.Text;
        return blocks;
    }
    const TCalendarDrawItem &Block(int script, int block) { return Panel().ScriptItem(script).Blocks().at(block); }
    void Click(const char *button) { form_->findChild<QPushButton *>(button)->click(); }
    QString WeekText() { return form_->findChild<QLabel *>("WeekLabel")->text(); }

    core::TManualClock clock_{kNow};
    core::TScopedClock scopedClock_{clock_};
    core::TAppDataUtilityScope appData_;
    // Takes the place of the real item dialogs: it notes each call and runs the test's editScript
    // on the schedule.
    workspacetest::FakeItemDialogs dialogs_;
    workspacetest::DefaultProject project_;
    std::unique_ptr<TCalendarForm> form_;
    QStringList errors_;
};

TEST_F(CalendarFormTest, TheWeekOfTodayIsShownFromSunday)
{
    EXPECT_EQ(form_->WeekStart(), kSunday);
    EXPECT_EQ(WeekText(), "2025/01/12 - 2025/01/18");
    Show();
    ASSERT_EQ(Panel().ScriptItemCount(), 1);
    // The default schedule's one all-day period, on every day, selected.
    EXPECT_EQ(Blocks(0), (QStringList{"0:All Day", "1:All Day", "2:All Day", "3:All Day", "4:All Day", "5:All Day",
                                      "6:All Day"}));
    // Show passes the first schedule as the selected one, and its blocks carry that mark.
    EXPECT_TRUE(Block(0, 3).Selected);
    // The width of 1000 is shared by an hour column and seven days, 125 each. The day runs from 87
    // to the panel's bottom: 87 + 513 = 600.
    EXPECT_EQ(Block(0, 0).Rect, QRect(126, 87, 125, 513));
}

struct PaneCase {
    int width;
    int nextLeft;  // the place of ">"
    bool smaller;  // whether the week range takes a smaller type
};

TEST_F(CalendarFormTest, EveryWeekControlStaysInANarrowPane)
{
    // 231 is the calendar's width in the editor's first window without a
    // window manager.
    const PaneCase cases[] = {{1000, 240, false}, {300, 240, false}, {256, 240, false}, {231, 215, true}};
    const auto *next = form_->findChild<QPushButton *>("NextButton");
    const auto *label = form_->findChild<QLabel *>("WeekLabel");
    for (const PaneCase &c : cases) {
        form_->resize(c.width, 211);
        // The button is 16 wide, so 240 + 16 = 256 is the narrowest pane that leaves it in place.
        // At 231 it moves to 215 and ends at the edge.
        EXPECT_EQ(next->geometry(), QRect(c.nextLeft, 4, 16, 24)) << c.width;
        // The label takes the space before the button: 153 pixels with the button at 240, but 128
        // with it at 215.
        EXPECT_EQ(label->geometry(), QRect(88, 10, c.nextLeft - 87, 16)) << c.width;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(WeekText()), label->width()) << c.width;
        // Checks both ways: the type shrinks at 231 and keeps its size at the other widths.
        EXPECT_EQ(label->font().pointSize() < form_->font().pointSize(), c.smaller) << c.width;
    }
    // The pane is still 231 wide here, so the text of another week has to fit as well.
    Click("NextButton");
    EXPECT_EQ(form_->WeekStart(), kSunday + 7);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(WeekText()), label->width());
    ASSERT_TRUE(form_->grab().save(workspacetest::GrabFolder() + "/calendar_form_narrow.png"));
}

TEST_F(CalendarFormTest, WeeklyMonthlyAndRangePeriodsFallOnTheirDays)
{
    TScriptItem *script = project_.Script(0);
    // Filter type 1 goes by weekday, and the numbers match the columns: 1, 3 and 5 are Monday,
    // Wednesday and Friday.
    script->GetPeriod(0)->SetDateFilterType(1);
    script->GetPeriod(0)->SetDateFilterWeek("1,3,5");
    model::TPeriodItem *range = workspacetest::AddTimedPeriod(script, "08:00", "17:00");
    range->SetDateType(1);
    // The range begins weeks earlier and ends on Tuesday, so it fills columns 0 to 2 of the shown
    // week.
    range->SetStartDate(Day(2024, 12, 1));
    range->SetStopDate(Day(2025, 1, 14));  // the shown Tuesday
    model::TPeriodItem *monthly = workspacetest::AddTimedPeriod(script, "22:00", "23:00");
    // Filter type 2 goes by day of the month: the 16th is the Thursday in column 4, while the 30th
    // is outside this week.
    monthly->SetDateFilterType(2);
    monthly->SetDateFilterMonth("16,30");
    Show();
    // The blocks are ordered by column first and by period within a column.
    EXPECT_EQ(Blocks(0), (QStringList{"0:08:00:00 - 17:00:00", "1:All Day", "1:08:00:00 - 17:00:00",
                                      "2:08:00:00 - 17:00:00", "3:All Day", "4:22:00:00 - 23:00:00", "5:All Day"}));
    // 08:00 lies a third down the hour rows, 22:00 eleven twelfths.
    const TCalendarDrawItem &eight = Block(0, 0);
    EXPECT_EQ(eight.Rect, workspace::CalendarBlockRect(Panel().size(), 0, *range));
    // A third of 513 is 171, and 87 + 171 = 258. Nine hours take about 192 pixels.
    EXPECT_EQ(eight.Rect, QRect(126, 258, 125, 193));
    // 22/24 of 513 is about 470, and 87 + 470 = 557. One hour takes about 21 pixels.
    EXPECT_EQ(Block(0, 5).Rect, QRect(625, 557, 125, 21));
}

TEST_F(CalendarFormTest, NextWeekAndBackGivesTheSameBlocks)
{
    TScriptItem *script = project_.Script(0);
    model::TPeriodItem *range = workspacetest::AddTimedPeriod(script, "09:00", "10:00");
    range->SetDateType(1);
    // From Friday the 17th to Tuesday the 21st, the range crosses the week's end: columns 5 and 6
    // now, 0 to 2 in the next week.
    range->SetStartDate(Day(2025, 1, 17));
    range->SetStopDate(Day(2025, 1, 21));
    Show();
    const QStringList thisWeek = Blocks(0);
    Click("NextButton");
    EXPECT_EQ(form_->WeekStart(), kSunday + 7);
    EXPECT_EQ(WeekText(), "2025/01/19 - 2025/01/25");
    EXPECT_EQ(Blocks(0), (QStringList{"0:All Day", "0:09:00:00 - 10:00:00", "1:All Day", "1:09:00:00 - 10:00:00",
                                      "2:All Day", "2:09:00:00 - 10:00:00", "3:All Day", "4:All Day", "5:All Day",
                                      "6:All Day"}));
    Click("PreviousButton");
    EXPECT_EQ(form_->WeekStart(), kSunday);
    EXPECT_EQ(Blocks(0), thisWeek);
    // The selection survives the change of week, although the blocks are made anew.
    EXPECT_TRUE(Block(0, 0).Selected);
    Click("PreviousButton");
    Click("PreviousButton");
    Click("TodayButton");
    EXPECT_EQ(form_->WeekStart(), kSunday);
}

TEST_F(CalendarFormTest, TodaysColumnIsShadedExceptOnSunday)
{
    // Without a schedule no block covers the pixels that are sampled below.
    project_.Content()->DeleteScript(0);
    form_->SetRegion(project_.Root(), nullptr);
    const workspace::TCalendarGrid grid(Panel().size());
    // Samples a point five pixels inside a cell, clear of the grid lines. Grid column 0 holds the
    // hours, so the days are 1 to 7 and Wednesday is 4.
    auto shade = [&](int column) {
        const QImage image = Panel().grab().toImage();
        return QColor(image.pixel(grid.X(column) + 5, grid.Y(7) + 5));
    };
    EXPECT_EQ(shade(4), QColor(223, 223, 223));  // Wednesday
    EXPECT_EQ(shade(3), QColor(Qt::white));

    // On Sunday the 19th the calendar keeps the week that began on the 12th, so today is not among
    // its columns and none is shaded.
    clock_.SetNow(Day(2025, 1, 19) + 0.5);  // Sunday
    Click("TodayButton");
    EXPECT_EQ(form_->WeekStart(), kSunday);
    for (int column = 1; column <= 7; ++column)
        EXPECT_EQ(shade(column), QColor(Qt::white)) << column;

    // From Monday on, the week that began on the 19th is shown, with Monday in grid column 2.
    clock_.SetNow(Day(2025, 1, 20) + 0.5);  // Monday
    Click("TodayButton");
    EXPECT_EQ(form_->WeekStart(), kSunday + 7);
    EXPECT_EQ(shade(2), QColor(223, 223, 223));
}

TEST_F(CalendarFormTest, LaterBlocksLieOnTopAndWinTheClick)
{
    TScriptItem *first = project_.Script(0);
    TScriptItem *second = Content()->AddNewScript();
    // A new schedule has no blocks until it gets a period; this one covers the same all-day places
    // as the first.
    second->AddNewPeriod();
    Show();
    std::vector<TScriptItem *> pressed;
    form_->OnScriptSelected = [&](TCalendarForm *, TScriptItem *script) { pressed.push_back(script); };
    const QPoint centre = Block(0, 2).Rect.center();
    // Both schedules have a block here, and the later one is found.
    EXPECT_EQ(&Panel().ScriptItemAt(centre)->Script(), second);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, centre);
    // A change makes the first schedule's blocks anew, over the second's.
    first->SetPriority(2);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, centre);
    // This point is left of and above the day cells, so it hits no block and adds nothing to the
    // list.
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(pressed, (std::vector<TScriptItem *>{second, first}));
}

TEST_F(CalendarFormTest, LaterBlocksArePaintedOverEarlierOnes)
{
    // The selected all-day block lies under an unselected one of the same
    // size, which lies under a short one.
    TScriptItem *second = Content()->AddNewScript();
    second->AddNewPeriod();
    TScriptItem *third = Content()->AddNewScript();
    workspacetest::AddTimedPeriod(third, "06:00", "12:00");
    form_->SetRegion(project_.Root(), project_.Script(0));
    const QRect whole = Block(0, 0).Rect;
    const QRect morning = Block(2, 0).Rect;
    // Colours are read from the painted panel, because the order of painting cannot be seen in the
    // block data.
    const QImage image = Panel().grab().toImage();
    const QColor grey(130, 130, 130);
    // Grey is the unselected frame. It shows here although the block beneath is selected, so the
    // later block was painted over it.
    EXPECT_EQ(QColor(image.pixel(whole.left(), whole.bottom())), grey);
    EXPECT_EQ(QColor(image.pixel(whole.left(), whole.top())), grey);
    EXPECT_EQ(QColor(image.pixel(whole.right() - 3, whole.bottom() - 3)), QColor(187, 206, 246));
    // The short block's own frame lies on top of the all-day fill.
    EXPECT_EQ(QColor(image.pixel(morning.left(), morning.top() + 3)), grey);

    // Selecting the short one's schedule shows its frame; the selected
    // frame of the bottom block stays hidden.
    form_->SetRegion(project_.Root(), third);
    const QImage selected = Panel().grab().toImage();
    EXPECT_EQ(QColor(selected.pixel(morning.left(), morning.top() + 3)), QColor(247, 149, 83));
    EXPECT_EQ(QColor(selected.pixel(whole.left(), whole.bottom())), grey);
}

TEST_F(CalendarFormTest, ContentAndScheduleEventsRebuildTheBlocks)
{
    Show();
    TScriptItem *added = Content()->AddNewScript();
    ASSERT_EQ(Panel().ScriptItemCount(), 2);
    // A newly added schedule also becomes the selected one.
    EXPECT_EQ(Panel().SelectedScript(), added);
    EXPECT_TRUE(Blocks(1).isEmpty());
    // A weekday filter without any weekday matches no day, so the block appears once the week is
    // set below; 6 is Saturday.
    workspacetest::AddTimedPeriod(added, "12:00", "13:00")->SetDateFilterType(1);
    EXPECT_TRUE(Blocks(1).isEmpty());
    added->GetPeriod(0)->SetDateFilterWeek("6");
    EXPECT_EQ(Blocks(1), QStringList{"6:12:00:00 - 13:00:00"});
    EXPECT_TRUE(Block(1, 0).Selected);

    // The panel follows the new order, and the selection stays with the schedule and not with its
    // index.
    Content()->MoveScript(1, 0);
    ASSERT_EQ(Panel().ScriptItemCount(), 2);
    EXPECT_EQ(&Panel().ScriptItem(0).Script(), added);
    EXPECT_EQ(Panel().SelectedScript(), added);
    Content()->DeleteScript(0);
    ASSERT_EQ(Panel().ScriptItemCount(), 1);
    EXPECT_EQ(&Panel().ScriptItem(0).Script(), project_.Script(0));
}

TEST_F(CalendarFormTest, PopupCommandsChangeTheModel)
{
    Show();
    // The month filter names no day yet, so the new schedule starts without blocks.
    dialogs_.editScript = [](TScriptItem *script) { script->AddNewPeriod()->SetDateFilterType(2); };
    QMenu *popup = form_->PopupMenu();
    EXPECT_EQ(popup->actions().size(), 3);
    form_->findChild<QAction *>("NewScriptItem")->trigger();
    ASSERT_EQ(Content()->GetScriptCount(), 2);
    EXPECT_EQ(dialogs_.calls, QStringList{"script:CalendarPanel"});
    // The command gives the new schedule a program as well, though the dialog here adds just a
    // period.
    ASSERT_EQ(project_.Script(1)->GetProgramCount(), 1);
    EXPECT_EQ(project_.Script(1)->GetProgram(0)->Caption(), "New Program");
    EXPECT_EQ(Panel().SelectedScript(), project_.Script(1));

    // Filter type 0 lets the period fall on every day, which makes the seven blocks counted below.
    dialogs_.editScript = [](TScriptItem *script) { script->GetPeriod(0)->SetDateFilterType(0); };
    form_->findChild<QAction *>("ModifyScriptItem")->trigger();
    EXPECT_EQ(Blocks(1).size(), 7);

    form_->findChild<QAction *>("DeleteScriptItem")->trigger();
    EXPECT_EQ(Content()->GetScriptCount(), 1);
    EXPECT_EQ(Panel().ScriptItemCount(), 1);
    // With the selected schedule deleted, nothing is selected, and both commands answer false.
    EXPECT_FALSE(form_->ModifyScript());
    EXPECT_FALSE(form_->DeleteScript());

    // An error from the dialog reaches the application's handler, and the schedule just added is
    // taken back, so the count stays at 1.
    dialogs_.editScript = [](TScriptItem *) { throw platform::Exception("No dialog."); };
    form_->findChild<QAction *>("NewScriptItem")->trigger();
    EXPECT_EQ(errors_, QStringList{"No dialog."});
    EXPECT_EQ(Content()->GetScriptCount(), 1);
}

TEST_F(CalendarFormTest, DoubleClickEditsAfterTheMouseHandlerReturns)
{
    Show();
    dialogs_.editScript = [](TScriptItem *script) { script->SetPriority(1); };
    const QPoint centre = Block(0, 4).Rect.center();
    QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, centre);
    // The edit is queued and not run inside the mouse handler, so the dialog is not called until
    // events are processed.
    EXPECT_TRUE(dialogs_.calls.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.calls, QStringList{"script:none"});
    EXPECT_EQ(project_.Script(0)->Priority(), 1);
    // A double click outside the blocks queues no edit, so the number of calls stays at 1.
    QTest::mouseDClick(&Panel(), Qt::LeftButton, {}, QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.calls.size(), 1);
}

TEST_F(CalendarFormTest, ListenersAreClearedWhenTheRegionChangesOrTheFormGoes)
{
    Show();
    TScriptItem *script = project_.Script(0);
    // An empty region detaches the calendar, so the three model changes that follow must not bring
    // any blocks back.
    form_->SetRegion(nullptr, nullptr);
    Content()->AddNewScript();
    Content()->MoveScript(1, 0);
    script->SetPriority(1);
    EXPECT_EQ(Panel().ScriptItemCount(), 0);
    // Attached once more, so that the form is destroyed while it is listening.
    Show();
    form_.reset();
    // Nothing of the freed calendar is called.
    Content()->DeleteScript(0);
    // The pointer is still valid: MoveScript put the added schedule at index 0, so that one was
    // deleted and not this one.
    script->SetPriority(2);
    EXPECT_EQ(Content()->GetScriptCount(), 1);
}

// The calendar and the project tree wired as the main window wires them.
class CalendarWithTreeTest : public CalendarFormTest {
protected:
    void SetUp() override
    {
        // The base creates the form that both callbacks use, so it has to run first.
        CalendarFormTest::SetUp();
        tree_.OnSelectionChange = [this](workspace::TWindowSelectForm *, model::TRegionItem *region,
                                         TScriptItem *script, model::TProgramItem *, model::TWindowItem *) {
            form_->SetRegion(region, script);
        };
        // A click goes from the calendar to the tree, whose selection change then comes back to
        // the calendar through SetRegion.
        form_->OnScriptSelected = [this](TCalendarForm *, TScriptItem *script) { tree_.SelectScript(script); };
        // Built after both callbacks are set, so a selection made while building already reaches
        // the calendar.
        tree_.BuildTree();
    }
    void TearDown() override
    {
        // Cut before the tree is destroyed, so a last selection change cannot call into the form.
        tree_.OnSelectionChange = nullptr;
        CalendarFormTest::TearDown();
    }

    // As a member of the derived class it is destroyed before the project it refers to.
    workspace::TWindowSelectForm tree_{project_.FileDB()};
};

TEST_F(CalendarWithTreeTest, ClickingABlockSelectsItsSchedule)
{
    TScriptItem *second = Content()->AddNewScript();
    workspacetest::AddTimedPeriod(second, "02:00", "04:00");
    tree_.SelectScript(project_.Script(0));
    EXPECT_EQ(Panel().SelectedScript(), project_.Script(0));
    // The short block was added later, so it lies over the first schedule's all-day block and
    // takes the click.
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, Block(1, 3).Rect.center());
    EXPECT_EQ(tree_.GetSelectedScript(), second);
    EXPECT_EQ(Panel().SelectedScript(), second);
    // Both schedules fall on each day, so index 3 is Wednesday for either of them; the selection
    // mark has moved from one to the other.
    EXPECT_TRUE(Block(1, 3).Selected);
    EXPECT_FALSE(Block(0, 3).Selected);
    EXPECT_TRUE(workspacetest::TreeEqualsModel(*tree_.Tree(), *project_.Root()));
}

TEST_F(CalendarWithTreeTest, DeletingAScheduleInTheTreeDropsItsBlocksAtOnce)
{
    TScriptItem *second = Content()->AddNewScript();
    second->AddNewPeriod();
    ASSERT_EQ(Panel().ScriptItemCount(), 2);
    tree_.SelectScript(second);
    ASSERT_TRUE(tree_.DeleteSchedule());
    ASSERT_EQ(Panel().ScriptItemCount(), 1);
    EXPECT_EQ(&Panel().ScriptItem(0).Script(), project_.Script(0));
    // The deleted schedule's block lay on top here; the hit test must now find the remaining one.
    EXPECT_EQ(Panel().ScriptItemAt(Block(0, 0).Rect.center()), &Panel().ScriptItem(0));
    EXPECT_TRUE(workspacetest::TreeEqualsModel(*tree_.Tree(), *project_.Root()));

    // A delete in the calendar reaches the tree.
    tree_.SelectScript(project_.Script(0));
    EXPECT_TRUE(form_->DeleteScript());
    EXPECT_EQ(Panel().ScriptItemCount(), 0);
    EXPECT_TRUE(workspacetest::TreeEqualsModel(*tree_.Tree(), *project_.Root()));
    // Clearing the tree reports an empty selection, which leaves the calendar without a region.
    tree_.ClearTree();
    EXPECT_EQ(Panel().Region(), nullptr);
}

TEST_F(CalendarWithTreeTest, LooksLikeACalendar)
{
    // Saves a picture to look at and compares no pixels; it fails when the window is not exposed
    // or the file cannot be written.
    TScriptItem *script = project_.Script(0);
    script->GetPeriod(0)->SetDateFilterType(1);
    script->GetPeriod(0)->SetDateFilterWeek("1,3,5");
    workspacetest::AddTimedPeriod(script, "08:00", "12:00");
    TScriptItem *evening = Content()->AddNewScript();
    workspacetest::AddTimedPeriod(evening, "18:00", "22:30")->SetDateFilterType(2);
    // In the shown week the 14th and 16th are Tuesday and Thursday, so these blocks stand between
    // those of the first schedule's weekday period.
    evening->GetPeriod(0)->SetDateFilterMonth("14,16");
    tree_.SelectScript(script);
    form_->resize(700, 420);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    ASSERT_TRUE(form_->grab().save(workspacetest::GrabFolder() + "/calendar_form.png"));
}

}  // namespace
