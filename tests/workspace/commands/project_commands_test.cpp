// The project tree's commands on the model alone: what each creates,
// deletes, moves, copies and pastes for a selection, and that a command
// whose items are not selected does nothing.
#include "commands_fixture.h"

#include "model/clipboard_controller.h"
#include "platform/translator.h"
#include "workspace/commands/project_commands.h"

#include <functional>
#include <vector>

namespace commandstest {
namespace {

using model::TClipboardController;
using model::TClipboardKind;
using model::TItem;
using model::TWindowRect;
using workspace::TProjectCommands;
using workspace::TProjectSelection;

// Runs the project tree's commands on a small project in memory and then checks the model, the
// dialogs that were asked for and the kind of data on the clipboard. SelectionOf turns an item
// into the selection a command takes, filled from that item up to its region, so a test picks a
// node simply by naming its item. The dialogs only note their call and answer with Confirm. Tests
// that repeat the same steps for several kinds of item build a new TProject for each kind, because
// the steps change the tree.
class ProjectCommandsTest : public CommandsTest {
protected:
    // The fake dialogs write down the owner's object name, so "Owner" in their notes proves that
    // the commands handed on the owner they were built with.
    ProjectCommandsTest() { owner_.setObjectName(QStringLiteral("Owner")); }

    QObject owner_;
    // The dialogs are registered through static functions, with callbacks that point back at this
    // object. It must therefore live as long as commands may ask for a dialog, and a second one
    // alive at the same time would replace these callbacks and clear them when freed.
    TFakeDialogs dialogs_;
    TProject project_;
    // Declared after owner_, whose address it takes, so it is built later and destroyed earlier.
    TProjectCommands commands_{&owner_, platform::TTranslator(QStringLiteral("TWindowSelectForm"))};
};

TEST_F(ProjectCommandsTest, CommandsWithoutTheirItemsDoNothing)
{
    // With this window the project holds exactly one schedule, one program and one window, so a
    // wrong deletion shows as 0 and a wrong creation as 2.
    project_.AddWindow(0, 0, 10, 10);
    TProjectSelection regionOnly = SelectionOf(project_.Root.get());
    TProjectSelection contentOnly = SelectionOf(project_.Content());
    // SelectionOf fills in the region above the content, so it has to be taken out by hand. The
    // same goes for the schedule and the program below: their selections have the parent for a new
    // item but no region.
    contentOnly.Region = nullptr;
    TProjectSelection scriptOnly = SelectionOf(project_.Script);
    scriptOnly.Region = nullptr;
    TProjectSelection programOnly = SelectionOf(project_.Program);
    programOnly.Region = nullptr;
    struct Case {
        const char *name;
        // Commands that return the new item are compared with nullptr, so that one check fits them
        // and those that return bool.
        std::function<bool()> run;  // true: it did something
    };
    const TProjectSelection none;
    // A region selection has no content, schedule or program, which is why it serves for most
    // refusals. Deleting it is refused because it is the root; a child region can be deleted. The
    // last case relies on the clipboard that the base fixture has just cleared.
    const Case cases[] = {
        {"new region", [&] { return commands_.NewRegion(none) != nullptr; }},
        {"modify region", [&] { return commands_.ModifyRegion(none); }},
        {"delete the root region", [&] { return commands_.DeleteRegion(regionOnly); }},
        {"new schedule without a region", [&] { return commands_.NewSchedule(contentOnly) != nullptr; }},
        {"new schedule on a region", [&] { return commands_.NewSchedule(regionOnly) != nullptr; }},
        {"modify schedule", [&] { return commands_.ModifySchedule(regionOnly); }},
        {"delete schedule", [&] { return commands_.DeleteSchedule(regionOnly); }},
        {"move schedule", [&] { return commands_.MoveSchedule(regionOnly, 1); }},
        {"new program without a region", [&] { return commands_.NewProgram(scriptOnly) != nullptr; }},
        {"modify program", [&] { return commands_.ModifyProgram(scriptOnly); }},
        {"delete program", [&] { return commands_.DeleteProgram(scriptOnly); }},
        {"move program", [&] { return commands_.MoveProgram(scriptOnly, -1); }},
        {"new window without a region", [&] { return commands_.NewWindow(programOnly) != nullptr; }},
        {"delete window", [&] { return commands_.DeleteWindow(programOnly); }},
        {"move window", [&] { return commands_.MoveWindow(programOnly, 1); }},
        {"move the content", [&] { return commands_.MoveSelected(SelectionOf(project_.Content()), 1); }},
        {"copy a region", [&] { return commands_.CopySelection(regionOnly, false); }},
        {"paste nothing", [&] { return commands_.PasteSelection(SelectionOf(project_.Content())); }},
    };
    // The counts are checked after each command and not once at the end, so the message names the
    // command that changed the tree.
    for (const Case &c : cases) {
        EXPECT_FALSE(c.run()) << c.name;
        EXPECT_EQ(project_.Content()->GetScriptCount(), 1) << c.name;
        EXPECT_EQ(project_.Script->GetProgramCount(), 1) << c.name;
        EXPECT_EQ(project_.Program->GetWindowCount(), 1) << c.name;
    }
    EXPECT_EQ(project_.Root->GetChildCount(), 0);
    // No dialog was opened either: a command has to find its items missing before it asks the user
    // anything.
    EXPECT_TRUE(dialogs_.Calls.isEmpty());
    EXPECT_EQ(TClipboardController::GetClipboardKind(), TClipboardKind::None);
}

TEST_F(ProjectCommandsTest, NewItemsComeWithAWindowOverTheRegionsScreen)
{
    // The content is enough of a selection, since SelectionOf finds the region through it, and the
    // region's screen gives the size of the first window.
    model::TScriptItem *script = commands_.NewSchedule(SelectionOf(project_.Content()));
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->GetProgramCount(), 1);
    EXPECT_EQ(script->GetProgram(0)->Caption(), "New Program");
    ASSERT_EQ(script->GetProgram(0)->GetWindowCount(), 1);
    EXPECT_EQ(script->GetProgram(0)->GetWindow(0)->Rect(), (TWindowRect{0, 0, 1024, 768}));
    EXPECT_EQ(script->GetProgram(0)->GetWindow(0)->FilterType(), model::TWindowItem::kAllKinds);

