/*
 * Exercises the two middle levels of the model tree, a script that owns programs and a program
 * that owns windows. The tests build small trees, change them through the owner and compare the
 * logged events, whose entries carry the list indices. They pin the order in which slots fire, how
 * the main window index follows the list, how windows are clipped to a screen, and what XML
 * reading announces, keeps and drops. The program edit form is set in a shared place, so the test
 * that sets it clears it at its end.
 */
#include "model/program_item.h"

#include "event_log.h"
#include "model/item_edit_dialogs.h"
#include "model/model_errors.h"
#include "model/script_item.h"
#include "tree_builder.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::EventLog;
using modeltest::Events;

TEST(ProgramItem, NewProgramRepeatsOnceForHalfAnHourWithoutMainWindow)
{
    TProgramItem program(nullptr);
    EXPECT_EQ(program.PlayTimeType(), 0);
    EXPECT_EQ(program.RepeatTimes(), 1);
    EXPECT_EQ(program.PlayTime(), 1800);
    // Index 0 is a valid window, so -1 is the value for "no main window".
    EXPECT_EQ(program.MainWindowIndex(), -1);
    EXPECT_EQ(program.GetWindowCount(), 0);
}

TEST(ProgramItem, NewWindowReachesTheLayoutSlotBeforeTheTreeSlot)
{
    TProgramItem program(nullptr);
    EventLog log;
    log.Hook(program.OnWindowAdded, "OnWindowAdded");
    log.Hook(program.OnWindowAdded2, "OnWindowAdded2");
    log.Hook(program.OnModified, "OnModified");
    TWindowItem *window = program.AddNewWindow({1, 2, 3, 4}, 6);
    // The slot with the 2 fires first when a window is added, and OnModified comes last, when both
    // listeners already know the window.
    EXPECT_EQ(log.entries, (Events{"OnWindowAdded2(0)", "OnWindowAdded(0)", "OnModified"}));
    EXPECT_EQ(window->Program(), &program);
    EXPECT_EQ(window->FilterType(), 6);
    // The rectangle is given as left, top, right, bottom, so the third number of {1, 2, 3, 4} is
    // the right edge.
    EXPECT_EQ(window->Right(), 3);
    log.Clear();
    // The new window is already chained to its program, so a change of the window alone arrives as
    // one OnModified here.
    window->SetTransparent(true);
    EXPECT_EQ(log.entries, Events{"OnModified"});
}

// One clipping example: the rectangle the window is created with and the one expected after
// ClipWindows.
struct ClipCase {
    TWindowRect before;
    TWindowRect after;
};

class ProgramClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ProgramClip, ClipsToTheScreenOfEightHundredBySixHundred)
{
    TProgramItem program(nullptr);
    TWindowItem *window = program.AddNewWindow(GetParam().before, TWindowItem::kAllKinds);
    program.ClipWindows(800, 600);
    EXPECT_EQ(window->Rect(), GetParam().after);
}

// A window that sticks out is cut: right 900 becomes 800 and bottom 700 becomes 600. One that lies
// wholly outside is pulled back until 8 units stay visible, so left 850 becomes 792 and top 650
// becomes 592. Negative left and top edges are left alone, and edges that meet the screen border
// exactly count as fitting.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramClip,
                         ::testing::Values(ClipCase{{100, 100, 900, 700}, {100, 100, 800, 600}},
                                           ClipCase{{850, 650, 950, 700}, {792, 592, 800, 600}},
                                           ClipCase{{-10, -20, 300, 200}, {-10, -20, 300, 200}},
                                           ClipCase{{0, 0, 800, 600}, {0, 0, 800, 600}}));

TEST(ProgramItem, ClippingAWindowThatFitsFiresNothing)
{
    TProgramItem program(nullptr);
    TWindowItem *window = program.AddNewWindow({0, 0, 100, 100}, TWindowItem::kAllKinds);
    EventLog log;
    // The hook is set after the window is added, so the log can hold only what the clipping itself
    // fires.
    log.Hook(window->OnChange, "OnChange");
    program.ClipWindows(800, 600);
    EXPECT_EQ(log.entries, Events{});
}

class MainWindowTracking : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gives each window its own left edge; the four windows have the indices 0 to 3.
        for (int i = 0; i < 4; ++i)
            program.AddNewWindow({i, 0, i + 1, 1}, TWindowItem::kAllKinds);
    }
    TProgramItem program{nullptr};
};

TEST_F(MainWindowTracking, DeletingTheMainWindowClearsTheIndex)
{
    program.SetMainWindowIndex(1);
    program.DeleteWindow(1);
    EXPECT_EQ(program.MainWindowIndex(), -1);
}

TEST_F(MainWindowTracking, DeletingAnotherWindowKeepsTheNumber)
{
    program.SetMainWindowIndex(2);
    program.DeleteWindow(0);
    EXPECT_EQ(program.MainWindowIndex(), 2);
}

