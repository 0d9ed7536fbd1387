// The project tree offscreen: its build, its commands through buttons and
// popup entries, model events fired elsewhere, and cut, copy and paste
// within and between projects. After each step the whole tree is compared
// with its model.
#include "workspace/tree/window_select_form.h"

#include "core/config_manager.h"
#include "core/ui/dorun_application.h"
#include "model/clipboard_controller.h"
#include "model/file_db.h"
#include "workspace/tree/tree_node_lookup.h"

#include "workspace/support/workspace_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using model::TProgramItem;
using model::TRegionItem;
using model::TScriptItem;
using model::TWindowItem;
using workspace::TWindowSelectForm;
using workspacetest::TreeEqualsModel;

// The arguments of one OnSelectionChange call, kept so that tests can check the sequence of calls.
// Items are compared by address. Levels below the selected item are null: a selected program comes
// with its region and schedule but without a window.
struct Selection {
    TRegionItem *region;
    model::TScriptItem *script;
    TProgramItem *program;
    TWindowItem *window;
    bool operator==(const Selection &) const = default;
};

class WindowSelectFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clipboard is shared by the whole process. Content left by an earlier test would
        // change whether Paste is enabled.
        QGuiApplication::clipboard()->clear();
        // Set before BuildTree so that the selection changes fired by the build itself are
        // recorded too.
        form_.OnSelectionChange = [this](TWindowSelectForm *, TRegionItem *r, TScriptItem *s, TProgramItem *p,
                                         TWindowItem *w) { selections_.push_back({r, s, p, w}); };
        form_.BuildTree();
        // Errors thrown by commands that run from a button or menu entry end up here instead of
        // leaving the event handling. Tests that expect none must check errors_ themselves.
        core::TDorunApplication::SetExceptionHandler(
            [this](const std::exception &e) { errors_ << QString::fromUtf8(e.what()); });
    }
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { core::TDorunApplication::SetExceptionHandler(nullptr); }

    QTreeWidget *Tree() { return form_.Tree(); }
    QTreeWidgetItem *Current() { return Tree()->currentItem(); }
    model::TItem *CurrentItem() { return workspace::NodeItem(Current()); }
    // Goes through the tree widget and not through the form, so the form learns of the new
    // selection from the tree.
    void Select(model::TItem *item) { Tree()->setCurrentItem(workspace::FindItemNode(*Tree(), *item)); }

    // Buttons are looked up by object name, so the names used in the tests must match those set in
    // the form.
    QToolButton *Button(const char *name) { return form_.findChild<QToolButton *>(name); }
    void Click(const char *button) { Button(button)->click(); }

    QAction *MenuItem(const char *name) { return form_.findChild<QAction *>(name); }
    // Opens the popup over the node (selecting it first, as a right-click does).
    void OpenPopup(model::TItem *item)
    {
        QTreeWidgetItem *node = workspace::FindItemNode(*Tree(), *item);
        // The event needs a position inside the viewport, and a node scrolled out of view would
        // give one outside it.
        Tree()->scrollToItem(node);
        const QPoint pos = Tree()->visualItemRect(node).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, Tree()->viewport()->mapToGlobal(pos));
        // sendEvent delivers the event before it returns, so the popup can be checked right away
        // without running an event loop.
        QApplication::sendEvent(Tree()->viewport(), &event);
        ASSERT_TRUE(form_.PopupMenu()->isVisible());
    }
    // Runs a popup entry the way a user would. Opening the popup first selects the item, so the
    // command acts on it, and gives the entries the state checked below. A failed ASSERT leaves
    // just this helper, and the calling test goes on.
    void Popup(model::TItem *item, const char *entry)
    {
        OpenPopup(item);
        QAction *action = MenuItem(entry);
        ASSERT_TRUE(action->isEnabled()) << entry;
        // Closed before the command runs, as a real menu closes before its action is triggered.
        form_.PopupMenu()->hide();
        action->trigger();
    }

    // Compares the whole tree with the model, so a step that updates the wrong node is noticed
    // even if the test does not look at that node.
    void ExpectInStep() { EXPECT_TRUE(TreeEqualsModel(*Tree(), *project_.Root())); }

    core::TAppDataUtilityScope appData_;
    workspacetest::FakeItemDialogs dialogs_;
    // Declared before form_, which is built from its file database. Members are destroyed in
    // reverse order, so the form goes first and can still reach the model while it is being freed.
    workspacetest::DefaultProject project_;
    TWindowSelectForm form_{project_.FileDB()};
    std::vector<Selection> selections_;
    QStringList errors_;
};