    model::TProgramItem *program = commands_.NewProgram(SelectionOf(project_.Script));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->Caption(), "New Program");
    ASSERT_EQ(program->GetWindowCount(), 1);
    EXPECT_EQ(program->GetWindow(0)->Rect(), (TWindowRect{0, 0, 1024, 768}));

    // A second window is a 100-pixel square, even on a smaller screen.
    TProject small(64, 120);
    // The size comes from the region in the selection, here the 64 by 120 screen of small and not
    // the 1024 by 768 one of project_. "P" starts without windows, so its first covers the screen;
    // the next is 100 wide although the screen has only 64. The second call selects a window and
    // still adds to that window's program.
    EXPECT_EQ(commands_.NewWindow(SelectionOf(small.Program))->Rect(), (TWindowRect{0, 0, 64, 120}));
    EXPECT_EQ(commands_.NewWindow(SelectionOf(small.Program->GetWindow(0)))->Rect(), (TWindowRect{0, 0, 100, 100}));

    model::TRegionItem *region = commands_.NewRegion(SelectionOf(project_.Root.get()));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Parent(), project_.Root.get());
    EXPECT_EQ(region->RegionName(), "New Region");
    EXPECT_EQ(region->RegionCode(), "00");
    EXPECT_EQ(region->Content()->Caption(), "Content");
    // A region is also deleted through its content's node, because the selection's region is what
    // counts. This one has a parent, unlike the root.
    EXPECT_TRUE(commands_.DeleteRegion(SelectionOf(region->Content())));
    EXPECT_EQ(project_.Root->GetChildCount(), 0);
    // One dialog for each of the three commands: the program that comes with a new schedule is not
    // asked about separately, and neither are windows.
    EXPECT_EQ(dialogs_.Calls, (QStringList{"script:Owner", "program:Owner", "region:Owner"}));
}

TEST_F(ProjectCommandsTest, CancelledDialogsLeaveTheModelAsItWas)
{
    // The dialogs read Confirm when they are called, so setting it here turns each later answer
    // into a cancel.
    dialogs_.Confirm = false;
    EXPECT_EQ(commands_.NewRegion(SelectionOf(project_.Root.get())), nullptr);
    EXPECT_EQ(commands_.NewSchedule(SelectionOf(project_.Content())), nullptr);
    EXPECT_EQ(commands_.NewProgram(SelectionOf(project_.Script)), nullptr);
    EXPECT_FALSE(commands_.ModifyRegion(SelectionOf(project_.Root.get())));
    EXPECT_FALSE(commands_.ModifySchedule(SelectionOf(project_.Script)));
    EXPECT_FALSE(commands_.ModifyProgram(SelectionOf(project_.Program)));
    // The counts are those TProject starts with, so a new item that was created before its dialog
    // must be gone again after the cancel.
    EXPECT_EQ(project_.Root->GetChildCount(), 0);
    EXPECT_EQ(project_.Content()->GetScriptCount(), 1);
    EXPECT_EQ(project_.Script->GetProgramCount(), 1);
    // All six commands got as far as their dialog. Without this check a command that refused its
    // selection would return the same null or false and pass as cancelled.
    EXPECT_EQ(dialogs_.Calls, (QStringList{"region:Owner", "script:Owner", "program:Owner", "region:Owner",
                                           "script:Owner", "program:Owner"}));
}

