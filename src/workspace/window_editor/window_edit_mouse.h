// The layout panel's mouse. A press on a grip of the selected window resizes
// from that grip while the left button is held; a press on a draw item (or on
// the live preview, with no item) picks its window and may start a move,
// which begins once the pointer leaves a 5-pixel dead zone and from then on
// follows every motion by the whole distance, kept on the screen. A press on
// the empty panel picks the program. Motions become screen pixels through
// TWindowZoom (truncating towards zero) and reach the model through the draw
// items' ApplyRect; the panel gets the focus with each press.
//
// The panel owns it and tells it when the program changes (Reset), the
// selection changes (ReleaseGrip), a draw item goes (Forget) or the preview
// closes (PreviewClosed), so that it keeps no item that is gone.
#pragma once

#include <QPoint>
#include <Qt>

namespace workspace {

class TWindowDrawItem;
class TWindowEditPanel;

class TWindowEditMouse {
public:
    explicit TWindowEditMouse(TWindowEditPanel &Panel);

    // The panel's own mouse events, at panel coordinates.
    void Press(const QPoint &At, Qt::MouseButton Button);
    void Move(const QPoint &At, bool LeftHeld);
    void Release();

    // A press, motion and release on a draw item (or the preview when Item
    // is null), at the coordinates of what was pressed.
    void ItemDown(TWindowDrawItem *Item, Qt::MouseButton Button, int X, int Y);
    void ItemMove(bool LeftHeld, int X, int Y);
    void ItemUp();
    // Whether the last press on an item was with the left button.
    bool LeftHeld() const { return LeftHeld_; }

    void Reset();
    void ReleaseGrip() { PressedGrip_ = -1; }
    void Forget(const TWindowDrawItem &Item);
    void PreviewClosed();

private:
    void GripMove(const QPoint &Point);
    void FocusPanel();

    TWindowEditPanel &Panel_;
    // A press on a draw item or the preview that may become a move.
    bool Dragging_ = false;
    bool Moved_ = false;
    bool LeftHeld_ = false;
    int DownX_ = 0;
    int DownY_ = 0;
    // The item pressed (its bounds give the coordinates of later motions);
    // null for the preview.
    TWindowDrawItem *PressedItem_ = nullptr;
    // The grip pressed, or -1.
    int PressedGrip_ = -1;
};

}  // namespace workspace