TEST_F(WindowSelectFormTest, BuildSelectsTheDefaultProgram)
{
    // Two spaces of indent stand for one level of the tree.
    EXPECT_EQ(workspacetest::TreeLines(*Tree()),
              (QStringList{"All: (1024x768)", "  Content", "    All Day", "      Default Program",
                           "        Window A (0,0,1024,768)"}));
    ExpectInStep();
    ASSERT_EQ(Current()->text(0), "Default Program");
    TScriptItem *script = project_.Script(0);
    // The build reports twice: first an empty selection, then the default program with its
    // schedule and region.
    ASSERT_EQ(selections_.size(), 2u);
    EXPECT_EQ(selections_[0], (Selection{nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(selections_[1], (Selection{project_.Root(), script, script->GetProgram(0), nullptr}));
    // The iterator yields null after the last node, which ends the loop. Nodes without children
    // are left out because being expanded means nothing for them.
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it)
        EXPECT_TRUE((*it)->childCount() == 0 || (*it)->isExpanded()) << (*it)->text(0).toStdString();

    EXPECT_TRUE(Button("NewScheduleButton")->isEnabled());
    EXPECT_TRUE(Button("DeleteScheduleButton")->isEnabled());
    EXPECT_TRUE(Button("NewProgramButton")->isEnabled());
    EXPECT_TRUE(Button("DeleteProgramButton")->isEnabled());
    // The move buttons act on the kind of item selected. The selected program has no sibling, so
    // it can move neither way.
    EXPECT_FALSE(Button("MoveUpButton")->isEnabled());
    EXPECT_FALSE(Button("MoveDownButton")->isEnabled());
    EXPECT_EQ(Button("NewScheduleButton")->toolTip(), "New Schedule...");
    EXPECT_EQ(Button("MoveDownButton")->toolTip(), "Move Down");
}

TEST_F(WindowSelectFormTest, ButtonsCreateDeleteAndMoveInStepWithTheModel)
{
    // Plays the user's edit in the schedule dialog, giving the new schedule its period before it
    // is accepted.
    dialogs_.editScript = [](TScriptItem *script) { script->AddNewPeriod(); };
    Click("NewScheduleButton");
    ASSERT_EQ(project_.Content()->GetScriptCount(), 2);
    EXPECT_EQ(dialogs_.calls, QStringList{"script:WindowSelectForm"});
    TScriptItem *added = project_.Script(1);
    // A new schedule does not stay empty. It receives a program and that program a window as large
    // as the screen, and the selection ends on this innermost new item.
    ASSERT_EQ(added->GetProgramCount(), 1);
    EXPECT_EQ(added->GetProgram(0)->Caption(), "New Program");
    ASSERT_EQ(added->GetProgram(0)->GetWindowCount(), 1);
    EXPECT_EQ(added->GetProgram(0)->GetWindow(0)->Rect(), (model::TWindowRect{0, 0, 1024, 768}));
    EXPECT_EQ(CurrentItem(), added->GetProgram(0)->GetWindow(0));
    ExpectInStep();

    // The added schedule is the second of two, so it can move up but not down. After the move the
    // two buttons change roles.
    Select(added);
    EXPECT_TRUE(Button("MoveUpButton")->isEnabled());
    EXPECT_FALSE(Button("MoveDownButton")->isEnabled());
    Click("MoveUpButton");
    EXPECT_EQ(project_.Script(0), added);
    EXPECT_EQ(CurrentItem(), added);
    EXPECT_FALSE(Button("MoveUpButton")->isEnabled());
    EXPECT_TRUE(Button("MoveDownButton")->isEnabled());
    ExpectInStep();

    // The schedule is still selected after its move, so the new program goes into it, behind the
    // one it already has.
    Click("NewProgramButton");
    ASSERT_EQ(added->GetProgramCount(), 2);
    EXPECT_EQ(added->GetProgram(1)->GetWindowCount(), 1);
    ExpectInStep();

    Select(added->GetProgram(1));
    Click("DeleteProgramButton");
    EXPECT_EQ(added->GetProgramCount(), 1);
    ExpectInStep();

    Select(added);
    Click("DeleteScheduleButton");
    EXPECT_EQ(project_.Content()->GetScriptCount(), 1);
    ExpectInStep();
    // A command that failed behind a button click would not fail the test by itself. It would just
    // leave its message in errors_.
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(WindowSelectFormTest, CancelledDialogsLeaveModelAndTreeAlone)
{
    // Makes the fake dialogs answer as if the user had cancelled.
    dialogs_.confirm = false;
    const QStringList before = workspacetest::TreeLines(*Tree());
    EXPECT_EQ(form_.NewSchedule(), nullptr);
    EXPECT_EQ(form_.NewProgram(), nullptr);
    EXPECT_FALSE(form_.ModifyProgram());
    // The dialogs were opened although nothing changed. The first program call comes from
    // NewProgram and the second from ModifyProgram, which edits the default program selected by
    // the build.
    EXPECT_EQ(dialogs_.calls, (QStringList{"script:WindowSelectForm", "program:WindowSelectForm",
                                           "program:WindowSelectForm"}));
    EXPECT_EQ(workspacetest::TreeLines(*Tree()), before);
    ExpectInStep();
}

TEST_F(WindowSelectFormTest, DeletingTheFirstOfThreeWindowsReletters)
{
    TProgramItem *program = project_.Script(0)->GetProgram(0);
    // A program's further windows start as 100 by 100 and do not fill the screen as the first one
    // does.
    EXPECT_EQ(form_.NewWindow()->Rect(), (model::TWindowRect{0, 0, 100, 100}));
    // The previous call left a window selected, and the new one still goes into the same program.
    // Its own rectangle lets the checks below tell the windows apart.
    form_.NewWindow()->SetRect({5, 6, 7, 8});
    ASSERT_EQ(program->GetWindowCount(), 3);
    EXPECT_EQ(CurrentItem(), program->GetWindow(2));
    ExpectInStep();

    Popup(program->GetWindow(0), "DeleteWindowItem");
    ASSERT_EQ(program->GetWindowCount(), 2);
    // This pointer is used through the delete and both moves, so the program's node must stay the
    // same object while its window nodes change.
    QTreeWidgetItem *programNode = workspace::FindProgramNode(*Tree(), *program);
    // Letters follow the position. With the first window gone, the former B and C must be
    // rewritten as A and B, although those windows did not change.
    EXPECT_EQ(programNode->child(0)->text(0), "Window A (0,0,100,100)");
    EXPECT_EQ(programNode->child(1)->text(0), "Window B (5,6,7,8)");
    ExpectInStep();

    Popup(program->GetWindow(1), "MoveWindowUpItem");
    EXPECT_EQ(programNode->child(0)->text(0), "Window A (5,6,7,8)");
    ExpectInStep();
    Popup(program->GetWindow(0), "MoveWindowDownItem");
    EXPECT_EQ(programNode->child(1)->text(0), "Window B (5,6,7,8)");
    ExpectInStep();
}

TEST_F(WindowSelectFormTest, SchedulesMoveToTheRightPlaces)
{
    model::TContentItem *content = project_.Content();
    // Different priorities give the added schedules different node texts, which makes a wrong
    // order visible.
    content->AddNewScript()->SetPriority(1);
    content->AddNewScript()->SetPriority(5);
    TScriptItem *a = content->GetScript(0);
    TScriptItem *b = content->GetScript(1);
    TScriptItem *c = content->GetScript(2);
    ExpectInStep();

    // The first of three down: second.
    Popup(a, "MoveScheduleDownItem");
    EXPECT_EQ(content->GetScript(1), a);
    ExpectInStep();
    // The second of three down: to the end.
    Popup(a, "MoveScheduleDownItem");
    EXPECT_EQ(content->GetScript(2), a);
    ExpectInStep();
    EXPECT_EQ(CurrentItem(), a);
    // A moved schedule keeps its subtree expanded.
    EXPECT_TRUE(workspace::FindScriptNode(*Tree(), *a)->isExpanded());
    // The two moves above turned a, b, c into b, a, c and then b, c, a. Moving c up now gives c,
    // b, a.
    Popup(c, "MoveScheduleUpItem");
    EXPECT_EQ(content->GetScript(0), c);
    EXPECT_EQ(content->GetScript(1), b);
    ExpectInStep();
    // The selection is still on c, which is now first. A move past the edge is refused with false.
    EXPECT_FALSE(form_.MoveScheduleUp());
}

TEST_F(WindowSelectFormTest, ProgramsMoveAndEditThroughThePopup)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *first = script->GetProgram(0);
    TProgramItem *second = script->AddNewProgram("Second");
    ExpectInStep();
    // Stays in force for the rest of the test, so the program created further down is edited by it
    // as well.
    dialogs_.editProgram = [](TProgramItem *program) { program->SetCaption("Renamed"); };
    Popup(second, "ModifyProgramItem");
    EXPECT_EQ(second->Caption(), "Renamed");
    ExpectInStep();
    Popup(second, "MoveProgramUpItem");
    EXPECT_EQ(script->GetProgram(0), second);
    ExpectInStep();
    // The order is now second, first. The buttons move the selected program up and back down
    // again, ending where they began.
    Select(first);
    Click("MoveUpButton");
    EXPECT_EQ(script->GetProgram(0), first);
    ExpectInStep();
    Click("MoveDownButton");
    EXPECT_EQ(script->GetProgram(1), first);
    ExpectInStep();
    // One up and one down cancel out: second, first becomes first, second and then second, first
    // again.
    Popup(first, "MoveProgramUpItem");
    Popup(first, "MoveProgramDownItem");
    EXPECT_EQ(script->GetProgram(1), first);
    ExpectInStep();
    Popup(first, "NewWindowItem");
    ASSERT_EQ(first->GetWindowCount(), 2);
    EXPECT_EQ(CurrentItem(), first->GetWindow(1));
    ExpectInStep();
    // With a program selected, the new one is added to the same schedule and comes last, at index
    // 2.
    Popup(second, "NewProgramItem");
    ASSERT_EQ(script->GetProgramCount(), 3);
    ExpectInStep();
    // Removes the program just created and then first, so second is the one that stays.
    Popup(script->GetProgram(2), "DeleteProgramItem");
    Popup(first, "DeleteProgramItem");
    EXPECT_EQ(script->GetProgramCount(), 1);
    ExpectInStep();
    dialogs_.editScript = [](TScriptItem *s) { s->SetPriority(4); };
    Popup(script, "ModifyScheduleItem");
    // Reads the node by its place: root, content, first schedule. Priority 4 shows as "Low".
    EXPECT_EQ(Tree()->topLevelItem(0)->child(0)->child(0)->text(0), "All Day (Priority:Low)");
    ExpectInStep();
}

TEST_F(WindowSelectFormTest, RegionsNeedTheMultipleLevelSetting)
{
    // Without the setting no region can be added, while the root itself can still be edited.
    OpenPopup(project_.Root());
    EXPECT_FALSE(MenuItem("NewRegionItem")->isEnabled());
    EXPECT_TRUE(MenuItem("ModifyRegionItem")->isEnabled());
    EXPECT_EQ(form_.PopupMenu()->defaultAction(), MenuItem("ModifyRegionItem"));
    form_.PopupMenu()->hide();
    // The root is still selected from the popup, and it cannot be deleted.
    EXPECT_FALSE(form_.DeleteRegion());
    ExpectInStep();

    core::TConfigManager config;
    // The popup looks at this global setting when it opens, so the same menu entry is enabled from
    // here on.
    core::ConfigManager = &config;
    config.AllowCreateMultipleLevelRegion = true;
    dialogs_.editRegion = [](TRegionItem *region) { region->SetRegionName("North"); };
    Popup(project_.Root(), "NewRegionItem");
    ASSERT_EQ(project_.Root()->GetChildCount(), 1);
    TRegionItem *child = project_.Root()->GetChild(0);
    EXPECT_EQ(child->RegionName(), "North");
    EXPECT_EQ(child->RegionCode(), "00");
    EXPECT_EQ(child->Content()->Caption(), "Content");
    // The selection lands on the new region's content and not on the region node. NewSchedule
    // below relies on this to put its schedule into the child region.
    EXPECT_EQ(CurrentItem(), child->Content());
    EXPECT_TRUE(workspace::FindRegionNode(*Tree(), *child)->isExpanded());
    ExpectInStep();

    form_.NewSchedule();
    ExpectInStep();
    dialogs_.editRegion = [](TRegionItem *region) {
        region->SetUseParentScreenSettings(false);
        model::TRegionScreenProperty prop;
        prop.ScreenWidth = 320;
        prop.ScreenHeight = 240;
        region->SetScreenProperty(prop);
    };
    // The text gains a size because the edit also stops the region from using its parent's screen,
    // as a size alone would not show.
    Popup(child, "ModifyRegionItem");
    EXPECT_EQ(workspace::FindRegionNode(*Tree(), *child)->text(0), "North:00 (320x240)");
    ExpectInStep();
    // The region goes together with its content and the schedule just added to it.
    Popup(child, "DeleteRegionItem");
    EXPECT_EQ(project_.Root()->GetChildCount(), 0);
    ExpectInStep();
    // The global points to an object local to this test and must not outlast it.
    core::ConfigManager = nullptr;
}

TEST_F(WindowSelectFormTest, PopupFollowsTheSelection)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *program = script->GetProgram(0);
    struct Case {
        model::TItem *item;
        const char *defaultItem;  // null: none
        std::vector<const char *> enabled;
        std::vector<const char *> disabled;
    };
    // An entry is enabled if the selection or an item above it can take the command. A selected
    // window therefore still allows its program to be modified, and the content its region.
    // Commands for levels below the selection are off. So are moves, as no item here has a
    // sibling, and Paste, as the clipboard was cleared in SetUp.
    const Case cases[] = {
        {project_.Content(), nullptr, {"NewScheduleItem", "CutItem", "CopyItem", "ModifyRegionItem"},
         {"ModifyScheduleItem", "NewProgramItem", "DeleteWindowItem", "PasteItem"}},
        {script, "ModifyScheduleItem", {"ModifyScheduleItem", "DeleteScheduleItem", "NewProgramItem"},
         {"MoveScheduleUpItem", "MoveScheduleDownItem", "ModifyProgramItem", "NewWindowItem"}},
        {program, "ModifyProgramItem", {"ModifyProgramItem", "DeleteProgramItem", "NewWindowItem"},
         {"MoveProgramUpItem", "MoveProgramDownItem", "DeleteWindowItem"}},
        {program->GetWindow(0), nullptr, {"DeleteWindowItem", "ModifyProgramItem", "CopyItem"},
         {"MoveWindowUpItem", "MoveWindowDownItem"}},
    };
    for (const Case &c : cases) {
        OpenPopup(c.item);
        EXPECT_EQ(CurrentItem(), c.item);
        // The content and the window have no edit dialog, so no entry is marked as the default for
        // them.
        EXPECT_EQ(form_.PopupMenu()->defaultAction(), c.defaultItem ? MenuItem(c.defaultItem) : nullptr)
            << Current()->text(0).toStdString();
        for (const char *name : c.enabled)
            EXPECT_TRUE(MenuItem(name)->isEnabled()) << name << " on " << Current()->text(0).toStdString();
        for (const char *name : c.disabled)
            EXPECT_FALSE(MenuItem(name)->isEnabled()) << name << " on " << Current()->text(0).toStdString();
        form_.PopupMenu()->hide();
    }

    // Right-click on empty space opens nothing.
    const QPoint empty(5, Tree()->viewport()->height() - 3);
    // Makes sure that the point really lies below the last node. Otherwise the check after it
    // would prove nothing.
    ASSERT_EQ(Tree()->itemAt(empty), nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, empty, Tree()->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(Tree()->viewport(), &event);
    EXPECT_FALSE(form_.PopupMenu()->isVisible());
}

TEST_F(WindowSelectFormTest, PasteIsOfferedByClipboardKind)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *program = script->GetProgram(0);
    struct Case {
        std::function<void()> copy;
        bool onSchedule;
    };
    // A schedule accepts another schedule, added beside it, or a program, added inside it. A
    // window needs a program to go into, and plain text is none of the known kinds.
    const Case cases[] = {
        {[&] { model::TClipboardController::CopyScript(*script); }, true},
        {[&] { model::TClipboardController::CopyProgram(*program); }, true},
        {[&] { model::TClipboardController::CopyWindow(*program->GetWindow(0)); }, false},
        {[&] { QGuiApplication::clipboard()->setText("text"); }, false},
    };
    for (const Case &c : cases) {
        c.copy();
        // Paste is looked at after the popup has opened, so each round sees the state for the
        // clipboard content just set.
        OpenPopup(script);
        EXPECT_EQ(MenuItem("PasteItem")->isEnabled(), c.onSchedule);
        form_.PopupMenu()->hide();
    }
}

TEST_F(WindowSelectFormTest, CutOfTheContentTakesAllSchedules)
{
    project_.Content()->AddNewScript()->SetPriority(2);
    Popup(project_.Content(), "CutItem");
    // Several schedules are stored under the same kind as a single one.
    EXPECT_EQ(model::TClipboardController::GetClipboardKind(), model::TClipboardKind::Script);
    EXPECT_EQ(project_.Content()->GetScriptCount(), 0);
    ExpectInStep();
    // The content node itself survives the cut, so it can take the schedules back.
    Popup(project_.Content(), "PasteItem");
    ASSERT_EQ(project_.Content()->GetScriptCount(), 2);
    // The order is kept: the schedule with priority 2 was second before the cut and is second
    // again.
    EXPECT_EQ(project_.Script(1)->Priority(), 2);
    EXPECT_EQ(project_.Script(0)->GetProgram(0)->Caption(), "Default Program");
    ExpectInStep();
}

TEST_F(WindowSelectFormTest, CutCopyAndPasteWithinAProject)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *program = script->GetProgram(0);
    // A rectangle unlike the defaults, by which the pasted copy is recognised.
    program->GetWindow(0)->SetRect({1, 2, 3, 4});

    Popup(program->GetWindow(0), "CopyItem");
    // A window is pasted into the selected program, behind the windows it already has.
    Popup(program, "PasteItem");
    ASSERT_EQ(program->GetWindowCount(), 2);
    EXPECT_EQ(program->GetWindow(1)->Rect(), (model::TWindowRect{1, 2, 3, 4}));
    ExpectInStep();

    Popup(program, "CopyItem");
    Popup(script, "PasteItem");
    ASSERT_EQ(script->GetProgramCount(), 2);
    // The program is copied with its contents, including the window pasted a moment ago.
    EXPECT_EQ(script->GetProgram(1)->GetWindowCount(), 2);
    ExpectInStep();

    // The pasted copy is cut and not the original, so the pointer in program stays valid for the
    // steps below.
    Popup(script->GetProgram(1), "CutItem");
    EXPECT_EQ(script->GetProgramCount(), 1);
    ExpectInStep();

    Popup(script, "CopyItem");
    Popup(project_.Content(), "PasteItem");
    ASSERT_EQ(project_.Content()->GetScriptCount(), 2);
    ExpectInStep();

    // Again the copy goes, at index 1, and script remains.
    Popup(project_.Script(1), "CutItem");
    EXPECT_EQ(project_.Content()->GetScriptCount(), 1);
    ExpectInStep();

    Popup(program->GetWindow(1), "CutItem");
    EXPECT_EQ(program->GetWindowCount(), 1);
    ExpectInStep();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
}