// Three schedules, programs or windows: the kinds share one table.
struct TSiblings {
    const char *kind;
    // Returns three siblings in their order in the project. TProject already has one schedule and
    // one program, so two are added to those, but it has no window, so all three windows are new.
    std::function<std::vector<TItem *>(TProject &)> make;
    std::function<bool(const TProjectCommands &, const TProjectSelection &, int)> move;
    std::function<bool(const TProjectCommands &, const TProjectSelection &)> remove;
    // Reads the order from the model anew at each call; the tests compare it with the pointers
    // from make, so they follow the items themselves and not their contents.
    std::function<std::vector<TItem *>(TProject &)> list;
};

// The functions capture nothing and get the project and commands as arguments, so one table works
// with a new project for each kind.
std::vector<TSiblings> SiblingKinds()
{
    return {
        {"schedule",
         [](TProject &p) {
             p.Content()->AddNewScript();
             p.Content()->AddNewScript();
             return std::vector<TItem *>{p.Content()->GetScript(0), p.Content()->GetScript(1),
                                         p.Content()->GetScript(2)};
         },
         [](const TProjectCommands &c, const TProjectSelection &s, int step) { return c.MoveSchedule(s, step); },
         [](const TProjectCommands &c, const TProjectSelection &s) { return c.DeleteSchedule(s); },
         [](TProject &p) {
             std::vector<TItem *> items;
             for (int i = 0; i < p.Content()->GetScriptCount(); ++i)
                 items.push_back(p.Content()->GetScript(i));
             return items;
         }},
        {"program",
         [](TProject &p) {
             p.Script->AddNewProgram(QStringLiteral("Q"));
             p.Script->AddNewProgram(QStringLiteral("R"));
             return std::vector<TItem *>{p.Script->GetProgram(0), p.Script->GetProgram(1), p.Script->GetProgram(2)};
         },
         [](const TProjectCommands &c, const TProjectSelection &s, int step) { return c.MoveProgram(s, step); },
         [](const TProjectCommands &c, const TProjectSelection &s) { return c.DeleteProgram(s); },
         [](TProject &p) {
             std::vector<TItem *> items;
             for (int i = 0; i < p.Script->GetProgramCount(); ++i)
                 items.push_back(p.Script->GetProgram(i));
             return items;
         }},
        {"window",
         [](TProject &p) {
             // The elements of a braced list are evaluated from left to right, so the windows are
             // added in the order in which they are returned.
             return std::vector<TItem *>{p.AddWindow(0, 0, 1, 1), p.AddWindow(0, 0, 2, 2), p.AddWindow(0, 0, 3, 3)};
         },
         [](const TProjectCommands &c, const TProjectSelection &s, int step) { return c.MoveWindow(s, step); },
         [](const TProjectCommands &c, const TProjectSelection &s) { return c.DeleteWindow(s); },
         [](TProject &p) {
             std::vector<TItem *> items;
             for (int i = 0; i < p.Program->GetWindowCount(); ++i)
                 items.push_back(p.Program->GetWindow(i));
             return items;
         }},
    };
}

