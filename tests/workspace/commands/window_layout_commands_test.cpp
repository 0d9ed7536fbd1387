// The window editor's commands on the model alone: every new rectangle goes
// through the editor's ApplyRect, new windows fit the screen, and the list,
// clipboard and paste commands act on the program and its selected window.
#include "commands_fixture.h"

#include "model/clipboard_controller.h"
#include "workspace/commands/window_layout_commands.h"

#include <functional>
#include <utility>
#include <vector>

namespace commandstest {
namespace {

using model::TClipboardController;
using model::TWindowItem;
using model::TWindowRect;
using workspace::TWindowLayoutCommands;
using workspace::TWindowLayoutTarget;

// Runs the layout commands on a small program held in memory and compares window rectangles, list
// order and clipboard contents afterwards. A test builds a target from the fixture's program and
// an optional window, then passes it to a command. The commands object reports a new rectangle
// through a callback that logs it before changing the window, so a skipped move can be told from
// one that was applied. That log is shared within a test, which must clear it before counting
// entries again.
class WindowLayoutCommandsTest : public CommandsTest {
protected:
    // Leaving out the window stands for having no selection. The 1000 by 600 repeats the size
    // given to project_ below, and the edge and maximize cases depend on the two agreeing.
    TWindowLayoutTarget Target(TWindowItem *window = nullptr) const { return {project_.Program, window, 1000, 600}; }