TEST_F(WindowSelectFormTest, CopyAndPasteBetweenTwoProjects)
{
    workspacetest::DefaultProject other;
    TWindowSelectForm otherForm(other.FileDB());
    otherForm.BuildTree();

    TScriptItem *script = project_.Script(0);
    // The caption and rectangle mark what comes from the first project, since both projects start
    // with the same default items.
    script->GetProgram(0)->SetCaption("From the first");
    script->GetProgram(0)->GetWindow(0)->SetRect({10, 10, 50, 50});
    // The argument chooses between cut and copy: false leaves the source in place and true removes
    // it. The selection is still the one made by BuildTree.
    EXPECT_TRUE(form_.CopySelection(false));  // the program
    otherForm.Tree()->setCurrentItem(workspace::FindItemNode(*otherForm.Tree(), *other.Script(0)));
    EXPECT_TRUE(otherForm.PasteSelection());
    ASSERT_EQ(other.Script(0)->GetProgramCount(), 2);
    EXPECT_EQ(other.Script(0)->GetProgram(1)->Caption(), "From the first");
    EXPECT_TRUE(TreeEqualsModel(*otherForm.Tree(), *other.Root()));

    Select(script->GetProgram(0)->GetWindow(0));
    EXPECT_TRUE(form_.CopySelection(true));
    EXPECT_EQ(script->GetProgram(0)->GetWindowCount(), 0);
    ExpectInStep();
    // With null for the window the program itself is selected, so the window is pasted into it and
    // becomes its second.
    otherForm.SelectWindow(other.Script(0)->GetProgram(0), nullptr);
    EXPECT_TRUE(otherForm.PasteSelection());
    EXPECT_EQ(other.Script(0)->GetProgram(0)->GetWindow(1)->Rect(), (model::TWindowRect{10, 10, 50, 50}));
    EXPECT_TRUE(TreeEqualsModel(*otherForm.Tree(), *other.Root()));

    Select(script);
    EXPECT_TRUE(form_.CopySelection(false));
    // With a schedule selected, a copied schedule is pasted beside it, at the same level.
    otherForm.SelectScript(other.Script(0));
    EXPECT_TRUE(otherForm.PasteSelection());
    ASSERT_EQ(other.Content()->GetScriptCount(), 2);
    EXPECT_EQ(other.Script(1)->GetProgram(0)->Caption(), "From the first");
    EXPECT_TRUE(TreeEqualsModel(*otherForm.Tree(), *other.Root()));
    // Pasting into the other project must leave the first tree as it was.
    ExpectInStep();
}

