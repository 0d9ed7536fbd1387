/*
 * Reduces a drop's URLs to local paths and settles its action; AcceptLinkOrCopy relies on
 * LinkOrCopy, whose IgnoreAction is the sign that nothing fits.
 */
#include "core/ui/file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace core {

QStringList LocalFiles(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

Qt::DropAction LinkOrCopy(Qt::DropActions possible)
{
    if (possible & Qt::LinkAction)
        return Qt::LinkAction;
    if (possible & Qt::CopyAction)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

bool AcceptLinkOrCopy(QDropEvent &event, bool allowed)
{
    const Qt::DropAction action = LinkOrCopy(event.possibleActions());
    if (action == Qt::IgnoreAction || !allowed) {
        event.ignore();
        return false;
    }
    // accept() alone would keep the action the source proposed, which can be a move.
    event.setDropAction(action);
    event.accept();
    return true;
}

}  // namespace core
