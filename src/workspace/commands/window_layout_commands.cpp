/*
 * Applies the window editor's commands to the program and window in the given target. Nudge,
 * maximize and tile compute a rectangle and hand it to the applyRect_ callback, which alone
 * decides how it reaches the window; adding, deleting, reordering and pasting call the model
 * directly. Screen limits for existing windows come from the target, whereas a new window asks the
 * program for its screen.
 */
#include "workspace/commands/window_layout_commands.h"

#include "core/date_time_text.h"
#include "model/clipboard_controller.h"
#include "model/program_item.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace workspace {

using model::TProgramItem;
using model::TWindowItem;
using model::TWindowRect;

// The callback is called without a test for emptiness, so it must be a callable function.
TWindowLayoutCommands::TWindowLayoutCommands(TApplyRect applyRect) : applyRect_(std::move(applyRect)) {}

TWindowItem *TWindowLayoutCommands::NewWindow(TProgramItem *program) const
{
    if (!program)
        return nullptr;
    model::TRegionScreenProperty screen;
    program->GetScreenProperty(screen);
    TWindowRect rect{0, 0, screen.ScreenWidth, screen.ScreenHeight};
    // On a screen 80 wide and 600 high, a further window becomes (0, 0, 80, 100).
    if (program->GetWindowCount() > 0)
        rect = TWindowRect{0, 0, std::min(100, screen.ScreenWidth), std::min(100, screen.ScreenHeight)};
    return program->AddNewWindow(rect, TWindowItem::kAllKinds);
}

bool TWindowLayoutCommands::DeleteWindow(const TWindowLayoutTarget &target) const
{
    if (!target.Program)
        return false;
    // No selected window is treated like one that is not in the program: both end as a negative
    // index.
    const int index = target.Window ? target.Program->IndexOfWindow(target.Window) : -1;
    if (index < 0)
        return false;
    target.Program->DeleteWindow(index);
    return true;
}

void TWindowLayoutCommands::MoveWindowUp(const TWindowLayoutTarget &target) const
{
    if (!target.Program || !target.Window)
        return;
    const int index = target.Program->IndexOfWindow(target.Window);
    // The last window has nowhere to go: with three windows, index 2 fails the test and stays.
    if (index >= 0 && index < target.Program->GetWindowCount() - 1)
        target.Program->MoveWindow(index, index + 1);
}

void TWindowLayoutCommands::MoveWindowDown(const TWindowLayoutTarget &target) const
{
    if (!target.Program || !target.Window)
        return;
    const int index = target.Program->IndexOfWindow(target.Window);
    if (index > 0)
        target.Program->MoveWindow(index, index - 1);
}

void TWindowLayoutCommands::Nudge(TWindowItem &window, int dx, int dy) const
{
    // Works on a copy of the rectangle. Opposite edges shift by the same amount, so the size is
    // kept.
    TWindowRect rect = window.Rect();
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
    applyRect_(window, rect);
}

void TWindowLayoutCommands::NudgeLeft(const TWindowLayoutTarget &target) const
{
    // The edge is tested before the move: a window at 1 goes to 0, and one at 0 stays.
    if (target.Window && target.Window->Left() > 0)
        Nudge(*target.Window, -1, 0);
}

void TWindowLayoutCommands::NudgeRight(const TWindowLayoutTarget &target) const
{
    // Right may equal the screen width, which is the flush position; the window stops there.
    if (target.Window && target.Window->Right() < target.ScreenWidth)
        Nudge(*target.Window, 1, 0);
}

void TWindowLayoutCommands::NudgeUp(const TWindowLayoutTarget &target) const
{
    if (target.Window && target.Window->Top() > 0)
        Nudge(*target.Window, 0, -1);
}

void TWindowLayoutCommands::NudgeDown(const TWindowLayoutTarget &target) const
{
    if (target.Window && target.Window->Bottom() < target.ScreenHeight)
        Nudge(*target.Window, 0, 1);
}

void TWindowLayoutCommands::Maximize(const TWindowLayoutTarget &target) const
{
    if (target.Window)
        applyRect_(*target.Window, TWindowRect{0, 0, target.ScreenWidth, target.ScreenHeight});
}

void TWindowLayoutCommands::Tile(const TWindowLayoutTarget &target, int direction) const
{
    if (!target.Program || target.Program->GetWindowCount() == 0)
        return;
    // The list may change under a listener: tile the windows as they are now.
    std::vector<TWindowItem *> windows;
    for (int i = 0; i < target.Program->GetWindowCount(); ++i)
        windows.push_back(target.Program->GetWindow(i));
    const int n = static_cast<int>(windows.size());
    // The division is done in double so that no remainder is lost. Three columns on a width of
    // 1000 get a step of 333.33 and edges at 0, 333, 667 and 1000.
    const double step = (direction == 0 ? target.ScreenWidth : target.ScreenHeight) / double(n);
    for (int i = 0; i < n; ++i) {
        // Both edges are rounded from the unrounded step, so one window's end is computed exactly
        // as the next one's start. Adding up rounded widths instead would let the error grow and
        // leave a gap at the far side.
        const int from = int(core::RoundHalfEven(step * i));
        const int to = int(core::RoundHalfEven(step * (i + 1)));
        const TWindowRect rect = direction == 0 ? TWindowRect{from, 0, to, target.ScreenHeight}
                                                : TWindowRect{0, from, target.ScreenWidth, to};
        applyRect_(*windows[static_cast<std::size_t>(i)], rect);
    }
}

void TWindowLayoutCommands::CopyWindows(const TWindowLayoutTarget &target, bool cut) const
{
    if (!target.Program || !target.Window)
        return;
    // Copying comes first, so an exception here leaves the window in the program.
    model::TClipboardController::CopyWindows({target.Window});
    if (cut)
        DeleteWindow(target);
}

void TWindowLayoutCommands::Paste(const TWindowLayoutTarget &target) const
{
    if (!target.Program)
        return;
    switch (model::TClipboardController::GetClipboardKind()) {
    case model::TClipboardKind::Window:
        model::TClipboardController::PasteWindows(*target.Program);
        break;
    case model::TClipboardKind::Play:
        // Play items need a selected window; with a program alone they are not pasted.
        if (target.Window)
            model::TClipboardController::PastePlays(*target.Window);
        break;
    default:
        break;
    }
}

}  // namespace workspace