TEST_F(WindowSelectFormTest, ModelEventsFromElsewhereKeepTheTreeInStep)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *program = script->GetProgram(0);
    // The steps call the model directly, so the tree can follow through the model's events alone.
    // They run in order, each on the state left by the one before. After "move schedule" the new
    // empty schedule is first and script is at index 1, so the last step deletes script itself.
    // Steps that use script or program must stay ahead of it.
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"rename region", [&] { project_.Root()->SetRegionName("Everything"); }},
        {"region code", [&] { project_.Root()->SetRegionCode("42"); }},
        {"content caption", [&] { project_.Content()->SetCaption("Inhalt"); }},
        {"period time", [&] { script->GetPeriod(0)->SetTimeType(1); }},
        {"second period", [&] { workspacetest::AddTimedPeriod(script, "10:00", "11:00"); }},
        {"priority", [&] { script->SetPriority(1); }},
        {"program caption", [&] { program->SetCaption("Main"); }},
        {"window rect", [&] { program->GetWindow(0)->SetRect({0, 0, 640, 480}); }},
        {"add window", [&] { program->AddNewWindow({1, 1, 2, 2}, 0); }},
        {"add program", [&] { script->AddNewProgram("Extra"); }},
        {"add schedule", [&] { project_.Content()->AddNewScript(); }},
        {"move schedule", [&] { project_.Content()->MoveScript(1, 0); }},
        {"move window", [&] { program->MoveWindow(0, 1); }},
        {"paste programs", [&] {
             model::TClipboardController::CopyProgram(*program);
             // Script(0) is looked up when the step runs. By then it is the schedule added two
             // steps before the paste and not the one in script.
             model::TClipboardController::PastePrograms(*project_.Script(0));
         }},
        {"delete window", [&] { program->DeleteWindow(0); }},
        {"delete program", [&] { script->DeleteProgram(1); }},
        {"screen", [&] {
             model::TRegionScreenProperty prop;
             prop.ScreenWidth = 100;
             prop.ScreenHeight = 50;
             project_.Root()->SetScreenProperty(prop);
         }},
        {"delete schedule", [&] { project_.Content()->DeleteScript(1); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_TRUE(TreeEqualsModel(*Tree(), *project_.Root())) << name;
    }
    // Shows the combined result of the three region steps: new name, new code and new screen size.
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), "Everything:42 (100x50)");
}