TEST_F(ProjectCommandsTest, MovesGoOnePlaceWhileThatPlaceExists)
{
    for (const TSiblings &kind : SiblingKinds()) {
        // A new project for each kind, as the steps below reorder and delete its items.
        TProject project;
        const std::vector<TItem *> items = kind.make(project);
        // With the items as 0, 1, 2, the first cannot go up. Its move down gives 1, 0, 2, the next
        // one 1, 2, 0, and there a further move is refused. Moving item 2 up then gives 2, 1, 0.
        EXPECT_FALSE(kind.move(commands_, SelectionOf(items[0]), -1)) << kind.kind;
        EXPECT_TRUE(kind.move(commands_, SelectionOf(items[0]), 1)) << kind.kind;
        EXPECT_EQ(kind.list(project), (std::vector<TItem *>{items[1], items[0], items[2]})) << kind.kind;
        // The selection's own item decides what the buttons move.
        EXPECT_TRUE(commands_.MoveSelected(SelectionOf(items[0]), 1)) << kind.kind;
        EXPECT_FALSE(commands_.MoveSelected(SelectionOf(items[0]), 1)) << kind.kind;
        EXPECT_EQ(kind.list(project), (std::vector<TItem *>{items[1], items[2], items[0]})) << kind.kind;
        EXPECT_TRUE(commands_.MoveSelected(SelectionOf(items[2]), -1)) << kind.kind;
        EXPECT_EQ(kind.list(project), (std::vector<TItem *>{items[2], items[1], items[0]})) << kind.kind;
        // Deletes the middle item, which leaves 2, 0. From here on items[1] must not go to
        // SelectionOf, which looks into the item it is given.
        EXPECT_TRUE(kind.remove(commands_, SelectionOf(items[1]))) << kind.kind;
        EXPECT_EQ(kind.list(project), (std::vector<TItem *>{items[2], items[0]})) << kind.kind;
    }
    // A window's program moves when the program's own node is selected.
    model::TProgramItem *second = project_.Script->AddNewProgram(QStringLiteral("Q"));
    project_.AddWindow(0, 0, 1, 1);
    // The selection names the program too, and "P" could move down past "Q". But the selected item
    // is the window, the only one in its program, so nothing moves and "Q" stays second.
    EXPECT_FALSE(commands_.MoveSelected(SelectionOf(project_.Program->GetWindow(0)), 1));
    EXPECT_EQ(project_.Script->GetProgram(1), second);
    EXPECT_TRUE(commands_.MoveSelected(SelectionOf(project_.Program), 1));
    EXPECT_EQ(project_.Script->GetProgram(0), second);
}

TEST_F(ProjectCommandsTest, CutAndCopyTakeTheDeepestSelectedItem)
{
    struct Case {
        const char *name;
        // A function and not a pointer, because each case builds its own project and the item
        // exists only then.
        std::function<TItem *(TProject &)> item;
        TClipboardKind kind;
        std::function<QString(TProject &)> left;  // what the cut leaves
        QString expected;
    };
    // Lists the right edges of the windows that are left. They start as "10,20", so cutting the
    // first leaves "20", which also shows that the right one went.
    const auto windows = [](TProject &p) {
        QStringList rects;
        for (int i = 0; i < p.Program->GetWindowCount(); ++i)
            rects << QString::number(p.Program->GetWindow(i)->Right());
        return rects.join(u',');
    };
    // Each project starts with two schedules, the first holding "P" with two windows. Cutting the
    // program leaves 0 programs in its schedule, and cutting a schedule leaves 1. The content
    // itself stays in place: cutting it takes both its schedules, which is why its clipboard kind
    // is Script and its count 0.
    const Case cases[] = {
        {"window", [](TProject &p) { return p.Program->GetWindow(0); }, TClipboardKind::Window, windows, "20"},
        {"program", [](TProject &p) { return p.Program; }, TClipboardKind::Program,
         [](TProject &p) { return QString::number(p.Script->GetProgramCount()); }, "0"},
        {"schedule", [](TProject &p) { return p.Script; }, TClipboardKind::Script,
         [](TProject &p) { return QString::number(p.Content()->GetScriptCount()); }, "1"},
        {"content", [](TProject &p) { return p.Content(); }, TClipboardKind::Script,
         [](TProject &p) { return QString::number(p.Content()->GetScriptCount()); }, "0"},
    };
    for (const Case &c : cases) {
        TProject project;
        project.Content()->AddNewScript()->SetPriority(1);
        project.AddWindow(0, 0, 10, 10);
        project.AddWindow(5, 5, 20, 20);
        // Copying comes first, while the project is whole, and the two counts after it show that a
        // plain copy removes nothing.
        EXPECT_TRUE(commands_.CopySelection(SelectionOf(c.item(project)), false)) << c.name;
        EXPECT_EQ(TClipboardController::GetClipboardKind(), c.kind) << c.name;
        EXPECT_EQ(project.Content()->GetScriptCount(), 2) << c.name;
        EXPECT_EQ(project.Program->GetWindowCount(), 2) << c.name;
        // Without this the data from the copy would still be there, and the check after the cut
        // would pass even if the cut put nothing on the clipboard.
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(commands_.CopySelection(SelectionOf(c.item(project)), true)) << c.name;
        EXPECT_EQ(TClipboardController::GetClipboardKind(), c.kind) << c.name;
        EXPECT_EQ(c.left(project), c.expected) << c.name;
    }
    // The content's schedules go in their order, and come back in it.
    TProject project;
    // The priorities tell the schedules apart after the paste: this one gets 1, while the one from
    // TProject keeps the 3 it was created with.
    project.Content()->AddNewScript()->SetPriority(1);
    commands_.CopySelection(SelectionOf(project.Content()), true);
    EXPECT_TRUE(commands_.PasteSelection(SelectionOf(project.Content())));
    ASSERT_EQ(project.Content()->GetScriptCount(), 2);
    // The schedules are fetched by index because project.Script and project.Program still point at
    // the items that were cut, not at the pasted ones. The caption "P" shows that a schedule
    // brings its programs along.
    EXPECT_EQ(project.Content()->GetScript(0)->Priority(), 3);
    EXPECT_EQ(project.Content()->GetScript(1)->Priority(), 1);
    EXPECT_EQ(project.Content()->GetScript(0)->GetProgram(0)->Caption(), "P");
}