    TProject project_{1000, 600};
    // The rectangles handed to ApplyRect, which the model then takes.
    std::vector<std::pair<TWindowItem *, TWindowRect>> applied_;
    // The callback has to set the rectangle itself, because the tests read it back from the window
    // and logging alone would move nothing.
    TWindowLayoutCommands commands_{[this](TWindowItem &window, const TWindowRect &rect) {
        applied_.emplace_back(&window, rect);
        window.SetRect(rect);
    }};
};

TEST_F(WindowLayoutCommandsTest, NudgeMaximizeAndTileGoThroughApplyRect)
{
    struct Case {
        const char *name;
        std::function<void(const TWindowLayoutTarget &)> run;
        TWindowRect before;
        TWindowRect after;  // before: nothing applied
    };
    // A rectangle is left, top, right, bottom, the last two being edges and not sizes. Nudging
    // {10, 10, 20, 20} left gives {9, 10, 19, 20}: both edges shift and the width stays 10. A
    // window that already touches the screen edge stays where it is instead of shrinking.
    const Case cases[] = {
        {"left", [&](auto &t) { commands_.NudgeLeft(t); }, {10, 10, 20, 20}, {9, 10, 19, 20}},
        {"left at 0", [&](auto &t) { commands_.NudgeLeft(t); }, {0, 10, 20, 20}, {0, 10, 20, 20}},
        {"right", [&](auto &t) { commands_.NudgeRight(t); }, {10, 10, 20, 20}, {11, 10, 21, 20}},
        {"right at the edge", [&](auto &t) { commands_.NudgeRight(t); }, {900, 10, 1000, 20}, {900, 10, 1000, 20}},
        {"up", [&](auto &t) { commands_.NudgeUp(t); }, {10, 10, 20, 20}, {10, 9, 20, 19}},
        {"up at 0", [&](auto &t) { commands_.NudgeUp(t); }, {10, 0, 20, 20}, {10, 0, 20, 20}},
        {"down", [&](auto &t) { commands_.NudgeDown(t); }, {10, 10, 20, 20}, {10, 11, 20, 21}},
        {"down at the edge", [&](auto &t) { commands_.NudgeDown(t); }, {10, 500, 20, 600}, {10, 500, 20, 600}},
        {"maximize", [&](auto &t) { commands_.Maximize(t); }, {10, 10, 20, 20}, {0, 0, 1000, 600}},
    };
    TWindowItem *window = project_.AddWindow(0, 0, 1, 1);
    for (const Case &c : cases) {
        // Setting the start position directly bypasses the callback, so it adds nothing to the
        // log.
        window->SetRect(c.before);
        applied_.clear();
        c.run(Target(window));
        EXPECT_EQ(window->Rect(), c.after) << c.name;
        // A blocked nudge must not even apply the same rectangle again: "left" expects one entry,
        // "left at 0" none.
        EXPECT_EQ(applied_.size(), c.before == c.after ? 0u : 1u) << c.name;
        // Without a selected window nothing moves.
        c.run(Target());
        EXPECT_EQ(window->Rect(), c.after) << c.name;
    }

    // Three columns across 1000 pixels, every window through ApplyRect in
    // list order, the selected one too.
    project_.AddWindow(0, 0, 1, 1);
    project_.AddWindow(0, 0, 1, 1);
    applied_.clear();
    commands_.Tile(Target(window), 0);
    ASSERT_EQ(applied_.size(), 3u);
    // The column edges are rounded from 333.3 and 666.7, so the widths are 333, 334 and 333, with
    // neither gap nor overlap.
    const TWindowRect columns[] = {{0, 0, 333, 600}, {333, 0, 667, 600}, {667, 0, 1000, 600}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(applied_[i].first, project_.Program->GetWindow(i));
        EXPECT_EQ(applied_[i].second, columns[i]);
    }
    // Mode 1 tiles in rows of 600 / 3 = 200, so the third window runs from 400 to 600. Tiling
    // needs the program but no selected window.
    commands_.Tile(Target(), 1);
    EXPECT_EQ(project_.Program->GetWindow(2)->Rect(), (TWindowRect{0, 400, 1000, 600}));
}

TEST_F(WindowLayoutCommandsTest, NewWindowsFitTheProgramsScreen)
{
    EXPECT_EQ(commands_.NewWindow(nullptr), nullptr);
    // The first window of an empty program fills the screen; later ones start as 100 by 100.
    EXPECT_EQ(commands_.NewWindow(project_.Program)->Rect(), (TWindowRect{0, 0, 1000, 600}));
    EXPECT_EQ(commands_.NewWindow(project_.Program)->Rect(), (TWindowRect{0, 0, 100, 100}));
    TProject small(64, 120);
    // This window keeps the program from being empty, so the command takes the 100 by 100 size. On
    // a 64 by 120 screen only the width is cut.
    small.AddWindow(0, 0, 64, 120);
    TWindowItem *cut = commands_.NewWindow(small.Program);
    EXPECT_EQ(cut->Rect(), (TWindowRect{0, 0, 64, 100}));
    EXPECT_EQ(cut->FilterType(), TWindowItem::kAllKinds);
    // A new window gets its rectangle without going through the callback.
    EXPECT_TRUE(applied_.empty());
}

TEST_F(WindowLayoutCommandsTest, UpIsTowardsTheEndOfTheList)
{
    TWindowItem *a = project_.AddWindow(0, 0, 10, 10);
    TWindowItem *b = project_.AddWindow(0, 0, 20, 20);
    commands_.MoveWindowUp(Target(a));
    EXPECT_EQ(project_.Program->GetWindow(1), a);
    // The window is already last, so a second move up leaves the order alone instead of wrapping
    // round. The second move down below does the same at the start.
    commands_.MoveWindowUp(Target(a));
    EXPECT_EQ(project_.Program->GetWindow(1), a);
    commands_.MoveWindowDown(Target(a));
    commands_.MoveWindowDown(Target(a));
    EXPECT_EQ(project_.Program->GetWindow(0), a);
    commands_.MoveWindowUp(Target());
    EXPECT_EQ(project_.Program->GetWindow(1), b);
    EXPECT_FALSE(commands_.DeleteWindow(Target()));
    // A window without a program is refused too, so both are needed for a delete.
    EXPECT_FALSE(commands_.DeleteWindow(TWindowLayoutTarget{nullptr, a, 1000, 600}));
    EXPECT_TRUE(commands_.DeleteWindow(Target(a)));
    ASSERT_EQ(project_.Program->GetWindowCount(), 1);
    EXPECT_EQ(project_.Program->GetWindow(0), b);
}

TEST_F(WindowLayoutCommandsTest, CutCopyAndPasteByWhatTheClipboardHolds)
{
    TWindowItem *window = project_.AddWindow(1, 2, 3, 4);
    window->AddNewPlay()->SetCaption(QStringLiteral("play"));
    commands_.CopyWindows(Target(), false);
    EXPECT_EQ(TClipboardController::GetClipboardKind(), model::TClipboardKind::None);
    commands_.CopyWindows(Target(window), false);
    commands_.Paste(TWindowLayoutTarget{});
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
    // A copied window needs only a program to go into, and lands at the end of the list.
    commands_.Paste(Target());
    ASSERT_EQ(project_.Program->GetWindowCount(), 2);
    EXPECT_EQ(project_.Program->GetWindow(1)->Rect(), (TWindowRect{1, 2, 3, 4}));
    // Passing true cuts: the window leaves the program, 2 becoming 1, while its copy stays on the
    // clipboard.
    commands_.CopyWindows(Target(project_.Program->GetWindow(1)), true);
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
    EXPECT_EQ(TClipboardController::GetClipboardKind(), model::TClipboardKind::Window);

    // Play items go into the selected window only.
    TClipboardController::CopyPlays({window->GetPlay(0)});
    commands_.Paste(Target());
    EXPECT_EQ(window->GetPlayCount(), 1);
    commands_.Paste(Target(window));
    ASSERT_EQ(window->GetPlayCount(), 2);
    EXPECT_EQ(window->GetPlay(1)->Caption(), "play");
    // Plain text replaces the play items on the clipboard, so the next paste finds nothing it can
    // use and both counts stay.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    commands_.Paste(Target(window));
    EXPECT_EQ(window->GetPlayCount(), 2);
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
}

}  // namespace
}  // namespace commandstest