TEST_F(WindowSelectFormTest, DoubleClickEditsByDepthAndNeverExpands)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *program = script->GetProgram(0);
    struct Case {
        model::TItem *item;
        QStringList calls;
    };
    // The content and the window have no edit dialog, so a double click on them must open none.
    const Case cases[] = {
        {project_.Root(), {"region:WindowSelectForm"}},
        {project_.Content(), {}},
        {script, {"script:WindowSelectForm"}},
        {program, {"program:WindowSelectForm"}},
        {program->GetWindow(0), {}},
    };
    form_.show();
    // The mouse events below go to positions on the screen, so the window has to be shown and laid
    // out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    for (const Case &c : cases) {
        dialogs_.calls.clear();
        QTreeWidgetItem *node = workspace::FindItemNode(*Tree(), *c.item);
        // QTreeWidget expands or collapses a node on double click by default. The state is kept
        // here to prove that the form suppresses this.
        const bool expanded = node->isExpanded();
        const QPoint pos = Tree()->visualItemRect(node).center();
        // A double click is preceded by a single one in real use, and that click makes the node
        // current.
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, pos);
        EXPECT_EQ(dialogs_.calls, c.calls) << node->text(0).toStdString();
        EXPECT_EQ(node->isExpanded(), expanded) << node->text(0).toStdString();
    }
}

