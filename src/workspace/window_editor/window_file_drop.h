// The layout panel's file drops. File URLs dragged over the panel land on the
// window under the point (the panel's DropItemAt), whose window is picked
// once per window the drag enters; the drop is a link or a copy, never a
// move, and refused elsewhere. The dropped files, in their order, go to the
// panel's DoDropFiles; an error on that path is shown in the error box. The
// panel owns it and tells it when a draw item goes (Forget) or the program
// changes (Reset).
#pragma once

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace workspace {

class TWindowDrawItem;
class TWindowEditPanel;

class TWindowFileDrop {
public:
    explicit TWindowFileDrop(TWindowEditPanel &Panel);

    void Enter(QDragEnterEvent &Event);
    void Move(QDragMoveEvent &Event);
    void Leave() { DropItem_ = nullptr; }
    void Drop(QDropEvent &Event);

    void Forget(const TWindowDrawItem &Item);
    void Reset() { DropItem_ = nullptr; }

private:
    TWindowEditPanel &Panel_;
    // The draw item the drag is over.
    TWindowDrawItem *DropItem_ = nullptr;
};

}  // namespace workspace
