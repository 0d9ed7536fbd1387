/*
 * Tells a grip resize from a window move by the members a press sets: PressedGrip_ for the first,
 * Dragging_ and PressedItem_ for the second. Move carries the running gesture on or, with none,
 * only sets the cursor; Release ends both. Presses on the preview enter at ItemDown with no item
 * and share the move code. Both gestures change the panel's selected draw item, so a move needs
 * the owner to have answered DoSelect by selecting the pressed window.
 */
#include "workspace/window_editor/window_edit_mouse.h"

#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_selecter.h"
#include "workspace/window_editor/window_zoom.h"

#include <cstdlib>

namespace workspace {

using model::TWindowRect;

namespace {

constexpr int kDeadZone = 5;

}  // namespace

TWindowEditMouse::TWindowEditMouse(TWindowEditPanel &Panel) : Panel_(Panel) {}

void TWindowEditMouse::Press(const QPoint &At, Qt::MouseButton Button)
{
    if (TWindowDrawItem *selected = Panel_.SelectedDrawItem()) {
        TWindowSelecter *selecter = selected->Selecter();
        const int grip = selecter->GripAt(At);
        // Grips are tested before the items, so a grip that lies over another window still resizes
        // the selected one.
        if (grip >= 0) {
            const QRect &bounds = selecter->Grips()[static_cast<std::size_t>(grip)];
            selecter->DownX = At.x() - bounds.left();
            selecter->DownY = At.y() - bounds.top();
            PressedGrip_ = grip;
            return;
        }
    }
    if (TWindowDrawItem *item = Panel_.ItemAt(At)) {
        const QPoint inside = At - item->Bounds().topLeft();
        ItemDown(item, Button, inside.x(), inside.y());
        return;
    }
    Panel_.DoSelect(nullptr);
    FocusPanel();
}

void TWindowEditMouse::Move(const QPoint &At, bool LeftHeld)
{
    // A pressed grip takes the motion even with the left button up, so it can neither move a
    // window nor change the cursor.
    if (PressedGrip_ >= 0) {
        if (LeftHeld)
            GripMove(At);
        return;
    }
    if (PressedItem_) {
        const QPoint inside = At - PressedItem_->Bounds().topLeft();
        ItemMove(LeftHeld, inside.x(), inside.y());
        return;
    }
    TWindowDrawItem *selected = Panel_.SelectedDrawItem();
    const int grip = selected ? selected->Selecter()->GripAt(At) : -1;
    if (grip >= 0)
        Panel_.setCursor(TWindowSelecter::Cursor(grip));
    else
        Panel_.unsetCursor();
}

void TWindowEditMouse::Release()
{
    PressedGrip_ = -1;
    ItemUp();
}

void TWindowEditMouse::GripMove(const QPoint &Point)
{
    TWindowDrawItem *item = Panel_.SelectedDrawItem();
    if (!item) {
        PressedGrip_ = -1;
        return;
    }
    TWindowSelecter *selecter = item->Selecter();
    const QRect &grip = selecter->Grips()[static_cast<std::size_t>(PressedGrip_)];
    const int zoom = Panel_.Zoom();
    // The distance runs from the grip's present place, less the offset kept at the press: a grip
    // at 100 pressed at 103 with the pointer now at 110 gives 7 panel pixels.
    const int dx = TWindowZoom::ToScreen(Point.x() - grip.left() - selecter->DownX, zoom);
    const int dy = TWindowZoom::ToScreen(Point.y() - grip.top() - selecter->DownY, zoom);
    item->ApplyRect(TWindowSelecter::Resize(PressedGrip_, item->Window()->Rect(), dx, dy, Panel_.ScreenWidth(),
                                            Panel_.ScreenHeight()));
}

void TWindowEditMouse::ItemDown(TWindowDrawItem *Item, Qt::MouseButton Button, int X, int Y)
{
    PressedItem_ = Item;
    LeftHeld_ = Button == Qt::LeftButton;
    // PressedItem_ is set before this call, so that a Reset or Forget during the owner's callback
    // can clear it again.
    if (Item)
        Panel_.DoSelect(Item->Window());
    DownX_ = X;
    DownY_ = Y;
    Dragging_ = true;
    Moved_ = false;
    FocusPanel();
}

void TWindowEditMouse::ItemMove(bool LeftHeld, int X, int Y)
{
    if (!LeftHeld || !Dragging_)
        return;
    // An offset of 5 on both axes is still a click, 6 on either starts the move. Moved_ then holds
    // until the next press.
    if (std::abs(X - DownX_) > kDeadZone || std::abs(Y - DownY_) > kDeadZone)
        Moved_ = true;
    if (!Moved_)
        return;
    TWindowDrawItem *item = Panel_.SelectedDrawItem();
    if (!item)
        return;
    const TWindowRect &r = Panel_.SelectedWindow()->Rect();
    const int screenWidth = Panel_.ScreenWidth();
    const int screenHeight = Panel_.ScreenHeight();
    int dx = TWindowZoom::ToScreen(X - DownX_, Panel_.Zoom());
    int dy = TWindowZoom::ToScreen(Y - DownY_, Panel_.Zoom());
    // The right edge is limited before the left, so the left wins for a window wider than the
    // screen. With Left 100, Right 500, a screen of 800 and dx 400, dx becomes 300 and the window
    // ends at 400 to 800.
    if (r.Right + dx > screenWidth)
        dx = screenWidth - r.Right;
    if (r.Left + dx < 0)
        dx = -r.Left;
    if (r.Bottom + dy > screenHeight)
        dy = screenHeight - r.Bottom;
    if (r.Top + dy < 0)
        dy = -r.Top;
    item->ApplyRect(TWindowRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy});
}

void TWindowEditMouse::ItemUp()
{
    Dragging_ = false;
    LeftHeld_ = false;
    PressedItem_ = nullptr;
}

void TWindowEditMouse::Reset()
{
    PressedItem_ = nullptr;
    Dragging_ = false;
    PressedGrip_ = -1;
}

void TWindowEditMouse::Forget(const TWindowDrawItem &Item)
{
    if (PressedItem_ == &Item) {
        PressedItem_ = nullptr;
        Dragging_ = false;
    }
    if (Item.GetSelected())
        PressedGrip_ = -1;
}

void TWindowEditMouse::PreviewClosed()
{
    // A null item means the drag began on the preview, which is now gone; a drag of a draw item
    // goes on.
    if (!PressedItem_)
        Dragging_ = false;
}

void TWindowEditMouse::FocusPanel()
{
    // Inside the window editor the keys and its scoped shortcuts then reach
    // the panel.
    Panel_.setFocus(Qt::MouseFocusReason);
}

}  // namespace workspace