TEST_F(WindowSelectFormTest, KeysNeitherExpandNorCollapse)
{
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    TScriptItem *script = project_.Script(0);
    Select(script);
    QTreeWidgetItem *node = Current();
    // In a plain QTreeWidget, Minus and Left collapse the current node and Left can also move to
    // its parent. That is why the current node is checked as well.
    for (Qt::Key key : {Qt::Key_Minus, Qt::Key_Left, Qt::Key_Asterisk}) {
        QTest::keyClick(Tree(), key);
        EXPECT_TRUE(node->isExpanded()) << key;
        EXPECT_EQ(Current(), node);
    }
    node->setExpanded(false);  // as a click on the branch indicator does
    // The opposite direction: Plus, Right and Asterisk would normally expand the collapsed node.
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Right, Qt::Key_Asterisk}) {
        QTest::keyClick(Tree(), key);
        EXPECT_FALSE(node->isExpanded()) << key;
    }
    // Moving through the tree by keyboard still works. The node above the first schedule is the
    // content.
    QTest::keyClick(Tree(), Qt::Key_Up);
    EXPECT_EQ(CurrentItem(), project_.Content());
}

TEST_F(WindowSelectFormTest, CommandErrorsReachTheExceptionHandler)
{
    dialogs_.editProgram = [](TProgramItem *) { throw platform::Exception("Dialog failed."); };
    // Started from the menu, the exception goes to the handler and does not reach the test.
    Popup(project_.Script(0)->GetProgram(0), "ModifyProgramItem");
    EXPECT_EQ(errors_, QStringList{"Dialog failed."});
    // Called directly, the same command lets the exception through to its caller. The catching is
    // done around the menu action and not inside the command.
    EXPECT_THROW(form_.ModifyProgram(), platform::Exception);

    auto *mime = new QMimeData;
    // The format name is the one for windows but the content is not. Paste is therefore enabled,
    // and the error appears when the data is read.
    mime->setData(model::TClipboardController::WindowFormat, "<other/>");
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    Popup(project_.Script(0)->GetProgram(0), "PasteItem");
    EXPECT_EQ(errors_.last(), "Clipboard format not correct.");
    ExpectInStep();
}

