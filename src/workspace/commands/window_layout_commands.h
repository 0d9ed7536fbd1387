// The window editor's commands over the model: new, delete and reorder
// windows, nudge, maximize and tile them, and cut, copy and paste. No
// widgets: the layout panel hands each command its target (the program it
// shows, the selected window and the screen size it shows) and redraws from
// the model's events.
//
// A window's new rectangle goes through the ApplyRect given at creation (the
// panel moves its live preview along before the window takes it); the other
// changes go straight to the model. The selected window, when set, is a window
// of the program. Exceptions of the model and the clipboard pass on to the
// caller. Interface thread only.
#pragma once

#include "model/window_item.h"

#include <functional>

namespace model {
class TProgramItem;
}

namespace workspace {

struct TWindowLayoutTarget {
    model::TProgramItem *Program = nullptr;
    model::TWindowItem *Window = nullptr;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

class TWindowLayoutCommands {
public:
    using TApplyRect = std::function<void(model::TWindowItem &window, const model::TWindowRect &rect)>;

    explicit TWindowLayoutCommands(TApplyRect applyRect);

    // The program's whole effective screen for its first window, else
    // (0, 0, 100, 100) cut to that screen; null without a program. (The
    // project tree does not cut its square.)
    model::TWindowItem *NewWindow(model::TProgramItem *program) const;
    // False without a program or a selected window.
    bool DeleteWindow(const TWindowLayoutTarget &target) const;
    // "Up" is towards the end of the program's list, where a window is drawn
    // above the ones before it; nothing at the end of the list.
    void MoveWindowUp(const TWindowLayoutTarget &target) const;
    void MoveWindowDown(const TWindowLayoutTarget &target) const;
    // One screen pixel, only while that edge stays on the screen.
    void NudgeLeft(const TWindowLayoutTarget &target) const;
    void NudgeRight(const TWindowLayoutTarget &target) const;
    void NudgeUp(const TWindowLayoutTarget &target) const;
    void NudgeDown(const TWindowLayoutTarget &target) const;
    void Maximize(const TWindowLayoutTarget &target) const;
    // Direction 0: columns side by side; 1: rows one above the other; edges
    // at the nearest pixel, halves to even. Every window of the program, in
    // list order, selected or not.
    void Tile(const TWindowLayoutTarget &target, int direction) const;

    // The selected window to the clipboard; with `cut` then deleted.
    void CopyWindows(const TWindowLayoutTarget &target, bool cut) const;
    // With a program: windows into it, or play items into the selected
    // window, by what the clipboard holds.
    void Paste(const TWindowLayoutTarget &target) const;

private:
    void Nudge(model::TWindowItem &window, int dx, int dy) const;

    TApplyRect applyRect_;
};

}  // namespace workspace
