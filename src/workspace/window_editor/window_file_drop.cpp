/*
 * Turns drag events into calls on the panel: Enter admits only drags with local files, Move picks
 * the window under the pointer, and Drop hands the files over. DropItem_ carries the last picked
 * item between motions and is only compared by address.
 */
#include "workspace/window_editor/window_file_drop.h"

#include "core/ui/file_drops.h"
#include "core/ui/message_box.h"
#include "core/ui/shown_errors.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_panel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace workspace {

TWindowFileDrop::TWindowFileDrop(TWindowEditPanel &Panel) : Panel_(Panel) {}

void TWindowFileDrop::Enter(QDragEnterEvent &Event)
{
    if (core::LocalFiles(*Event.mimeData()).isEmpty()) {
        Event.ignore();
        return;
    }
    DropItem_ = nullptr;
    // Refused places are told in the moves that follow.
    core::AcceptLinkOrCopy(Event, true);
}

void TWindowFileDrop::Move(QDragMoveEvent &Event)
{
    TWindowDrawItem *item = Panel_.DropItemAt(Event.position().toPoint());
    // Leaving the windows forgets the item, so coming back to the same one picks it again.
    if (!core::AcceptLinkOrCopy(Event, item != nullptr)) {
        DropItem_ = nullptr;
        return;
    }
    // Picked once per window the drag enters, not on every motion.
    if (item != DropItem_) {
        // Set before DoSelect, so a failing pick is not repeated on each motion.
        DropItem_ = item;
        core::RunHandlingErrors([&] { Panel_.DoSelect(item->Window()); });
    }
}

void TWindowFileDrop::Drop(QDropEvent &Event)
{
    DropItem_ = nullptr;
    const QStringList files = core::LocalFiles(*Event.mimeData());
    if (!core::AcceptLinkOrCopy(Event, !files.isEmpty() && Panel_.DropItemAt(Event.position().toPoint())))
        return;
    try {
        Panel_.DoDropFiles(files);
    } catch (const std::exception &e) {
        core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError);
    }
}

void TWindowFileDrop::Forget(const TWindowDrawItem &Item)
{
    // A new draw item could get the freed one's address, and Move would take it for already
    // picked.
    if (DropItem_ == &Item)
        DropItem_ = nullptr;
}

}  // namespace workspace