TEST_F(WindowSelectFormTest, LookupsRefuseNodesThatHoldOtherItems)
{
    TScriptItem *script = project_.Script(0);
    TProgramItem *program = script->GetProgram(0);
    // Both loose items name a parent that does not list them, so no node in the tree belongs to
    // them.
    TScriptItem looseScript(project_.Content());
    TRegionItem looseRegion(project_.Root());
    // The program's node made to hold its schedule, the window's node removed.
    QTreeWidgetItem *programNode = workspace::FindProgramNode(*Tree(), *program);
    TWindowItem *window = program->GetWindow(0);
    // Deleting a tree item also takes it out of its parent, so the window's path now ends at a
    // missing node.
    delete programNode->child(0);
    // The program's path still leads to a node, but that node holds another item. The lookup must
    // compare the item and not just follow the path.
    workspace::SetNodeItem(programNode, script);

    struct Case {
        std::function<void()> find;
        const char *message;
    };
    const Case cases[] = {
        {[&] { workspace::FindScriptNode(*Tree(), looseScript); }, "Wrong script node."},
        {[&] { workspace::FindRegionNode(*Tree(), looseRegion); }, "Wrong region node."},
        {[&] { workspace::FindContentNode(*Tree(), *looseRegion.Content()); }, "Wrong content node."},
        {[&] { workspace::FindProgramNode(*Tree(), *program); }, "Wrong program node."},
        {[&] { workspace::FindWindowNode(*Tree(), *window); }, "Wrong window node."},
    };
    for (const Case &c : cases) {
        try {
            c.find();
            // Reached when the lookup returns a result instead of throwing, which is a failure
            // here.
            ADD_FAILURE() << c.message;
        } catch (const workspace::ETreeNodeError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Puts the right item back so that the form is torn down with a node that matches its path.
    workspace::SetNodeItem(programNode, program);
}

TEST_F(WindowSelectFormTest, ClearTreeAndFreeingRemoveTheListeners)
{
    TScriptItem *script = project_.Script(0);
    // Drops the two entries recorded by the build, so that the count below covers ClearTree alone.
    selections_.clear();
    form_.ClearTree();
    ASSERT_EQ(selections_.size(), 1u);
    EXPECT_EQ(selections_[0], (Selection{nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);
    // The model can outlive the tree, so no item may keep a handler that leads back to the form.
    // The checks cover region, content, schedule and window.
    EXPECT_FALSE(project_.Root()->OnChildAdded.Assigned());
    EXPECT_FALSE(project_.Content()->OnScriptAdded.Assigned());
    EXPECT_FALSE(script->OnChange.Assigned());
    EXPECT_FALSE(script->GetProgram(0)->GetWindow(0)->OnChange.Assigned());
    // With no nodes there is no selection for a command to act on.
    EXPECT_FALSE(Button("NewScheduleButton")->isEnabled());

    {
        TWindowSelectForm other(project_.FileDB());
        other.BuildTree();
        EXPECT_TRUE(script->OnChange.Assigned());
    }
    // Here ClearTree was not called. Destroying the form has to remove its handlers by itself.
    EXPECT_FALSE(script->OnChange.Assigned());
    EXPECT_FALSE(project_.Content()->OnScriptMoved.Assigned());
}

TEST_F(WindowSelectFormTest, LooksLikeAProjectTree)
{
    TScriptItem *script = project_.Content()->AddNewScript();
    script->AddNewPeriod()->SetDateFilterType(1);
    // Days 1 to 5 are Monday to Friday.
    script->GetPeriod(0)->SetDateFilterWeek("1,2,3,4,5");
    script->AddNewProgram("Weekdays")->AddNewWindow({0, 0, 512, 384}, 0);
    // The tree was already built in SetUp and has followed the changes above. Building again must
    // replace it, not add to it.
    form_.BuildTree();
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    // This proves that a picture could be taken and saved. The look itself is not compared with
    // anything, so it has to be judged by eye.
    ASSERT_TRUE(form_.grab().save(workspacetest::GrabFolder() + "/window_select_form.png"));
}

}  // namespace