TEST_F(MainWindowTracking, MovingTheMainWindowCarriesTheIndex)
{
    program.SetMainWindowIndex(1);
    // The address is kept to show that index 3 names the same window after the move, not merely a
    // valid one.
    TWindowItem *main = program.GetWindow(1);
    EventLog log;
    log.Hook(program.OnWindowMoved, "OnWindowMoved");
    log.Hook(program.OnWindowMoved2, "OnWindowMoved2");
    log.Hook(program.OnChange, "OnChange");
    log.Hook(program.OnModified, "OnModified");
    program.MoveWindow(1, 3);
    EXPECT_EQ(program.MainWindowIndex(), 3);
    EXPECT_EQ(program.GetWindow(3), main);
    // Moving fires the plain slot before the one with the 2, the reverse of adding. The program's
    // OnChange stays silent although its main window index has changed from 1 to 3.
    EXPECT_EQ(log.entries, (Events{"OnWindowMoved(1,3)", "OnWindowMoved2(1,3)", "OnModified"}));
}

TEST_F(MainWindowTracking, IndexOutsideTheListRaisesAListError)
{
    try {
        // With four windows the last valid index is 3, so 4 is the first one outside; the message
        // repeats the index that was asked for.
        program.GetWindow(4);
        FAIL() << "no error";
    } catch (const EListError &e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (4)");
    }
    EXPECT_THROW(program.MoveWindow(0, 4), EListError);
    EXPECT_THROW(program.DeleteWindow(-1), EListError);
    // The refused move and delete leave the list as it was, so the index has to be checked before
    // anything is taken out.
    EXPECT_EQ(program.GetWindowCount(), 4);
}

TEST(ProgramItem, PastedXmlWithoutMainWindowIndexKeepsMinusOne)
{
    TScriptItem script(nullptr);
    TProgramItem *program = script.AddNewProgram("");
    QDomDocument doc;
    // The missing element leaves the main window index at -1 instead of turning it into 0, which
    // would name the first window. The child called w still becomes a window, because each child
    // of windows is read as one whatever its tag.
    program->LoadFromXml(modeltest::ParseRoot(doc, "<program><caption>Copied</caption><windows><w/></windows></program>"));
    EXPECT_EQ(program->Caption(), "Copied");
    EXPECT_EQ(program->MainWindowIndex(), -1);
    EXPECT_EQ(program->GetWindowCount(), 1);
    EXPECT_EQ(program->GetWindow(0)->FilterType(), TWindowItem::kAllKinds);
}

TEST(ProgramItem, XmlReadingAnnouncesEachWindowBeforeItIsRead)
{
    TProgramItem program(nullptr);
    EventLog log;
    log.Hook(program.OnWindowAdded, "OnWindowAdded");
    log.Hook(program.OnWindowAdded2, "OnWindowAdded2");
    log.Hook(program.OnWindowDeleted, "OnWindowDeleted");
    log.Hook(program.OnChange, "OnChange");
    log.Hook(program.OnModified, "OnModified");
    QDomDocument doc;
    program.LoadFromXml(modeltest::ParseRoot(
        doc, "<program><windows><window><right>5</right></window><window/></windows>"
             "<mainwindowindex>1</mainwindowindex></program>"));
    // Reading announces both windows, but their contents add no OnModified of their own: the
    // program reports OnChange and OnModified once, at the end. The list was empty before, so
    // OnWindowDeleted does not appear.
    EXPECT_EQ(log.entries, (Events{"OnWindowAdded2(0)", "OnWindowAdded(0)", "OnWindowAdded2(1)", "OnWindowAdded(1)",
                                   "OnChange", "OnModified"}));
    EXPECT_EQ(program.MainWindowIndex(), 1);
    log.Clear();
    // Windows created by reading are chained to the program just like those added by AddNewWindow.
    program.GetWindow(0)->SetFlag(1);
    EXPECT_EQ(log.entries, Events{"OnModified"});
}

TEST(ScriptItem, NewScheduleHasNormalPriorityAndNoChildren)
{
    TScriptItem script(nullptr);
    EXPECT_EQ(script.Priority(), 3);
    EXPECT_EQ(script.GetPeriodCount(), 0);
    EXPECT_EQ(script.GetProgramCount(), 0);
}

TEST(ScriptItem, PeriodsAnnounceThemselvesThroughChanged)
{
    TScriptItem script(nullptr);
    EventLog log;
    log.Hook(script.OnChange, "OnChange");
    log.Hook(script.OnChange2, "OnChange2");
    log.Hook(script.OnModified, "OnModified");
    TPeriodItem *period = script.AddNewPeriod();
    period->SetDateFilterType(1);
    script.ClearPeriods();
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange2", "OnModified", "OnChange", "OnChange2", "OnModified"}));
}

