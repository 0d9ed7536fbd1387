// Files dropped from a file explorer onto the play dialogs and the window
// panel. LocalFiles answers the dropped URLs that name local files, in
// their order. A drop of files is a link or a copy, never a move: a move
// would let the source delete what the play list now names. LinkOrCopy
// picks the first the drag offers (IgnoreAction when it offers neither);
// AcceptLinkOrCopy sets that action on the event and accepts it, or
// ignores the event when the drag offers neither or allowed is false, and
// answers whether it accepted.
#pragma once

#include <QStringList>
#include <Qt>

class QDropEvent;
class QMimeData;

namespace core {

QStringList LocalFiles(const QMimeData &data);
Qt::DropAction LinkOrCopy(Qt::DropActions possible);
bool AcceptLinkOrCopy(QDropEvent &event, bool allowed);

}  // namespace core