TEST_F(ProjectCommandsTest, PasteGoesWhereTheClipboardKindBelongsAndCanPasteAgrees)
{
    model::TWindowItem *window = project_.AddWindow(1, 2, 3, 4);
    // The play is there to be copied in the "plays" case, and its window is the one node that
    // accepts it.
    window->AddNewPlay()->SetCaption(QStringLiteral("play"));
    struct Target {
        const char *name;
        TItem *item;
    };
    // Ordered from the root down, so that an index is also a depth. The test compares these
    // indexes with the one given for each kind of clipboard data.
    const Target targets[] = {{"region", project_.Root.get()}, {"content", project_.Content()},
                              {"schedule", project_.Script}, {"program", project_.Program}, {"window", window}};
    struct Copy {
        const char *name;
        std::function<void()> copy;
        int deepest;  // index in targets of the shallowest node that takes it; -1: none
    };
    // Data goes into its parent kind of node or, from a node further down, into that node's parent
    // above it. Programs have 2, so the schedule, the program and the window accept them, while
    // the region and the content do not.
    const Copy copies[] = {
        {"schedules", [&] { TClipboardController::CopyScript(*project_.Script); }, 1},
        {"programs", [&] { TClipboardController::CopyProgram(*project_.Program); }, 2},
        {"windows", [&] { TClipboardController::CopyWindow(*window); }, 3},
        {"plays", [&] { TClipboardController::CopyPlays({window->GetPlay(0)}); }, 4},
        {"text", [&] { QGuiApplication::clipboard()->setText(QStringLiteral("text")); }, -1},
    };
    for (const Copy &copy : copies) {
        for (int t = 0; t < 5; ++t) {
            // Copied again for each target, so that every paste starts from the same kind of data,
            // whatever the round before did.
            copy.copy();
            // Counted anew in each round, because accepted pastes stay in the project and it keeps
            // growing through the loops.
            const int scripts = project_.Content()->GetScriptCount();
            const int programs = project_.Script->GetProgramCount();
            const int windows = project_.Program->GetWindowCount();
            const int plays = window->GetPlayCount();
            const TProjectSelection selection = SelectionOf(targets[t].item);
            // The first condition is needed for the text, whose -1 would otherwise be below every
            // index and make each target expect a paste.
            const bool expected = copy.deepest >= 0 && t >= copy.deepest;
            // CanPaste is asked before the paste, on the same tree and clipboard, and both must
            // give the same answer.
            EXPECT_EQ(commands_.CanPaste(selection), expected) << copy.name << " on " << targets[t].name;
            EXPECT_EQ(commands_.PasteSelection(selection), expected) << copy.name << " on " << targets[t].name;
            // Adds up the growth of the four original parents. A pasted schedule brings programs
            // of its own, but they hang under the new schedule and not under project_.Script, so
            // it still counts as one.
            const int grown = (project_.Content()->GetScriptCount() - scripts) +
                              (project_.Script->GetProgramCount() - programs) +
                              (project_.Program->GetWindowCount() - windows) + (window->GetPlayCount() - plays);
            EXPECT_EQ(grown, expected ? 1 : 0) << copy.name << " on " << targets[t].name;
        }
    }
}

}  // namespace
}  // namespace commandstest