TEST(ScriptItem, ProgramListOperationsFireTheirEvents)
{
    TScriptItem script(nullptr);
    EventLog log;
    log.Hook(script.OnProgramAdded, "OnProgramAdded");
    log.Hook(script.OnProgramDeleted, "OnProgramDeleted");
    log.Hook(script.OnProgramMoved, "OnProgramMoved");
    log.Hook(script.OnModified, "OnModified");
    script.AddNewProgram("a");
    script.AddNewProgram("b");
    script.MoveProgram(1, 0);
    // The move has put "b" at index 0 and "a" at 1, so this deletes "a" and leaves "b" as the only
    // program.
    script.DeleteProgram(1);
    // Each list operation fires its own slot with the indices first and OnModified after it.
    EXPECT_EQ(log.entries, (Events{"OnProgramAdded(0)", "OnModified", "OnProgramAdded(1)", "OnModified",
                                   "OnProgramMoved(1,0)", "OnModified", "OnProgramDeleted(1)", "OnModified"}));
    EXPECT_EQ(script.GetProgram(0)->Caption(), "b");
}

TEST(ScriptItem, AddProgramWithDialogAddsOnlyWhenConfirmed)
{
    TScriptItem script(nullptr);
    EventLog log;
    log.Hook(script.OnProgramAdded, "OnProgramAdded");
    bool confirm = false;
    QString captionInDialog;
    // The form captures the locals by reference and reads confirm when it is called, so changing
    // the variable later changes the answer without setting the form again.
    TItemEditDialogs::SetProgramEditForm([&](QObject *, TProgramItem *program) {
        captionInDialog = program->Caption();
        return confirm;
    });
    // The caption is already set when the form opens. A refused form gives a null pointer, and the
    // program is neither kept in the list nor announced.
    EXPECT_EQ(script.AddProgramWithDialog(nullptr, "New"), nullptr);
    EXPECT_EQ(captionInDialog, "New");
    confirm = true;
    TProgramItem *added = script.AddProgramWithDialog(nullptr, "New");
    ASSERT_NE(added, nullptr);
    // Index 0 shows that the refused program left nothing behind; the single event below belongs
    // to this second call.
    EXPECT_EQ(script.IndexOfProgram(added), 0);
    EXPECT_EQ(log.entries, Events{"OnProgramAdded(0)"});
    // Clearing the form drops the references to this test's locals, and it also sets up the last
    // check: without a form the call raises instead of adding unasked.
    TItemEditDialogs::SetProgramEditForm(nullptr);
    EXPECT_THROW(script.AddProgramWithDialog(nullptr, "x"), EEditorMissing);
}

TEST(ScriptItem, XmlRoundTripRebuildsTheWholeSubtree)
{
    TScriptItem source(nullptr);
    modeltest::FillScript(&source);
    const QString xml = modeltest::XmlOf(source, "script");

    TScriptItem back(nullptr);
    // An existing program shows that reading replaces the list: the count below must be 2, not 3.
    back.AddNewProgram("old");
    QDomDocument doc;
    back.LoadFromXml(modeltest::ParseRoot(doc, xml));
    EXPECT_EQ(modeltest::XmlOf(back, "script"), xml);
    ASSERT_EQ(back.GetProgramCount(), 2);
    TProgramItem *first = back.GetProgram(0);
    // The text comparison cannot see links between objects, so the owner of the program and the
    // main window state are checked on the rebuilt tree.
    EXPECT_EQ(first->Script(), &back);
    EXPECT_EQ(first->MainWindowIndex(), 1);
    EXPECT_TRUE(first->GetWindow(1)->IsMainWindow());
    EXPECT_TRUE(first->GetWindow(0)->GetPlay(0)->SameAs(*source.GetProgram(0)->GetWindow(0)->GetPlay(0)));
    // The filter type is not part of the XML form.
    EXPECT_EQ(first->GetWindow(1)->FilterType(), TWindowItem::kAllKinds);
}

TEST(ScriptItem, NonNumericPriorityRaises)
{
    TScriptItem script(nullptr);
    QDomDocument doc;
    EXPECT_THROW(script.LoadFromXml(modeltest::ParseRoot(doc, "<script><priority>high</priority></script>")),
                 EConvertError);
}

TEST(ScriptItem, ProgramThatFailsToReadIsDroppedAndAnnouncedAsDeleted)
{
    TScriptItem script(nullptr);
    EventLog log;
    log.Hook(script.OnProgramAdded, "OnProgramAdded");
    log.Hook(script.OnProgramDeleted, "OnProgramDeleted");
    QDomDocument doc;
    EXPECT_THROW(script.LoadFromXml(modeltest::ParseRoot(
                     doc, "<script><programs><program/><program><playtime>1h</playtime></program></programs></script>")),
                 EConvertError);
    // The program without content is read and stays. The second was already announced when its
    // play time "1h" failed to convert, so its removal is announced too and listeners stay in step
    // with the list.
    EXPECT_EQ(script.GetProgramCount(), 1);
    EXPECT_EQ(log.entries, (Events{"OnProgramAdded(0)", "OnProgramAdded(1)", "OnProgramDeleted(1)"}));
}

}  // namespace
